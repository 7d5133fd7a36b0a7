#include "game/GameTypes.h"

#include "framework/ecs/ECSDefinitionInit.h"

namespace Tavrilo {

void InitComponentRegistry() {
    Kelbrin::ECSDefinition::Init(GameComponents{}, GameGroups{});
}

} // namespace Tavrilo
