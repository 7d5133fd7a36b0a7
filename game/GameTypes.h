// The component classes in id order and the concrete group classes in slot order. The order is the
// registry: ids and slots follow it, so a new class goes where it belongs in this list, not at the end.
#pragma once

#include "framework/ecs/TypeList.h"
#include "framework/sound/SpawnSoundComponent.h"
#include "game/combat/CloseAttackComponent.h"
#include "game/combat/CloseAttackWeaponComponent.h"
#include "game/combat/CloseAttackWeaponSwapperComponent.h"
#include "game/combat/EnemyAnimationComponent.h"
#include "game/combat/EnemyAttackComponent.h"
#include "game/combat/EnemyComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/combat/ExplosionComponent.h"
#include "game/combat/HealingAreaComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/PFXApplierComponent.h"
#include "game/combat/PFXTargetComponent.h"
#include "game/combat/ResurrectorComponent.h"
#include "game/combat/SelfExploderComponent.h"
#include "game/combat/SplitAnimationComponent.h"
#include "game/common/AutoDisableComponent.h"
#include "game/economy/BagUIComponent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResConverterComponent.h"
#include "game/economy/ResCountPanelComponent.h"
#include "game/economy/ResCountUIComponent.h"
#include "game/economy/ResDotPoleComponent.h"
#include "game/economy/ResDotPoleUIComponent.h"
#include "game/economy/ResDropComponent.h"
#include "game/economy/ResObjComponent.h"
#include "game/economy/ResTransactorComponent.h"
#include "game/economy/StaticDotPoleComponent.h"
#include "game/economy/StaticDotPoleShowerComponent.h"
#include "game/economy/StaticDotPoleUIComponent.h"
#include "game/economy/StaticDotPole_ConvesionComponent.h"
#include "game/player/CameraComponent.h"
#include "game/player/GravityApplierComponent.h"
#include "game/player/LookedAtPosComponent.h"
#include "game/player/MoveComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerDataComponent.h"
#include "game/player/PlayerInputComponent.h"
#include "game/player/PlayerSkinComponent.h"
#include "game/player/PlayerSkinSwapperComponent.h"
#include "game/player/PlayerTutorialComponent.h"
#include "game/player/TutorialArrowComponent.h"
#include "game/player/VirtualPadComponent.h"
#include "game/presentation/CameraVFXComponent.h"
#include "game/presentation/GameOverUIShowerComponent.h"
#include "game/presentation/HealthBarComponent.h"
#include "game/presentation/HealthUIComponent.h"
#include "game/presentation/PopUpPanelComponent.h"
#include "game/presentation/PopUpPanelComponent_Special.h"
#include "game/presentation/PopUpUIComponent.h"
#include "game/presentation/PostProcessComponent.h"
#include "game/presentation/QualityControllerComponent.h"
#include "game/progression/BranchActivatorComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/progression/QuestComponent.h"
#include "game/progression/QuestUIComponent.h"
#include "game/progression/UpgradeCheckerComponent.h"
#include "game/progression/UpgradeDotPoleComponent.h"
#include "game/progression/UpgradeDotPoleShowerComponent.h"
#include "game/progression/UpgradeDotPoleSpawnerComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/shell/IntersceneManagerComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/GrabbableSpawnerComponent.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "game/swing/SwingObjectCoilComponent.h"
#include "game/swing/SwingThrowComponent.h"

namespace Tavrilo {

using Kelbrin::SpawnSoundComponent;

using GameComponents = Kelbrin::TypeList<
    SpawnSoundComponent, AutoDisableComponent, BagUIComponent, BranchActivatorComponent,
    BuildingBuilderComponent, CameraComponent, CameraVFXComponent, CloseAttackComponent,
    CloseAttackWeaponComponent, CloseAttackWeaponSwapperComponent, EnemyAnimationComponent,
    EnemyAttackComponent, EnemyComponent, EnemyMoveComponent, EnemySpawnerComponent, ExplosionComponent,
    GameOverUIShowerComponent, GrabbableComponent, GrabbableSpawnerComponent, GravityApplierComponent,
    HealingAreaComponent, HealthBarComponent, HealthComponent, HealthUIComponent, IntersceneManagerComponent,
    LookedAtPosComponent, MoveComponent, PFXApplierComponent, PFXTargetComponent, PlayerAnimationComponent,
    PlayerComponent, PlayerDataComponent, PlayerInputComponent, PlayerSkinComponent,
    PlayerSkinSwapperComponent, PlayerTutorialComponent, PopUpPanelComponent, PopUpPanelComponent_Special,
    PopUpUIComponent, PostProcessComponent, QualityControllerComponent, QuestComponent, QuestUIComponent,
    ResCollectorComponent, ResConverterComponent, ResCountPanelComponent, ResCountUIComponent,
    ResDotPoleComponent, ResDotPoleUIComponent, ResDropComponent, ResObjComponent, ResTransactorComponent,
    ResurrectorComponent, SelfExploderComponent, SplitAnimationComponent, StaticDotPoleComponent,
    StaticDotPoleShowerComponent, StaticDotPoleUIComponent, StaticDotPole_ConvesionComponent, SwingComponent,
    SwingGrabComponent, SwingObjectCoilComponent, SwingThrowComponent, TutorialArrowComponent,
    UpgradeCheckerComponent, UpgradeDotPoleComponent, UpgradeDotPoleShowerComponent,
    UpgradeDotPoleSpawnerComponent, UpgradeHolderComponent, VirtualPadComponent>;

using GameGroups = Kelbrin::TypeList<
    AutoDisableComponentGroup, BranchActivatorComponentGroup, BuildingBuilderComponentGroup,
    CloseAttackComponentGroup, CloseAttackWeaponSwapperComponentGroup, CloseAttackWeaponComponentGroup,
    EnemyAnimationComponentGroup, EnemyAttackComponentGroup, EnemyMoveComponentGroup,
    EnemySpawnerComponentGroup, EnemyComponentGroup, ExplosionComponentGroup, GrabbableSpawnerComponentGroup,
    GrabbableComponentGroup, GravityApplierComponentGroup, HealingAreaComponentGroup, HealthBarComponentGroup,
    HealthComponentGroup, MoveComponentGroup, PFXApplierComponentGroup, PFXTargetComponentGroup,
    PlayerAnimationComponentGroup, PlayerDataComponentGroup, PlayerSkinSwapperComponentGroup,
    PlayerSkinComponentGroup, PopUpPanelComponentGroup, PopUpPanelComponentGroup_Special,
    QualitySettingComponentGroup, ResCollectorComponentGroup, ResConverterComponentGroup,
    ResCountPanelComponentGroup, ResCountUIComponentGroup, ResDotPoleComponentGroup, ResDropComponentGroup,
    ResObjComponentGroup, ResTransactorComponentGroup, ResurrectorComponentGroup, SelfExploderComponentGroup,
    SplitAnimationComponentGroup, StaticDotPoleShowerComponentGroup, StaticDotPoleComponentGroup,
    SwingGrabComponentGroup, RopeCoilComponentGroup, SwingComponentGroup, SwingThrowComponentGroup,
    UpgradeCheckerComponentGroup, UpgradeDotPoleShowerComponentGroup, UpgradeDotPoleComponentGroup,
    UpgradeHolderComponentGroup>;

// Builds the component registry from the lists above and registers the behaviour classes content may
// name; later calls change nothing.
void InitComponentRegistry();

} // namespace Tavrilo
