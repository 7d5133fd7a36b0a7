// Colour over a normalised 0..1 range (trail colours from head to tail, particle colour over life):
// colour keys interpolated linearly, held flat beyond the first and last key.
#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace Platform {

struct ColorGradient {
    struct Key {
        float time = 0.0f;
        Color color = Color::White();

        template <class V> void Visit(V& v) {
            v("time", time);
            v("color", color);
        }
    };

    // Keys in any order; an empty gradient reads as white.
    std::vector<Key> keys;

    template <class V> void Visit(V& v) { v("keys", keys); }

    // One colour everywhere.
    static ColorGradient Constant(Color c) { return ColorGradient{{Key{0.0f, c}}}; }
    // From a at 0 to b at 1.
    static ColorGradient Blend(Color a, Color b) { return ColorGradient{{Key{0.0f, a}, Key{1.0f, b}}}; }

    // The colour at t; t outside the key range takes the nearest end key.
    Color Evaluate(float t) const;
};

} // namespace Platform
