// The one list of the bus fields, in bus order: the framework's fields, the game manager's, the analytics
// bridge's, then the game's grouped by serving system in alphabetical order, the virtual pad's last.
// Each row gives the field, its argument types as inspection prints them, for a query its result as
// printed and as a C++ type, then the C++ argument types. GameEvent.h builds the slots from it and
// GameEventCatalogue.h the inspection table; a file that includes it defines KELBRIN_NOTIFICATION and
// KELBRIN_QUERY first:
//   KELBRIN_NOTIFICATION(Name, "argument types", CppArgs...)
//   KELBRIN_QUERY(Name, "argument types", "result", CppResult, CppArgs...)
// Objects go by reference to the live object, values (vectors, numbers, enumerations) by value; queries
// that find an object return a pointer, null when there is none.
// No include guard: included once per expansion.

// clang-format off
// Framework: entities, instancing, the event invoker, the pool, sound, touch and haptics.
KELBRIN_NOTIFICATION(OnSpawnedEntity, "Entity", Kelbrin::Entity&)
KELBRIN_NOTIFICATION(OnRemovedEntity, "Entity", Kelbrin::Entity&)
KELBRIN_NOTIFICATION(onUpdateInstancingDeltaTime, "mesh renderer", Platform::MeshRenderer&)
KELBRIN_NOTIFICATION(onPlayInstancingAnimation, "list of mesh renderers, int32",
    std::vector<Platform::MeshRenderer*>&, std::int32_t)
KELBRIN_NOTIFICATION(OnDelayInvoke, "EventInvokerSystem.DelayedEvent",
    const std::shared_ptr<Kelbrin::EventInvokerSystem::DelayedEvent>&)
KELBRIN_NOTIFICATION(OnUpdateInvoke, "EventInvokerSystem.UpdateEvent",
    const std::shared_ptr<Kelbrin::EventInvokerSystem::UpdateEvent>&)
KELBRIN_NOTIFICATION(OnRemoveInvoke, "EventInvokerSystem.IEvent",
    const std::shared_ptr<Kelbrin::EventInvokerSystem::IEvent>&)
KELBRIN_QUERY(OnSpawnEntityFromPool, "EntityComponent", "Entity", Kelbrin::Entity*, Kelbrin::EntityComponent*)
KELBRIN_NOTIFICATION(onChangeSoundFXVolume, "float", float)
KELBRIN_NOTIFICATION(onChangeBGMVolume, "float", float)
KELBRIN_NOTIFICATION(onChangeAmbientSoundVolume, "float", float)
KELBRIN_NOTIFICATION(onEnableTounch, "bool", bool)
KELBRIN_NOTIFICATION(onOneTouchBegin, "Vec3", Platform::Vec3)
KELBRIN_NOTIFICATION(onOneTouchMove, "Vec3", Platform::Vec3)
KELBRIN_NOTIFICATION(onOneTouchStayed, "Vec3", Platform::Vec3)
KELBRIN_NOTIFICATION(onOneTouchEnded, "Vec3", Platform::Vec3)
KELBRIN_NOTIFICATION(onDoubleTouch, "Vec3", Platform::Vec3)
KELBRIN_NOTIFICATION(onLongTouchBegin, "Vec3", Platform::Vec3)
KELBRIN_NOTIFICATION(onOneTouchCanceled, "Vec3", Platform::Vec3)
KELBRIN_NOTIFICATION(onVibrate, "HapticsType", Kelbrin::HapticsType)

// Game manager.
KELBRIN_NOTIFICATION(OnReloadGame, "")
KELBRIN_NOTIFICATION(OnLoadMap, "Map", Tavrilo::Map&)

