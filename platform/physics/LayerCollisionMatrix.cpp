/*
 * Answers which layers meet by expanding the list of ignored pairs into one bit mask per layer.
 * Masks skips pairs with an unknown layer itself, so it does not depend on Validate having run.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <string>

#include "platform/reflect/FieldChecks.h"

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
    // All masks are rebuilt for this one bit, so code that checks many pairs does better to call
    // Masks once.
    return (Masks()[static_cast<std::size_t>(layerA)] & (1u << layerB)) != 0;
}

std::array<LayerMask, LAYER_COUNT> LayerCollisionMatrix::Masks() const {
    std::array<LayerMask, LAYER_COUNT> masks;
    masks.fill(ALL_LAYERS);
    for (const LayerPair& p : ignoredPairs) {
        if (IsLayer(p.a) && IsLayer(p.b)) {
            // Both directions are cleared to keep the matrix symmetric: pair (2, 5) clears bit 5
            // in mask 2 and bit 2 in mask 5.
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
        const std::string path = IndexedPath("ignoredPairs", i);
        // When a is out of range, b is not checked, so a pair adds its issue for a alone.
        if (CheckWithin(p.a, 0, LAYER_COUNT - 1, path + ".a", issues) &&
            CheckWithin(p.b, 0, LAYER_COUNT - 1, path + ".b", issues)) {
            kept.push_back(p);
        }
    }
    ignoredPairs = std::move(kept);
}

} // namespace Platform
