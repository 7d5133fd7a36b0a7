// Every type the bus fields name, declared as little as possible so that the bus is complete without the
// game: the framework may not include game headers. Objects are passed by reference or returned by
// pointer, so a declaration is enough; enumerations passed by value are opaque with their fixed 32-bit
// underlying type, and the Part that owns each one adds its enumerators to the same declaration.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace Platform {
class SceneObject;
class MeshRenderer;
// The screen layout rectangle of an interface element.
class RectTransform;
} // namespace Platform

namespace Kelbrin {

class Entity;
class EntityComponent;
// The kinds of haptic pulse.
enum class HapticsType : std::int32_t;
// A callback handed along with an event (an end or release notice); an empty one is absent.
using Callback = std::function<void()>;

} // namespace Kelbrin

namespace Tavrilo {

// Components.
class BranchActivatorComponent;
class BuildingBuilderComponent;
class CloseAttackComponent;
class CloseAttackWeaponSwapperComponent;
class EnemyAnimationComponent;
class EnemyAttackComponent;
class EnemyMoveComponent;
class EnemySpawnerComponent;
class ExplosionComponent;
class GrabbableComponent;
class HealthBarComponent;
class HealthComponent;
class MoveComponent;
class PFXApplierComponent;
class PFXTargetComponent;
class PlayerAnimationComponent;
class PlayerComponent;
class PlayerDataComponent;
class PlayerSkinSwapperComponent;
class PopUpPanelComponent;
class PopUpPanelComponent_Special;
class ResCollectorComponent;
class ResConverterComponent;
class ResCountPanelComponent;
class ResDotPoleComponent;
class ResDropComponent;
class ResObjComponent;
class ResTransactorComponent;
class ResurrectorComponent;
class StaticDotPoleComponent;
class StaticDotPoleShowerComponent;
class SwingComponent;
class SwingGrabComponent;
class SwingObjectCoilComponent;
class SwingThrowComponent;
class UpgradeDotPoleComponent;
class UpgradeDotPoleShowerComponent;

// Authored data assets, compared by identity.
class BuildingTag;
class Map;
class PlayerSkin;
class ResItem;
class ResObjID;
class Upgrade;

// An (item, count) pair of the economy.
struct ResCount;

// Parameter records of the serving systems, at namespace scope so that they can be declared here; each
// system aliases its record under the nested name it is known by.
// BuildingBuilderSystem::GetBuildingParameters
struct GetBuildingParameters;
// PFXTargetSystem::SpawnParamaters
struct PFXTargetSpawnParamaters;
// PopUpUISystem::PopUpParameter and PopUpUISystem::PopUpParameter_Special
struct PopUpParameter;
struct PopUpParameter_Special;
// QuestUISystem::QuestUIData
struct QuestUIData;
// ResDotPoleSystem::ResDotPoleData
struct ResDotPoleData;
// ResObjSystem::GetResObjParameters
struct GetResObjParameters;
// StaticDotPoleSystem::StaticDotPoleData
struct StaticDotPoleData;
// UpgradeDotPoleSystem::SpawnParameter
struct UpgradeDotPoleSpawnParameter;

// Enumerations nested in components, likewise aliased by them.
// BranchActivatorComponent::FutureActiveState
enum class BranchActivatorFutureActiveState : std::int32_t;
// QualityControllerComponent::Quality
enum class QualityControllerQuality : std::int32_t;

} // namespace Tavrilo