// Analytics bridge (published).
KELBRIN_NOTIFICATION(OnAnalytics_Event_QuestCleared, "string", const std::string&)
KELBRIN_NOTIFICATION(OnAnalytics_Event_Upgraded, "string, int32", const std::string&, std::int32_t)
KELBRIN_NOTIFICATION(OnAnalytics_Event_PlayerDied, "")
KELBRIN_NOTIFICATION(OnAnalytics_Event_HealthDied, "string", const std::string&)

// BranchActivatorSystem.
KELBRIN_NOTIFICATION(OnActivateBranch, "BranchActivatorComponent, string", Tavrilo::BranchActivatorComponent&,
    const std::string&)
KELBRIN_NOTIFICATION(OnDeactivateBranch, "BranchActivatorComponent, string",
    Tavrilo::BranchActivatorComponent&, const std::string&)
KELBRIN_NOTIFICATION(OnSetBranchFutureState,
    "BranchActivatorComponent, string, BranchActivatorComponent.FutureActiveState",
    Tavrilo::BranchActivatorComponent&, const std::string&, Tavrilo::BranchActivatorFutureActiveState)

// BuildingBuilderSystem.
KELBRIN_NOTIFICATION(OnBuildBuildingCompletely, "BuildingBuilderComponent",
    Tavrilo::BuildingBuilderComponent&)
KELBRIN_NOTIFICATION(OnBuildBuildingPartly, "BuildingBuilderComponent, float",
    Tavrilo::BuildingBuilderComponent&, float)
KELBRIN_QUERY(GetNearestBuilding, "BuildingBuilderSystem.GetBuildingParameters", "BuildingBuilderComponent",
    Tavrilo::BuildingBuilderComponent*, Tavrilo::GetBuildingParameters&)

// CameraVFXSystem.
KELBRIN_NOTIFICATION(OnPlayCameraVFXUpgrade, "")
KELBRIN_NOTIFICATION(OnPlayCameraVFXShakeBig, "")
KELBRIN_NOTIFICATION(OnPlayCameraVFXShakeSmall, "")
KELBRIN_NOTIFICATION(OnPlayCameraVFXShakeGiantStep, "")

// CloseAttackSystem, CloseAttackWeaponSwapperSystem.
KELBRIN_NOTIFICATION(OnSetCloseAttackUpgradedAttackPower, "CloseAttackComponent, int32",
    Tavrilo::CloseAttackComponent&, std::int32_t)
KELBRIN_NOTIFICATION(OnResetupCloseAttack, "CloseAttackComponent", Tavrilo::CloseAttackComponent&)
KELBRIN_NOTIFICATION(OnApplyCloseAttackWeaponSwapper, "CloseAttackWeaponSwapperComponent",
    Tavrilo::CloseAttackWeaponSwapperComponent&)

// EnemyAnimationSystem, EnemyAttackSystem, EnemyMoveSystem, EnemySpawnerSystem.
KELBRIN_NOTIFICATION(OnPlayEnemyAnimationWalk, "EnemyAnimationComponent, float",
    Tavrilo::EnemyAnimationComponent&, float)
KELBRIN_NOTIFICATION(OnPlayEnemyAnimationAttack, "EnemyAnimationComponent", Tavrilo::EnemyAnimationComponent&)
KELBRIN_NOTIFICATION(OnSetEnemyHeadTargetConstraint, "EnemyAnimationComponent, SceneObject",
    Tavrilo::EnemyAnimationComponent&, Platform::SceneObject&)
KELBRIN_NOTIFICATION(OnStartEnemyAttack, "EnemyAttackComponent", Tavrilo::EnemyAttackComponent&)
KELBRIN_NOTIFICATION(OnAllowEnemyAttack, "EnemyAttackComponent", Tavrilo::EnemyAttackComponent&)
KELBRIN_NOTIFICATION(OnDisallowEnemyAttack, "EnemyAttackComponent", Tavrilo::EnemyAttackComponent&)
KELBRIN_NOTIFICATION(OnEnemyAttackApplyDamage, "EnemyAttackComponent", Tavrilo::EnemyAttackComponent&)
KELBRIN_NOTIFICATION(OnSetEnemyMoveTarget, "EnemyMoveComponent, SceneObject", Tavrilo::EnemyMoveComponent&,
    Platform::SceneObject&)
