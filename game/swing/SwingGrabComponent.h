// SwingGrabComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class SwingGrabComponent final : public Kelbrin::ComponentOf<SwingGrabComponent> {
    KELBRIN_COMPONENT(SwingGrabComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class SwingGrabComponentGroup final
    : public Kelbrin::ComponentGroup<SwingGrabComponentGroup, SwingGrabComponent> {
    KELBRIN_GROUP(SwingGrabComponentGroup)
};

} // namespace Tavrilo
