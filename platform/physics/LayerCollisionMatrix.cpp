#include "platform/physics/LayerCollisionMatrix.h"

#include <string>

namespace Platform {

namespace {

bool IsLayer(int layer) {
    return layer >= 0 && layer < LAYER_COUNT;
}

} // namespace

bool LayerCollisionMatrix::Collides(int layerA, int layerB) const {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        return false;
    }
    return (Masks()[static_cast<std::size_t>(layerA)] & (1u << layerB)) != 0;
}

std::array<LayerMask, LAYER_COUNT> LayerCollisionMatrix::Masks() const {
    std::array<LayerMask, LAYER_COUNT> masks;
    masks.fill(ALL_LAYERS);
    for (const LayerPair& p : ignoredPairs) {
        if (IsLayer(p.a) && IsLayer(p.b)) {
            masks[static_cast<std::size_t>(p.a)] &= ~(1u << p.b);
            masks[static_cast<std::size_t>(p.b)] &= ~(1u << p.a);
        }
    }
    return masks;
}

void LayerCollisionMatrix::Validate(FieldIssues& issues) {
    std::vector<LayerPair> kept;
    for (std::size_t i = 0; i < ignoredPairs.size(); ++i) {
        const LayerPair& p = ignoredPairs[i];
        const std::string path = "ignoredPairs[" + std::to_string(i) + "]";
        if (!IsLayer(p.a)) {
            issues.push_back({path + ".a", "layer " + std::to_string(p.a) + " is outside 0..31"});
        } else if (!IsLayer(p.b)) {
            issues.push_back({path + ".b", "layer " + std::to_string(p.b) + " is outside 0..31"});
        } else {
            kept.push_back(p);
        }
    }
    ignoredPairs = std::move(kept);
}

} // namespace Platform