KELBRIN_NOTIFICATION(OnAllowEnemyMoveAfterDelay, "EnemyMoveComponent, float", Tavrilo::EnemyMoveComponent&,
    float)
KELBRIN_NOTIFICATION(OnAllowEnemyMove, "EnemyMoveComponent", Tavrilo::EnemyMoveComponent&)
KELBRIN_NOTIFICATION(OnDisallowEnemyMove, "EnemyMoveComponent", Tavrilo::EnemyMoveComponent&)
KELBRIN_NOTIFICATION(OnEnemyMovePlayWalkVFX_R, "EnemyMoveComponent", Tavrilo::EnemyMoveComponent&)
KELBRIN_NOTIFICATION(OnEnemyMovePlayWalkVFX_L, "EnemyMoveComponent", Tavrilo::EnemyMoveComponent&)
KELBRIN_NOTIFICATION(OnActivateEnemySpawner, "EnemySpawnerComponent", Tavrilo::EnemySpawnerComponent&)
KELBRIN_NOTIFICATION(OnDeactivateEnemySpawner, "EnemySpawnerComponent", Tavrilo::EnemySpawnerComponent&)
KELBRIN_NOTIFICATION(OnStartEnemySpawner, "EnemySpawnerComponent", Tavrilo::EnemySpawnerComponent&)

// ExplosionSystem.
KELBRIN_NOTIFICATION(OnEnableExplosionCollider, "ExplosionComponent", Tavrilo::ExplosionComponent&)
KELBRIN_NOTIFICATION(OnDisableExplosionCollider, "ExplosionComponent", Tavrilo::ExplosionComponent&)
KELBRIN_NOTIFICATION(OnExplode, "ExplosionComponent", Tavrilo::ExplosionComponent&)

// GameOverUIShowerSystem.
KELBRIN_NOTIFICATION(OnShowGameOverUI, "callback", const Kelbrin::Callback&)

// GrabbableSystem.
KELBRIN_NOTIFICATION(OnSetGrabbableAsGrabbed, "GrabbableComponent", Tavrilo::GrabbableComponent&)
KELBRIN_NOTIFICATION(OnSetGrabbableAsReleased, "GrabbableComponent", Tavrilo::GrabbableComponent&)
KELBRIN_NOTIFICATION(OnThrowGrabbable, "GrabbableComponent, Vec3, float, Vec3", Tavrilo::GrabbableComponent&,
    Platform::Vec3, float, Platform::Vec3)
KELBRIN_NOTIFICATION(OnIncreaseGrabbableApplyDamageCountByOne, "GrabbableComponent",
    Tavrilo::GrabbableComponent&)
KELBRIN_NOTIFICATION(OnSetGrabbableApplyDamageCount, "GrabbableComponent, int32",
    Tavrilo::GrabbableComponent&, std::int32_t)
KELBRIN_NOTIFICATION(OnSpawnGrabbableHitVFX, "GrabbableComponent, Vec3", Tavrilo::GrabbableComponent&,
    Platform::Vec3)

// HealthUISystem, HealthBarSystem.
KELBRIN_QUERY(OnSpawnHealthBar, "EntityComponent, SceneObject", "HealthBarComponent",
    Tavrilo::HealthBarComponent*, Kelbrin::EntityComponent*, Platform::SceneObject&)
KELBRIN_NOTIFICATION(OnUpdateHealthBar, "HealthBarComponent, float", Tavrilo::HealthBarComponent&, float)
KELBRIN_NOTIFICATION(OnRemoveHealthBar, "HealthBarComponent", Tavrilo::HealthBarComponent&)
KELBRIN_NOTIFICATION(OnRemoveHealthBarSilently, "HealthBarComponent", Tavrilo::HealthBarComponent&)

