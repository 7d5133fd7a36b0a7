// SwingObjectCoilComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class SwingObjectCoilComponent final : public Kelbrin::ComponentOf<SwingObjectCoilComponent> {
    KELBRIN_COMPONENT(SwingObjectCoilComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class RopeCoilComponentGroup final
    : public Kelbrin::ComponentGroup<RopeCoilComponentGroup, SwingObjectCoilComponent> {
    KELBRIN_GROUP(RopeCoilComponentGroup)
};

} // namespace Tavrilo
