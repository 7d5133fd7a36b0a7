// PlayerComponent: marks the player entity; every system finds the player through GetPlayer.
#pragma once

#include <cstdint>

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class PlayerComponent final : public Kelbrin::ComponentOf<PlayerComponent> {
    KELBRIN_COMPONENT(PlayerComponent)

public:
    // Properties
    // Authored; no system reads it.
    std::int32_t data = 0;

    template <class V> void Visit(V& v) { v("data", data); }

    // Nothing to reset.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
