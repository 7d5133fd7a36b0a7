// SwingComponent: its data, authored in content and reset when its entity is registered, and the group its
// system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class SwingComponent final : public Kelbrin::ComponentOf<SwingComponent> {
    KELBRIN_COMPONENT(SwingComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class SwingComponentGroup final : public Kelbrin::ComponentGroup<SwingComponentGroup, SwingComponent> {
    KELBRIN_GROUP(SwingComponentGroup)
};

} // namespace Tavrilo
