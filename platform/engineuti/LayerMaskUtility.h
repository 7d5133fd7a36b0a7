// Layer mask helpers: whether a mask holds a layer, and the layers it holds (as single-bit values or as
// layer numbers), highest first.
#pragma once

#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace Morvalt::EngineUti::LayerMaskUtility {

inline bool HasLayer(Platform::LayerMask mask, int layer) {
    return layer >= 0 && layer < 32 && (mask >> layer & 1u) != 0;
}

inline std::vector<int> GetMemberLayerNumbers(Platform::LayerMask mask) {
    std::vector<int> layers;
    for (int layer = 31; layer >= 0; --layer) {
        if (HasLayer(mask, layer)) {
            layers.push_back(layer);
        }
    }
    return layers;
}

inline std::vector<Platform::LayerMask> GetMemberLayerValues(Platform::LayerMask mask) {
    std::vector<Platform::LayerMask> values;
    for (const int layer : GetMemberLayerNumbers(mask)) {
        values.push_back(Platform::LayerMask{1} << layer);
    }
    return values;
}

} // namespace Morvalt::EngineUti::LayerMaskUtility
