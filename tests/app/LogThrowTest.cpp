// End to end: the scripted log throw of tests/e2e/log-throw.json through the real input path of a headless
// run. The hero walks round the camp's props to the log pile by the grove and catches a log on the rope,
// swings it into the oak west of the pile, turns to the oak south-west of it and lets go, so that the log
// flies through the grove; then it walks after the log, catches it again and swings it at the oaks there
// until it breaks into debris, while the pile behind refills.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "HubMap.h"
#include "framework/event/GameEvent.h"
#include "game/combat/HealthComponent.h"
#include "game/common/HVAttackUtility.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/GrabbableSpawnerComponent.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "game/swing/SwingThrowComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* LOG_THROW_SCRIPT = "tests/e2e/log-throw.json";
// The script's last lift comes at 9.5 s; the run goes on until the pile has had time to refill.
constexpr int RUN_FRAMES = 17 * 60;
// The oak west of the log pile, in map coordinates (x, z).
constexpr float OAK_BY_THE_PILE_X = -12.0f;
constexpr float OAK_BY_THE_PILE_Z = 11.0f;

// What the run saw, frame by frame.
struct LogThrowRun : ::testing::Test {
    struct Damage {
        std::int64_t frame;
        std::int32_t damage;
        Platform::Handle<Tavrilo::HealthComponent> health;
        // Whether the grab held a log then.
        bool logHeld;
    };

    TavriloTest::TestHost host{{.input = LOG_THROW_SCRIPT}};
    std::int64_t frame = 0;
    Tavrilo::SwingGrabComponent* grab = nullptr;
    Tavrilo::SwingThrowComponent* swingThrow = nullptr;
    std::vector<Damage> damages;
    std::vector<std::int64_t> grabs;
    std::vector<std::int64_t> grabbableSpawns;
    std::vector<std::int64_t> breaks;
    std::optional<std::int64_t> throwFrame;
    Platform::Handle<Tavrilo::GrabbableComponent> thrown;
    Platform::Vec3 throwDirection;
    float throwPower = 0.0f;
    Platform::Vec3 facingAtThrow;
    // Whether the arrows showed while the first log was held.
    bool arrowsShownWhileHeld = false;
    // Whether the coil lay through the first log's rope points while it was held.
    bool coilOnTheLog = false;

    void SetUp() override {
        ASSERT_TRUE(host.IsOpen());
        host->StartGame();
        // The base scene starts, the hub loads, and its entities are announced a frame later.
        for (frame = 0; frame < 3; ++frame) {
            host.Frame();
        }
        Kelbrin::GameEvent& bus = host.Bus();
        Kelbrin::Entity& player = *bus.GetPlayer.Raise()->owner;
        grab = player.GetComponent<Tavrilo::SwingGrabComponent>();
        swingThrow = player.GetComponent<Tavrilo::SwingThrowComponent>();
        ASSERT_NE(grab, nullptr);
        bus.OnCheckImmunityThenApplyDamage.Attach(
            [this](Tavrilo::HealthComponent& health, std::int32_t damage) {
                damages.push_back({frame, damage, &health, static_cast<bool>(grab->currentGrabbedComponent)});
            });
        bus.OnSetGrabbableAsGrabbed.Attach([this](Tavrilo::GrabbableComponent&) { grabs.push_back(frame); });
        bus.OnSpawnedEntity.Attach([this](Kelbrin::Entity& entity) {
            if (entity.HasComponent<Tavrilo::GrabbableComponent>()) {
                grabbableSpawns.push_back(frame);
            }
        });
        bus.OnSpawnSelfExploder.Attach(
            [this](Kelbrin::EntityComponent&, Platform::Vec3) { breaks.push_back(frame); });
        bus.OnThrowGrabbable.Attach([this, &player](Tavrilo::GrabbableComponent& grabbable,
                                                    Platform::Vec3 direction, float power, Platform::Vec3) {
            if (!throwFrame) {
                throwFrame = frame;
                thrown = &grabbable;
                throwDirection = direction;
                throwPower = power;
                facingAtThrow = player.gameObject->Forward();
            }
        });
    }

    void Run() {
        for (; frame < RUN_FRAMES; ++frame) {
            host.Frame();
            WatchTheHeldLog();
        }
    }

    void WatchTheHeldLog() {
        const Tavrilo::GrabbableComponent* held = grab->currentGrabbedComponent.Get();
        if (held == nullptr || throwFrame) {
            return;
        }
        arrowsShownWhileHeld =
            arrowsShownWhileHeld || swingThrow->swingAreaArrows.front()->GetSceneObject().ActiveSelf();
        const Tavrilo::SwingObjectCoilComponent* coil = grab->currentRopeCoil.Get();
        if (coil == nullptr || coil->owner == nullptr) {
            return;
        }
        const Platform::LineView& line = *coil->line.Get();
        bool throughThePoints = coil->owner->gameObject->Parent() == held->ropePosParent.Get() &&
                                line.PositionCount() == static_cast<int>(held->ropePos.size());
        for (int i = 0; throughThePoints && i < line.PositionCount(); ++i) {
            throughThePoints = line.positions[static_cast<std::size_t>(i)] ==
                               held->ropePos[static_cast<std::size_t>(i)]->LocalPosition();
        }
        coilOnTheLog = coilOnTheLog || throughThePoints;
    }

