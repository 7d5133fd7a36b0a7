// ResCountPanelComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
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
