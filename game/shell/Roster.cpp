/*
 * Holds the fixed table of the game's systems and builds a fresh set from it whenever a game
 * manager starts. Each row pairs a name and an update kind with a pointer to a factory, so the
 * table itself owns no system and can be read without creating one. Row order is behaviour:
 * creation walks the table from top to bottom, and the game manager passes the resulting vector to
 * the master system, which sets up the event handlers in that same order. Moving a row therefore
 * changes which system hears an event first.
 */
#include "game/shell/Roster.h"

#include "framework/haptics/HapticsSystem.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/pool/PoolSystem.h"
#include "game/analytics/AnalyticsBridgeSystem.h"
#include "game/combat/CloseAttackSystem.h"
#include "game/combat/CloseAttackWeaponSwapperSystem.h"
#include "game/combat/CloseAttackWeaponSystem.h"
#include "game/combat/EnemyAnimationSystem.h"
#include "game/combat/EnemyAttackSystem.h"
#include "game/combat/EnemyMoveSystem.h"
#include "game/combat/EnemySpawnerSystem.h"
#include "game/combat/EnemySystem.h"
#include "game/combat/ExplosionSystem.h"
#include "game/combat/HealingAreaSystem.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/PFXApplierSystem.h"
#include "game/combat/PFXTargetSystem.h"
#include "game/combat/ResurrectorSystem.h"
#include "game/combat/SelfExploderSystem.h"
#include "game/combat/SplitAnimationSystem.h"
#include "game/common/AutoDisableSystem.h"
#include "game/economy/BagUISystem.h"
#include "game/economy/ResCollectorSystem.h"
#include "game/economy/ResConverterSystem.h"
#include "game/economy/ResCountPanelSystem.h"
#include "game/economy/ResCountUISystem.h"
#include "game/economy/ResDotPoleSystem.h"
#include "game/economy/ResDotPoleUISystem.h"
#include "game/economy/ResDropSystem.h"
#include "game/economy/ResObjSystem.h"
#include "game/economy/ResTransactorSystem.h"
#include "game/economy/StaticDotPoleShowerSystem.h"
#include "game/economy/StaticDotPoleSystem.h"
#include "game/economy/StaticDotPoleUISystem.h"
#include "game/player/CameraSystem.h"
#include "game/player/GravityApplierSystem.h"
#include "game/player/InputBroadcasterSystem.h"
#include "game/player/MoveSystem.h"
#include "game/player/PlayerAnimationSystem.h"
#include "game/player/PlayerDataSystem.h"
#include "game/player/PlayerInputSystem.h"
#include "game/player/PlayerSkinSwapperSystem.h"
#include "game/player/PlayerSkinSystem.h"
#include "game/player/PlayerSystem.h"
#include "game/player/PlayerTutorialSystem.h"
#include "game/player/TutorialArrowSystem.h"
#include "game/player/VirtualPadSystem.h"
#include "game/presentation/CameraVFXSystem.h"
#include "game/presentation/GameOverUIShowerSystem.h"
#include "game/presentation/HealthBarSystem.h"
#include "game/presentation/HealthUISystem.h"
#include "game/presentation/PopUpPanelSystem.h"
#include "game/presentation/PopUpUISystem.h"
#include "game/presentation/PostProcessSystem.h"
#include "game/presentation/QualityControllerSystem.h"
#include "game/progression/BranchActivatorSystem.h"
#include "game/progression/BuildingBuilderSystem.h"
#include "game/progression/QuestSystem.h"
#include "game/progression/QuestUISystem.h"
#include "game/progression/UpgradeCheckerSystem.h"
#include "game/progression/UpgradeDotPoleShowerSystem.h"
#include "game/progression/UpgradeDotPoleSpawnerSystem.h"
#include "game/progression/UpgradeDotPoleSystem.h"
#include "game/progression/UpgradeHolderSystem.h"
#include "game/shell/IntersceneManagerSystem.h"
#include "game/swing/GrabbableSpawnerSystem.h"
#include "game/swing/GrabbableSystem.h"
#include "game/swing/SwingGrabSystem.h"
#include "game/swing/SwingObjectCoilSystem.h"
#include "game/swing/SwingSystem.h"
#include "game/swing/SwingThrowSystem.h"

