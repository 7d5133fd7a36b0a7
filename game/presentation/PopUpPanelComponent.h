// PopUpPanelComponent: one pooled pop-up panel on the screen overlay (an icon and a title) that fades, scales
// and rises for a fixed time. Authored in content and reset when its entity is registered; the group below is
// the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PopUpPanelComponent : public Kelbrin::ComponentOf<PopUpPanelComponent> {
    KELBRIN_COMPONENT(PopUpPanelComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class PopUpPanelComponentGroup final
    : public Kelbrin::ComponentGroup<PopUpPanelComponentGroup, PopUpPanelComponent> {
    KELBRIN_GROUP(PopUpPanelComponentGroup)
};

} // namespace Tavrilo
