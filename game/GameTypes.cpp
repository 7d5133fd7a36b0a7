/*
 * Passes the component and group lists to the framework's registry, then registers the framework's
 * behaviours.
 */
#include "game/GameTypes.h"

#include "framework/FrameworkBehaviours.h"
#include "framework/ecs/ECSDefinitionInit.h"

namespace Tavrilo {

void InitComponentRegistry() {
    Kelbrin::ECSDefinition::Init(GameComponents{}, GameGroups{});
    Kelbrin::RegisterFrameworkBehaviours();
}

} // namespace Tavrilo