namespace Tavrilo {

namespace {

// Gives every system type a factory with one common signature, so that the rows can store plain
// function pointers in a constexpr table. T must derive from AGameSystem and be constructible
// without arguments; anything a system needs from the scene is given to it later, as the game
// manager does with the input component of InputBroadcasterSystem. A type that breaks either rule
// fails to compile at its row.
template <class T> std::unique_ptr<Kelbrin::AGameSystem> Make() {
    // The unique_ptr to T converts to one to the base class on return, so the caller owns the new
    // system and knows it only as an AGameSystem.
    return std::make_unique<T>();
}

// Position, name and update kind of every system; a later system takes its factory here when it is built.
constexpr std::array<RosterEntry, ROSTER_SIZE> ROSTER = {
    RosterEntry{"PoolSystem", RosterRuns::None, &Make<Kelbrin::PoolSystem>},                   // 1
    RosterEntry{"HapticsSystem", RosterRuns::None, &Make<Kelbrin::HapticsSystem>},             // 2
    RosterEntry{"EventInvokerSystem", RosterRuns::Update, &Make<Kelbrin::EventInvokerSystem>}, // 3
    RosterEntry{"VirtualPadSystem", RosterRuns::None, &Make<VirtualPadSystem>},                // 4
    RosterEntry{"InputBroadcasterSystem", RosterRuns::None, &Make<InputBroadcasterSystem>},    // 5
    RosterEntry{"AutoDisableSystem", RosterRuns::Update, &Make<AutoDisableSystem>},            // 6
    RosterEntry{"PostProcessSystem", RosterRuns::Update, &Make<PostProcessSystem>},            // 7
    RosterEntry{"QualityControllerSystem", RosterRuns::None, &Make<QualityControllerSystem>},  // 8
    RosterEntry{"IntersceneManagerSystem", RosterRuns::None, &Make<IntersceneManagerSystem>},  // 9
    RosterEntry{"PlayerDataSystem", RosterRuns::Update, &Make<PlayerDataSystem>},              // 10
    RosterEntry{"PlayerTutorialSystem", RosterRuns::None, &Make<PlayerTutorialSystem>},        // 11
    RosterEntry{"CameraSystem", RosterRuns::FixedStep, &Make<CameraSystem>},                   // 12
    RosterEntry{"CameraVFXSystem", RosterRuns::Update, &Make<CameraVFXSystem>},                // 13
    RosterEntry{"PlayerSystem", RosterRuns::None, &Make<PlayerSystem>},                        // 14
    RosterEntry{"PlayerInputSystem", RosterRuns::None, &Make<PlayerInputSystem>},              // 15
    RosterEntry{"MoveSystem", RosterRuns::FixedStep, &Make<MoveSystem>},                       // 16
    RosterEntry{"GravityApplierSystem", RosterRuns::FixedStep, &Make<GravityApplierSystem>},   // 17
    RosterEntry{"PlayerAnimationSystem", RosterRuns::None, &Make<PlayerAnimationSystem>},      // 18
    RosterEntry{"CloseAttackSystem", RosterRuns::None, &Make<CloseAttackSystem>},              // 19
    RosterEntry{"CloseAttackWeaponSystem", RosterRuns::None, &Make<CloseAttackWeaponSystem>},  // 20
    RosterEntry{"CloseAttackWeaponSwapperSystem", RosterRuns::None,
                &Make<CloseAttackWeaponSwapperSystem>},                                               // 21
    RosterEntry{"SwingSystem", RosterRuns::Update, &Make<SwingSystem>},                               // 22
    RosterEntry{"SwingGrabSystem", RosterRuns::Update, &Make<SwingGrabSystem>},                       // 23
    RosterEntry{"SwingThrowSystem", RosterRuns::None, &Make<SwingThrowSystem>},                       // 24
    RosterEntry{"SwingObjectCoilSystem", RosterRuns::None, &Make<SwingObjectCoilSystem>},             // 25
    RosterEntry{"GrabbableSystem", RosterRuns::FixedStep, &Make<GrabbableSystem>},                    // 26
    RosterEntry{"HealthSystem", RosterRuns::None, &Make<HealthSystem>},                               // 27
    RosterEntry{"HealingAreaSystem", RosterRuns::Update, &Make<HealingAreaSystem>},                   // 28
    RosterEntry{"ResurrectorSystem", RosterRuns::Update, &Make<ResurrectorSystem>},                   // 29
    RosterEntry{"GrabbableSpawnerSystem", RosterRuns::Update, &Make<GrabbableSpawnerSystem>},         // 30
    RosterEntry{"PlayerSkinSystem", RosterRuns::None, &Make<PlayerSkinSystem>},                       // 31
    RosterEntry{"PlayerSkinSwapperSystem", RosterRuns::None, &Make<PlayerSkinSwapperSystem>},         // 32
    RosterEntry{"ResDropSystem", RosterRuns::Update, &Make<ResDropSystem>},                           // 33
    RosterEntry{"ResCollectorSystem", RosterRuns::None, &Make<ResCollectorSystem>},                   // 34
    RosterEntry{"ResObjSystem", RosterRuns::Update, &Make<ResObjSystem>},                             // 35
    RosterEntry{"ResTransactorSystem", RosterRuns::Update, &Make<ResTransactorSystem>},               // 36
    RosterEntry{"ResConverterSystem", RosterRuns::Update, &Make<ResConverterSystem>},                 // 37
    RosterEntry{"SplitAnimationSystem", RosterRuns::Update, &Make<SplitAnimationSystem>},             // 38
    RosterEntry{"SelfExploderSystem", RosterRuns::Update, &Make<SelfExploderSystem>},                 // 39
    RosterEntry{"EnemySystem", RosterRuns::None, &Make<EnemySystem>},                                 // 40
    RosterEntry{"EnemyMoveSystem", RosterRuns::Update, &Make<EnemyMoveSystem>},                       // 41
    RosterEntry{"EnemyAnimationSystem", RosterRuns::None, &Make<EnemyAnimationSystem>},               // 42
    RosterEntry{"EnemyAttackSystem", RosterRuns::Update, &Make<EnemyAttackSystem>},                   // 43
    RosterEntry{"EnemySpawnerSystem", RosterRuns::Update, &Make<EnemySpawnerSystem>},                 // 44
    RosterEntry{"PFXApplierSystem", RosterRuns::None, &Make<PFXApplierSystem>},                       // 45
    RosterEntry{"PFXTargetSystem", RosterRuns::None, &Make<PFXTargetSystem>},                         // 46
    RosterEntry{"ExplosionSystem", RosterRuns::None, &Make<ExplosionSystem>},                         // 47
    RosterEntry{"BuildingBuilderSystem", RosterRuns::None, &Make<BuildingBuilderSystem>},             // 48
    RosterEntry{"UpgradeHolderSystem", RosterRuns::None, &Make<UpgradeHolderSystem>},                 // 49
    RosterEntry{"UpgradeDotPoleSpawnerSystem", RosterRuns::None, &Make<UpgradeDotPoleSpawnerSystem>}, // 50
    RosterEntry{"UpgradeDotPoleSystem", RosterRuns::Update, &Make<UpgradeDotPoleSystem>},             // 51
    RosterEntry{"UpgradeDotPoleShowerSystem", RosterRuns::None, &Make<UpgradeDotPoleShowerSystem>},   // 52
    RosterEntry{"UpgradeCheckerSystem", RosterRuns::None, &Make<UpgradeCheckerSystem>},               // 53
    RosterEntry{"HealthUISystem", RosterRuns::None, &Make<HealthUISystem>},                           // 54
    RosterEntry{"HealthBarSystem", RosterRuns::Update, &Make<HealthBarSystem>},                       // 55
    RosterEntry{"BagUISystem", RosterRuns::None, &Make<BagUISystem>},                                 // 56
    RosterEntry{"StaticDotPoleUISystem", RosterRuns::None, &Make<StaticDotPoleUISystem>},             // 57
    RosterEntry{"StaticDotPoleSystem", RosterRuns::Update, &Make<StaticDotPoleSystem>},               // 58
    RosterEntry{"StaticDotPoleShowerSystem", RosterRuns::None, &Make<StaticDotPoleShowerSystem>},     // 59
    RosterEntry{"QuestSystem", RosterRuns::Update, &Make<QuestSystem>},                               // 60
    RosterEntry{"QuestUISystem", RosterRuns::Update, &Make<QuestUISystem>},                           // 61
    RosterEntry{"TutorialArrowSystem", RosterRuns::None, &Make<TutorialArrowSystem>},                 // 62
    RosterEntry{"BranchActivatorSystem", RosterRuns::None, &Make<BranchActivatorSystem>},             // 63
    RosterEntry{"PopUpUISystem", RosterRuns::None, &Make<PopUpUISystem>},                             // 64
    RosterEntry{"PopUpPanelSystem", RosterRuns::Update, &Make<PopUpPanelSystem>},                     // 65
    RosterEntry{"ResDotPoleUISystem", RosterRuns::None, &Make<ResDotPoleUISystem>},                   // 66
    RosterEntry{"ResDotPoleSystem", RosterRuns::Update, &Make<ResDotPoleSystem>},                     // 67
    RosterEntry{"ResCountUISystem", RosterRuns::None, &Make<ResCountUISystem>},                       // 68
    RosterEntry{"ResCountPanelSystem", RosterRuns::Update, &Make<ResCountPanelSystem>},               // 69
    RosterEntry{"GameOverUIShowerSystem", RosterRuns::None, &Make<GameOverUIShowerSystem>},           // 70
    RosterEntry{"AnalyticsBridgeSystem", RosterRuns::None, &Make<AnalyticsBridgeSystem>},             // 71
};

} // namespace

// Read access to the whole table in roster order. The array index is one less than the position
// noted beside a row: CameraSystem, position 12, is at index 11. The reference stays valid for the
// whole run, and because the table is a compile-time constant it can be read even while other
// static objects are being initialised.
const std::array<RosterEntry, ROSTER_SIZE>& Roster() {
    return ROSTER;
}

// Turns an update kind into a short label: the row of EventInvokerSystem gives "update", that of
// MoveSystem "fixed step" and that of PoolSystem "-". The views point at string literals, so a
// caller may keep them without copying.
std::string_view RosterRunsName(RosterRuns runs) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a new kind is added.
    switch (runs) {
    case RosterRuns::Update:
        return "update";
    case RosterRuns::FixedStep:
        return "fixed step";
    // None leaves the switch and shares the final return with values outside the enumeration, so
    // the function returns a label on every path.
    case RosterRuns::None:
        break;
    }
    return "-";
}

