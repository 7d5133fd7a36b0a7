// SpawnSoundComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Kelbrin {

class SpawnSoundComponent final : public Kelbrin::ComponentOf<SpawnSoundComponent> {
    KELBRIN_COMPONENT(SpawnSoundComponent)
};

} // namespace Kelbrin
