// The layer collision matrix, a data asset authored in content: which pairs of physics layers never meet.
// Every pair not listed meets. Layers decide pairs when they form, so a change applies to pairs formed
// after it; no subsystem changes layers at run time.
#pragma once

#include <array>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/FieldIssue.h"

namespace Platform {

struct LayerPair {
    int a = 0;
    int b = 0;

    template <class V> void Visit(V& v) {
        v("a", a);
        v("b", b);
    }
};

struct LayerCollisionMatrix {
    // Unordered pairs of layers whose colliders neither collide nor trigger each other.
    std::vector<LayerPair> ignoredPairs;

    template <class V> void Visit(V& v) { v("ignoredPairs", ignoredPairs); }

    bool Collides(int layerA, int layerB) const;
    // For each layer, the mask of layers it meets.
    std::array<LayerMask, LAYER_COUNT> Masks() const;
    // Reports pairs naming a layer outside 0..31 and drops them.
    void Validate(FieldIssues& issues);
};

} // namespace Platform