// HealthSystem.
KELBRIN_NOTIFICATION(OnCheckImmunityThenApplyDamage, "HealthComponent, int32", Tavrilo::HealthComponent&,
    std::int32_t)
KELBRIN_NOTIFICATION(OnPassImmunityThenApplyDamage, "HealthComponent, int32", Tavrilo::HealthComponent&,
    std::int32_t)
KELBRIN_NOTIFICATION(OnApplyForceToHealth, "HealthComponent, Vec3", Tavrilo::HealthComponent&, Platform::Vec3)
KELBRIN_NOTIFICATION(OnApplyDamageUntilDie, "HealthComponent", Tavrilo::HealthComponent&)
KELBRIN_NOTIFICATION(OnResurrect, "HealthComponent", Tavrilo::HealthComponent&)
KELBRIN_NOTIFICATION(OnSetCanUseHealthAnimator, "HealthComponent", Tavrilo::HealthComponent&)
KELBRIN_NOTIFICATION(OnSetCannotUseHealthAnimator, "HealthComponent", Tavrilo::HealthComponent&)
KELBRIN_NOTIFICATION(OnUpdateHealthImmunityTime, "HealthComponent, float", Tavrilo::HealthComponent&, float)
KELBRIN_NOTIFICATION(OnIncreaseHealth, "HealthComponent, int32", Tavrilo::HealthComponent&, std::int32_t)
KELBRIN_NOTIFICATION(OnSetUpgradedHealth, "HealthComponent, int32", Tavrilo::HealthComponent&, std::int32_t)
KELBRIN_NOTIFICATION(OnSetHealthCanBeDamaged, "HealthComponent", Tavrilo::HealthComponent&)

// Pointer input, raised by InputBroadcasterSystem.
KELBRIN_NOTIFICATION(OnInputTap, "")
KELBRIN_NOTIFICATION(OnInputReleaseTap, "")
KELBRIN_NOTIFICATION(OnInputTapPos, "Vec2", Platform::Vec2)

// IntersceneManagerSystem.
KELBRIN_NOTIFICATION(OnSetIntersceneRuntimeIsDeadRecently, "")

// MoveSystem.
KELBRIN_NOTIFICATION(OnStartMoving, "MoveComponent", Tavrilo::MoveComponent&)
KELBRIN_NOTIFICATION(OnMove, "MoveComponent, Vec2", Tavrilo::MoveComponent&, Platform::Vec2)
KELBRIN_NOTIFICATION(OnStopMoving, "MoveComponent", Tavrilo::MoveComponent&)
KELBRIN_NOTIFICATION(OnActivateMoveComponent, "MoveComponent", Tavrilo::MoveComponent&)
KELBRIN_NOTIFICATION(OnDeactivateMoveComponent, "MoveComponent", Tavrilo::MoveComponent&)

// PFXApplierSystem, PFXTargetSystem.
KELBRIN_NOTIFICATION(OnActivatePFXApplier, "PFXApplierComponent", Tavrilo::PFXApplierComponent&)
KELBRIN_NOTIFICATION(OnDeactivatePFXApplier, "PFXApplierComponent", Tavrilo::PFXApplierComponent&)
KELBRIN_NOTIFICATION(OnSpawnPFXOnTarget, "PFXTargetComponent, PFXTargetSystem.SpawnParamaters",
    Tavrilo::PFXTargetComponent&, Tavrilo::PFXTargetSpawnParamaters&)

// PlayerAnimationSystem.
KELBRIN_NOTIFICATION(OnPlayerAnimationWalk, "PlayerAnimationComponent, float",
    Tavrilo::PlayerAnimationComponent&, float)
KELBRIN_NOTIFICATION(OnPlayerAnimationCloseAttack, "PlayerAnimationComponent",
    Tavrilo::PlayerAnimationComponent&)
