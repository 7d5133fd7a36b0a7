// ResurrectorComponent: brings its dead entity back after a cool-down, at its own place or a set point.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResurrectorComponent final : public Kelbrin::ComponentOf<ResurrectorComponent> {
    KELBRIN_COMPONENT(ResurrectorComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResurrectorComponentGroup final
    : public Kelbrin::ComponentGroup<ResurrectorComponentGroup, ResurrectorComponent> {
    KELBRIN_GROUP(ResurrectorComponentGroup)
};

} // namespace Tavrilo
