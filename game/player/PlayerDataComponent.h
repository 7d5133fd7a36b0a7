// PlayerDataComponent: the player's play time and death count, restored from the save document when the
// player is registered, and the group its system iterates.
#pragma once

#include <cstdint>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PlayerDataComponent final : public Kelbrin::ComponentOf<PlayerDataComponent> {
    KELBRIN_COMPONENT(PlayerDataComponent)

public:
    // Runtime
    // Seconds of scaled game time played.
    float playTime = 0.0f;
    std::int32_t diedCount = 0;

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        playTime = 0.0f;
        diedCount = 0;
    }
};

class PlayerDataComponentGroup final
    : public Kelbrin::ComponentGroup<PlayerDataComponentGroup, PlayerDataComponent> {
    KELBRIN_GROUP(PlayerDataComponentGroup)
};

} // namespace Tavrilo
