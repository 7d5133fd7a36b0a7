// GrabbableComponent: an object the rope can pick up, swing and throw, and that wears out with every hit.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/HVAttack.h"
#include "platform/math/ColorGradient.h"

namespace Tavrilo {

class GrabbableComponent final : public Kelbrin::ComponentOf<GrabbableComponent> {
    KELBRIN_COMPONENT(GrabbableComponent)

public:
    // Properties
    // Attack added to the swing while held.
    std::int32_t attackPower = 10;
    // Extra attacks against target classes while held.
    std::vector<HVAttack> hvAttacks;
    // Seconds of the swing's trail lifetime while held.
    float swingModelTrailTime = 0.23f;
    // Forward offset of the swing's trail while held.
    float swingModelTrailOffset = 0.0f;
    // Rope collider centre offset while held, in world units along the rope.
    float swingRopeColCenterOffset = 0.5f;
    Platform::ColorGradient swingModelTrailColor;

    template <class V> void Visit(V& v) {
        v("attackPower", attackPower);
        v("hvAttacks", hvAttacks);
        v("swingModelTrailTime", swingModelTrailTime);
        v("swingModelTrailOffset", swingModelTrailOffset);
        v("swingRopeColCenterOffset", swingRopeColCenterOffset);
        v("swingModelTrailColor", swingModelTrailColor);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class GrabbableComponentGroup final
    : public Kelbrin::ComponentGroup<GrabbableComponentGroup, GrabbableComponent> {
    KELBRIN_GROUP(GrabbableComponentGroup)
};

} // namespace Tavrilo