// Builds one new instance of each system that has a factory and hands ownership of all of them to
// the caller. Nothing is cached: a second call gives a second, independent set, which is why a
// game started after a reload doesn't inherit the fields of the previous game's systems. The game
// manager first searches the result for the input broadcaster system and then moves the vector
// into the master system. Building only runs the constructors; no events are attached and no
// entities registered at this point.
std::vector<std::unique_ptr<Kelbrin::AGameSystem>> CreateRosterSystems() {
    std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems;
    // The vector's order comes from this walk alone, so it matches the table without any sorting.
    for (const RosterEntry& entry : ROSTER) {
        // A row without a factory is left out rather than stored as a null pointer, so callers can
        // use each element without a check. The order of the others is kept, but their indexes
        // move up: if position 3 had no factory, VirtualPadSystem, position 4, would land at index
        // 2 instead of 3. Look a system up by its type, then, not by its roster position.
        if (entry.create != nullptr) {
            // Only the owning pointers move when the vector grows; the systems stay at their
            // addresses. If a constructor throws, the vector destroys the systems built so far.
            systems.push_back(entry.create());
        }
    }
    // Handing the vector on moves the pointers too, so a raw pointer to a system stays valid for
    // as long as its new owner keeps that system.
    return systems;
}

} // namespace Tavrilo