    Tavrilo::GrabbableSpawnerComponent* SpawnerNamed(std::string_view name) const {
        for (Kelbrin::EntityComponent* holder :
             host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
            if (holder->GetSceneObject().name == name && holder->owner != nullptr) {
                return holder->owner->GetComponent<Tavrilo::GrabbableSpawnerComponent>();
            }
        }
        return nullptr;
    }
    // The resource object standing within a unit of the map point, or null.
    Tavrilo::HealthComponent* OakAt(float x, float z) const {
        for (Kelbrin::EntityComponent* holder :
             host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
            Kelbrin::Entity* entity = holder->owner;
            if (entity == nullptr || !entity->HasComponent<Tavrilo::ResObjComponent>()) {
                continue;
            }
            const Platform::Vec3 at = TavriloTest::HubMapPoint(entity->gameObject->Position());
            if (std::abs(at.x - x) < 1.0f && std::abs(at.z - z) < 1.0f) {
                return entity->GetComponent<Tavrilo::HealthComponent>();
            }
        }
        return nullptr;
    }
};

TEST_F(LogThrowRun, TheHeroCatchesALogFromThePileWithItsCoilAndThrowsItAlongItsFacing) {
    Run();
    ASSERT_FALSE(grabs.empty()) << "the rope met a log of the pile";
    ASSERT_TRUE(throwFrame.has_value());
    EXPECT_LT(grabs.front(), *throwFrame);
    EXPECT_TRUE(host.recorder.Saw({"OnSetGrabbableAsGrabbed", "OnInitializeRopeCoil", "OnStopSwinging",
                                   "OnStopSwingThrow", "OnReleaseFromSwingGrab", "OnStartSwingThrow",
                                   "OnThrowGrabbable", "OnRemoveRopeCoil", "OnSetGrabbableAsReleased"}));
    EXPECT_TRUE(coilOnTheLog) << "the coil lies through the held log's rope points";
    EXPECT_TRUE(arrowsShownWhileHeld);
    EXPECT_FALSE(swingThrow->swingAreaArrows.front()->GetSceneObject().ActiveSelf())
        << "hidden after the throw";

    // The aimed throw: the throw component's power, along the hero's facing, a little upward.
    EXPECT_FLOAT_EQ(throwPower, swingThrow->releasePower);
    const Platform::Vec3 flat = Platform::Vec3{throwDirection.x, 0.0f, throwDirection.z}.Normalized();
    EXPECT_GT(Platform::Vec3::Dot(flat, facingAtThrow), 0.99f);
    EXPECT_GT(throwDirection.y, 0.0f);
}

TEST_F(LogThrowRun, TheLogWearsOnTheOaksStrikesWhenThrownBreaksIntoDebrisAndThePileRefills) {
    Tavrilo::HealthComponent* oakByThePile = OakAt(OAK_BY_THE_PILE_X, OAK_BY_THE_PILE_Z);
    ASSERT_NE(oakByThePile, nullptr) << "the grove's oak west of the pile";
    Tavrilo::HealthComponent& oak = *oakByThePile;
    const std::int32_t oakHealth = oak.currentHealth;
    Run();
    ASSERT_TRUE(throwFrame.has_value());
    ASSERT_FALSE(breaks.empty()) << "the log wore out";
    ASSERT_EQ(grabs.size(), 2u) << "caught at the pile, then again where it fell";

    // Swung into the oak by the pile before the throw: the swing's attack with the log's.
    const auto heldHit = std::find_if(damages.begin(), damages.end(), [&](const Damage& d) {
        return d.logHeld && d.frame < *throwFrame && d.health.Get() == &oak;
    });
    ASSERT_NE(heldHit, damages.end()) << "the log on the rope hit the oak by the pile";
    EXPECT_LT(oak.currentHealth, oakHealth);

    // The thrown log strikes at least one oak on its way with its own attack, before it is caught again.
    const Tavrilo::GrabbableComponent& log = *thrown.Get();
    const auto strike = std::find_if(damages.begin(), damages.end(), [&](const Damage& d) {
        const Tavrilo::HealthComponent* struck = d.health.Get();
        return d.frame > *throwFrame && d.frame < grabs[1] && !d.logHeld && struck != nullptr &&
               d.damage ==
                   log.attackPower + Tavrilo::HVAttackUtility::GetExtraAttack(log.hvAttacks, struck->hvTypes);
    });
    EXPECT_NE(strike, damages.end()) << "the thrown strike";

    // Worn out by the oaks after the second catch, it breaks into debris and leaves the pile a point free,
    // which fills again once its cool-down has run with the hero away.
    EXPECT_GT(breaks.front(), grabs[1]);
    EXPECT_TRUE(host.recorder.Saw({"OnThrowGrabbable", "OnCheckImmunityThenApplyDamage",
                                   "OnSetGrabbableAsGrabbed", "OnSpawnSelfExploder"}));
    const Tavrilo::GrabbableSpawnerComponent* pile = SpawnerNamed("LogPile");
    ASSERT_NE(pile, nullptr);
    const auto refill = std::find_if(grabbableSpawns.begin(), grabbableSpawns.end(),
                                     [&](std::int64_t f) { return f > breaks.front(); });
    ASSERT_NE(refill, grabbableSpawns.end()) << "the pile refilled";
    EXPECT_NEAR(static_cast<float>(*refill - breaks.front()) * TavriloTest::TestHost::FRAME_TIME,
                pile->spawnCooldownDuration, 2.0f * TavriloTest::TestHost::FRAME_TIME)
        << "after the pile's cool-down";
    EXPECT_TRUE(std::all_of(pile->spawnPoints.begin(), pile->spawnPoints.end(),
                            [](const auto& point) { return static_cast<bool>(point.Grabbable); }));
}

} // namespace
