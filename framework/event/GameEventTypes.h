// Every type the bus fields name, declared as little as possible so that the bus is complete without the
// game: the framework may not include game headers. Objects are passed by reference or returned by
// pointer, so a declaration is enough; enumerations passed by value are opaque with their fixed 32-bit
// underlying type, and the subsystem that owns each one defines its enumerators on the same declaration.
// Beside each declaration is the folder of the layer or subsystem that owns the type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace Platform {
class SceneObject;  // platform/scene
class MeshRenderer; // platform/render
// The screen layout rectangle of an interface element.
class LayoutRect; // platform/ui
} // namespace Platform

namespace Kelbrin {

class Entity;          // framework/ecs
class EntityComponent; // framework/ecs
// The kinds of haptic pulse, owned by the framework's haptics system.
enum class HapticsType : std::int32_t;
// A callback handed along with an event (an end or release notice); an empty one is absent.
using Callback = std::function<void()>;

} // namespace Kelbrin

namespace Tavrilo {

// Components.
class BranchActivatorComponent;          // game/progression
class BuildingBuilderComponent;          // game/progression
class CloseAttackComponent;              // game/combat
class CloseAttackWeaponSwapperComponent; // game/combat
class EnemyAnimationComponent;           // game/combat
class EnemyAttackComponent;              // game/combat
class EnemyMoveComponent;                // game/combat
class EnemySpawnerComponent;             // game/combat
class ExplosionComponent;                // game/combat
class GrabbableComponent;                // game/swing
class HealthBarComponent;                // game/presentation
class HealthComponent;                   // game/combat
class MoveComponent;                     // game/player
class PFXApplierComponent;               // game/combat
class PFXTargetComponent;                // game/combat
class PlayerAnimationComponent;          // game/player
class PlayerComponent;                   // game/player
class PlayerDataComponent;               // game/player
class PlayerSkinSwapperComponent;        // game/player
class PopUpPanelComponent;               // game/presentation
class PopUpPanelComponent_Special;       // game/presentation
class ResCollectorComponent;             // game/economy
class ResConverterComponent;             // game/economy
class ResCountPanelComponent;            // game/economy
class ResDotPoleComponent;               // game/economy
class ResDropComponent;                  // game/economy
class ResObjComponent;                   // game/economy
class ResTransactorComponent;            // game/economy
class ResurrectorComponent;              // game/combat
class StaticDotPoleComponent;            // game/economy
class StaticDotPoleShowerComponent;      // game/economy
class SwingComponent;                    // game/swing
class SwingGrabComponent;                // game/swing
class SwingObjectCoilComponent;          // game/swing
class SwingThrowComponent;               // game/swing
class UpgradeDotPoleComponent;           // game/progression
class UpgradeDotPoleShowerComponent;     // game/progression

// Authored data assets, compared by identity.
class BuildingTag; // game/progression
class Map;         // game/common
class PlayerSkin;  // game/player
class ResItem;     // game/economy
class ResObjID;    // game/economy
class Upgrade;     // game/progression

// An (item, count) pair of the economy.
struct ResCount; // game/economy

// Parameter records of the serving systems, at namespace scope so that they can be declared here; each
// system aliases its record under the nested name it is known by.
// BuildingBuilderSystem::GetBuildingParameters
struct GetBuildingParameters; // game/progression
// PFXTargetSystem::SpawnParamaters
struct PFXTargetSpawnParamaters; // game/combat
// PopUpUISystem::PopUpParameter and PopUpUISystem::PopUpParameter_Special
struct PopUpParameter;         // game/presentation
struct PopUpParameter_Special; // game/presentation
// QuestUISystem::QuestUIData
struct QuestUIData; // game/progression
// ResDotPoleSystem::ResDotPoleData
struct ResDotPoleData; // game/economy
// ResObjSystem::GetResObjParameters
struct GetResObjParameters; // game/economy
// StaticDotPoleSystem::StaticDotPoleData
struct StaticDotPoleData; // game/economy
// UpgradeDotPoleSystem::SpawnParameter
struct UpgradeDotPoleSpawnParameter; // game/progression

// Enumerations nested in components, likewise aliased by them.
// BranchActivatorComponent::FutureActiveState
enum class BranchActivatorFutureActiveState : std::int32_t; // game/progression
// QualityControllerComponent::Quality
enum class QualityControllerQuality : std::int32_t; // game/presentation

} // namespace Tavrilo
