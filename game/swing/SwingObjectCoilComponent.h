// SwingObjectCoilComponent: the rope wound around a held object, drawn as a pooled line through its rope
// points. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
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
