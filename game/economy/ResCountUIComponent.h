// ResCountUIComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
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
