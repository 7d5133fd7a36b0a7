// ResCountUIComponent: the resource counters at the screen edge and the reward icons that fly into them.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResCountUIComponent final : public Kelbrin::ComponentOf<ResCountUIComponent> {
    KELBRIN_COMPONENT(ResCountUIComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResCountUIComponentGroup final
    : public Kelbrin::ComponentGroup<ResCountUIComponentGroup, ResCountUIComponent> {
    KELBRIN_GROUP(ResCountUIComponentGroup)
};

} // namespace Tavrilo