KELBRIN_NOTIFICATION(OnStopPlayerAnimationCloseAttack, "PlayerAnimationComponent",
    Tavrilo::PlayerAnimationComponent&)
KELBRIN_NOTIFICATION(OnPlayerAnimationSwing, "PlayerAnimationComponent, float",
    Tavrilo::PlayerAnimationComponent&, float)
KELBRIN_NOTIFICATION(OnPlayerAnimationRelease, "PlayerAnimationComponent", Tavrilo::PlayerAnimationComponent&)
KELBRIN_NOTIFICATION(OnPlayerAnimationJumpSwing, "PlayerAnimationComponent",
    Tavrilo::PlayerAnimationComponent&)

// PlayerDataSystem.
KELBRIN_QUERY(GetPlayerData, "", "PlayerDataComponent", Tavrilo::PlayerDataComponent*)
KELBRIN_NOTIFICATION(OnAddPlayerDiedCount, "")

// PlayerSkinSwapperSystem.
KELBRIN_NOTIFICATION(OnSwapPlayerSkin, "PlayerSkinSwapperComponent, PlayerSkin",
    Tavrilo::PlayerSkinSwapperComponent&, Tavrilo::PlayerSkin&)

// PlayerSystem.
KELBRIN_QUERY(GetPlayer, "", "PlayerComponent", Tavrilo::PlayerComponent*)

// PlayerTutorialSystem.
KELBRIN_NOTIFICATION(OnTutorial_SetHasSwipedToMove, "")

// PopUpUISystem, PopUpPanelSystem.
KELBRIN_NOTIFICATION(OnSpawnPopUpPanel, "PopUpUISystem.PopUpParameter", Tavrilo::PopUpParameter&)
KELBRIN_NOTIFICATION(OnSpawnPopUpPanel_Special, "PopUpUISystem.PopUpParameter_Special",
    Tavrilo::PopUpParameter_Special&)
KELBRIN_NOTIFICATION(OnSpawnPopUpPanel_Message, "PopUpUISystem.PopUpParameter_Special",
    Tavrilo::PopUpParameter_Special&)
KELBRIN_NOTIFICATION(OnInitializePopUpPanel, "PopUpPanelComponent, PopUpUISystem.PopUpParameter",
    Tavrilo::PopUpPanelComponent&, Tavrilo::PopUpParameter&)
KELBRIN_NOTIFICATION(OnInitializePopUpPanel_Special,
    "PopUpPanelComponent_Special, PopUpUISystem.PopUpParameter_Special",
    Tavrilo::PopUpPanelComponent_Special&, Tavrilo::PopUpParameter_Special&)

// PostProcessSystem.
KELBRIN_NOTIFICATION(OnPostProcessToInGameState, "")
KELBRIN_NOTIFICATION(OnPostProcessToInUIState, "")
KELBRIN_NOTIFICATION(OnQualitySettingChanged, "QualityControllerComponent.Quality",
    Tavrilo::QualityControllerQuality)

// Quest objects, QuestUISystem, QuestSystem.
KELBRIN_NOTIFICATION(OnQuest_ResObjDied, "ResObjID", const Tavrilo::ResObjID&)
KELBRIN_NOTIFICATION(OnQuest_ResItemIncreased, "ResItem, int32", const Tavrilo::ResItem&, std::int32_t)
KELBRIN_NOTIFICATION(OnQuest_BuildingBuilt, "BuildingTag", Tavrilo::BuildingTag&)
KELBRIN_NOTIFICATION(OnQuest_Upgraded, "Upgrade, int32", Tavrilo::Upgrade&, std::int32_t)
KELBRIN_NOTIFICATION(OnShowQuestUI, "QuestUISystem.QuestUIData", Tavrilo::QuestUIData&)
KELBRIN_NOTIFICATION(OnForceClearCurrentQuest, "")

