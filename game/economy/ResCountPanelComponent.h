// ResCountPanelComponent: one resource counter, showing an item's icon and carried amount and pulsing when it
// changes. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResCountPanelComponent final : public Kelbrin::ComponentOf<ResCountPanelComponent> {
    KELBRIN_COMPONENT(ResCountPanelComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResCountPanelComponentGroup final
    : public Kelbrin::ComponentGroup<ResCountPanelComponentGroup, ResCountPanelComponent> {
    KELBRIN_GROUP(ResCountPanelComponentGroup)
};

} // namespace Tavrilo
