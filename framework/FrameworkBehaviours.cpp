/*
 * Passes scene behaviour classes to the platform's registry as template arguments, so a new class
 * needs its header included above and its own Register line below.
 */
#include "framework/FrameworkBehaviours.h"

#include "framework/ecs/EntityComponent.h"
#include "framework/spline/SplineMeshComponent.h"
#include "framework/systems/MasterSystem.h"
#include "platform/scene/BehaviourRegistry.h"

namespace Kelbrin {

void RegisterFrameworkBehaviours() {
    Platform::BehaviourRegistry::Register<EntityComponent>();
    Platform::BehaviourRegistry::Register<AutoInitializeEntityComponent>();
    Platform::BehaviourRegistry::Register<GameMainUpdater>();
    Platform::BehaviourRegistry::Register<SplineMeshComponent>();
}

} // namespace Kelbrin