// ResCollectorSystem.
KELBRIN_NOTIFICATION(OnIncreaseCollectorItem, "ResCollectorComponent, ResItem, int32",
    Tavrilo::ResCollectorComponent&, const Tavrilo::ResItem&, std::int32_t)
KELBRIN_NOTIFICATION(OnDecreaseCollectorItem, "ResCollectorComponent, ResItem, int32",
    Tavrilo::ResCollectorComponent&, const Tavrilo::ResItem&, std::int32_t)
KELBRIN_QUERY(DoesCollectorHaveItem, "ResCollectorComponent, list of ResCount", "bool", bool,
    Tavrilo::ResCollectorComponent&, std::vector<Tavrilo::ResCount>&)

// ResConverterSystem.
KELBRIN_NOTIFICATION(OnActivateResConverter, "ResConverterComponent", Tavrilo::ResConverterComponent&)

// ResCountPanelSystem, ResCountUISystem.
KELBRIN_NOTIFICATION(OnInitializeResCountPanel, "ResCountPanelComponent, ResItem",
    Tavrilo::ResCountPanelComponent&, const Tavrilo::ResItem&)
KELBRIN_NOTIFICATION(OnUpdateResCountPanel, "ResCountPanelComponent, int32", Tavrilo::ResCountPanelComponent&,
    std::int32_t)
KELBRIN_NOTIFICATION(OnSpawnAndUpdateResCountPanel, "ResItem, int32", const Tavrilo::ResItem&, std::int32_t)
KELBRIN_QUERY(GetResCountFlyingIconTargetPos, "", "layout rectangle", Platform::LayoutRect*)

// ResDotPoleSystem, ResDotPoleUISystem.
KELBRIN_NOTIFICATION(OnShowResDotPole, "ResDotPoleComponent", Tavrilo::ResDotPoleComponent&)
KELBRIN_NOTIFICATION(OnBeatResDotPole, "ResDotPoleComponent", Tavrilo::ResDotPoleComponent&)
KELBRIN_NOTIFICATION(OnHideResDotPole, "ResDotPoleComponent", Tavrilo::ResDotPoleComponent&)
KELBRIN_NOTIFICATION(OnCompleteResDotPole, "ResDotPoleComponent, callback", Tavrilo::ResDotPoleComponent&,
    const Kelbrin::Callback&)
KELBRIN_NOTIFICATION(OnUpdateResDotPole, "ResDotPoleComponent, ResDotPoleSystem.ResDotPoleData",
    Tavrilo::ResDotPoleComponent&, Tavrilo::ResDotPoleData&)
KELBRIN_QUERY(OnSpawnResDotPole, "", "ResDotPoleComponent", Tavrilo::ResDotPoleComponent*)
KELBRIN_NOTIFICATION(OnRemoveResDotPole_Completed, "ResDotPoleComponent", Tavrilo::ResDotPoleComponent&)

// ResDropSystem.
KELBRIN_QUERY(OnDropRes, "EntityComponent, Vec3, Vec3", "ResDropComponent", Tavrilo::ResDropComponent*,
    Kelbrin::EntityComponent&, Platform::Vec3, Platform::Vec3)
KELBRIN_NOTIFICATION(OnCollectResDrop, "ResDropComponent, SceneObject", Tavrilo::ResDropComponent&,
    Platform::SceneObject&)
KELBRIN_NOTIFICATION(OnSetTrueResDropCanBeCollected, "ResDropComponent", Tavrilo::ResDropComponent&)

// ResObjSystem.
KELBRIN_NOTIFICATION(OnDropResByHealth, "ResObjComponent, HealthComponent, int32", Tavrilo::ResObjComponent&,
    Tavrilo::HealthComponent&, std::int32_t)
KELBRIN_NOTIFICATION(OnStartCooldownResObjRegeneration, "ResObjComponent", Tavrilo::ResObjComponent&)
KELBRIN_QUERY(GetNearestResObj, "ResObjSystem.GetResObjParameters", "ResObjComponent",
    Tavrilo::ResObjComponent*, Tavrilo::GetResObjParameters&)

