// ResDropComponent: a pickup that carries units of one resource item. Authored in content and reset when its
// entity is registered; the group below is the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResDropComponent final : public Kelbrin::ComponentOf<ResDropComponent> {
    KELBRIN_COMPONENT(ResDropComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResDropComponentGroup final : public Kelbrin::ComponentGroup<ResDropComponentGroup, ResDropComponent> {
    KELBRIN_GROUP(ResDropComponentGroup)
};

} // namespace Tavrilo
