// SpawnSoundComponent: a sound that plays when its entity is registered (the sound system of a test
// roster plays it; the game's roster keeps no sound system).
#pragma once

#include "framework/ecs/IComponent.h"

namespace Kelbrin {

class SpawnSoundComponent final : public Kelbrin::ComponentOf<SpawnSoundComponent> {
    KELBRIN_COMPONENT(SpawnSoundComponent)
};

} // namespace Kelbrin