// ResTransactorSystem.
KELBRIN_NOTIFICATION(OnEnableResTransactorDetectable, "ResTransactorComponent",
    Tavrilo::ResTransactorComponent&)

// ResurrectorSystem.
KELBRIN_NOTIFICATION(OnStartResurrecting, "ResurrectorComponent", Tavrilo::ResurrectorComponent&)

// SelfExploderSystem.
KELBRIN_NOTIFICATION(OnSpawnSelfExploder, "EntityComponent, Vec3", Kelbrin::EntityComponent&, Platform::Vec3)

// StaticDotPoleShowerSystem, StaticDotPoleSystem, StaticDotPoleUISystem.
KELBRIN_NOTIFICATION(OnActivateStaticDotPoleShower, "StaticDotPoleShowerComponent",
    Tavrilo::StaticDotPoleShowerComponent&)
KELBRIN_NOTIFICATION(OnDeactivateStaticDotPoleShower, "StaticDotPoleShowerComponent",
    Tavrilo::StaticDotPoleShowerComponent&)
KELBRIN_NOTIFICATION(OnStaticDotPoleShowerShow, "StaticDotPoleShowerComponent",
    Tavrilo::StaticDotPoleShowerComponent&)
KELBRIN_NOTIFICATION(OnStaticDotPoleShowerHide, "StaticDotPoleShowerComponent",
    Tavrilo::StaticDotPoleShowerComponent&)
KELBRIN_NOTIFICATION(OnShowStaticDotPole, "StaticDotPoleComponent", Tavrilo::StaticDotPoleComponent&)
KELBRIN_NOTIFICATION(OnHideStaticDotPole, "StaticDotPoleComponent, callback",
    Tavrilo::StaticDotPoleComponent&, const Kelbrin::Callback&)
KELBRIN_NOTIFICATION(OnUpdateStaticDotPole, "StaticDotPoleComponent, StaticDotPoleSystem.StaticDotPoleData",
    Tavrilo::StaticDotPoleComponent&, Tavrilo::StaticDotPoleData&)
KELBRIN_QUERY(OnSpawnStaticDotPole, "StaticDotPoleSystem.StaticDotPoleData", "StaticDotPoleComponent",
    Tavrilo::StaticDotPoleComponent*, Tavrilo::StaticDotPoleData&)
KELBRIN_QUERY(OnSpawnStaticDotPoleCustom, "StaticDotPoleSystem.StaticDotPoleData, EntityComponent",
    "StaticDotPoleComponent", Tavrilo::StaticDotPoleComponent*, Tavrilo::StaticDotPoleData&,
    Kelbrin::EntityComponent&)
KELBRIN_NOTIFICATION(OnRemoveStaticDotPole, "StaticDotPoleComponent", Tavrilo::StaticDotPoleComponent&)

// SwingGrabSystem.
KELBRIN_NOTIFICATION(OnReleaseFromSwingGrab, "SwingGrabComponent", Tavrilo::SwingGrabComponent&)
KELBRIN_NOTIFICATION(OnEnterTriggerSwingGrab, "SwingGrabComponent, EntityComponent",
    Tavrilo::SwingGrabComponent&, Kelbrin::EntityComponent&)
KELBRIN_NOTIFICATION(OnSetSwingUpgradedGrabWeight, "SwingGrabComponent, int32", Tavrilo::SwingGrabComponent&,
    std::int32_t)

// SwingObjectCoilSystem.
KELBRIN_NOTIFICATION(OnInitializeRopeCoil, "SwingObjectCoilComponent, list of SceneObject",
    Tavrilo::SwingObjectCoilComponent&, std::vector<Platform::SceneObject*>&)
