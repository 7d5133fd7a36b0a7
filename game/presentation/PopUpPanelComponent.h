// PopUpPanelComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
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