KELBRIN_NOTIFICATION(OnRemoveRopeCoil, "SwingObjectCoilComponent", Tavrilo::SwingObjectCoilComponent&)

// SwingSystem.
KELBRIN_NOTIFICATION(OnStartSwinging, "SwingComponent", Tavrilo::SwingComponent&)
KELBRIN_NOTIFICATION(OnStopSwinging, "SwingComponent", Tavrilo::SwingComponent&)
KELBRIN_NOTIFICATION(OnResetSwingRuntime, "SwingComponent", Tavrilo::SwingComponent&)
KELBRIN_NOTIFICATION(OnModifySwingRuntimeByGrabbable, "SwingComponent, GrabbableComponent",
    Tavrilo::SwingComponent&, Tavrilo::GrabbableComponent&)
KELBRIN_NOTIFICATION(OnSetSwingUpgradedAttackPower, "SwingComponent, int32", Tavrilo::SwingComponent&,
    std::int32_t)

// SwingThrowSystem.
KELBRIN_NOTIFICATION(OnStartSwingThrow, "SwingThrowComponent, GrabbableComponent",
    Tavrilo::SwingThrowComponent&, Tavrilo::GrabbableComponent&)
KELBRIN_NOTIFICATION(OnStopSwingThrow, "SwingThrowComponent", Tavrilo::SwingThrowComponent&)
KELBRIN_NOTIFICATION(OnShowSwingAreaArrows, "SwingThrowComponent", Tavrilo::SwingThrowComponent&)
KELBRIN_NOTIFICATION(OnHideSwingAreaArrows, "SwingThrowComponent", Tavrilo::SwingThrowComponent&)
KELBRIN_NOTIFICATION(OnPlaySwingThrowMotion, "SwingThrowComponent, SwingComponent, float, callback, callback",
    Tavrilo::SwingThrowComponent&, Tavrilo::SwingComponent&, float, const Kelbrin::Callback&,
    const Kelbrin::Callback&)

// TutorialArrowSystem.
KELBRIN_NOTIFICATION(OnSpawnTutorialArrow, "SceneObject, SceneObject", Platform::SceneObject&,
    Platform::SceneObject&)
KELBRIN_NOTIFICATION(OnRemoveTutorialArrow, "")

// UpgradeDotPoleShowerSystem, UpgradeDotPoleSpawnerSystem, UpgradeDotPoleSystem.
KELBRIN_NOTIFICATION(OnActivateUpgradeDotPoleShower, "UpgradeDotPoleShowerComponent",
    Tavrilo::UpgradeDotPoleShowerComponent&)
KELBRIN_QUERY(OnSpawnUpgradeDotPole, "UpgradeDotPoleSystem.SpawnParameter", "UpgradeDotPoleComponent",
    Tavrilo::UpgradeDotPoleComponent*, Tavrilo::UpgradeDotPoleSpawnParameter&)
KELBRIN_NOTIFICATION(OnRemoveUpgradeDotPole, "UpgradeDotPoleComponent", Tavrilo::UpgradeDotPoleComponent&)
KELBRIN_NOTIFICATION(OnInitializeUpgradeDotPole,
    "UpgradeDotPoleComponent, UpgradeDotPoleSystem.SpawnParameter", Tavrilo::UpgradeDotPoleComponent&,
    Tavrilo::UpgradeDotPoleSpawnParameter&)
KELBRIN_NOTIFICATION(OnDeinitializeUpgradeDotPole, "UpgradeDotPoleComponent, callback",
    Tavrilo::UpgradeDotPoleComponent&, const Kelbrin::Callback&)

// The virtual pad, raised by VirtualPadSystem.
KELBRIN_NOTIFICATION(OnVirtualPadShowed, "")
KELBRIN_NOTIFICATION(OnVirtualPadPos, "Vec2", Platform::Vec2)
KELBRIN_NOTIFICATION(OnVirtualPadHidden, "")

// clang-format on
