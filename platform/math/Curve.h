// A keyframed float curve evaluated at a time value: cubic Hermite segments between keys, each key with its
// own incoming and outgoing slope; before the first key and after the last the end values hold.
#pragma once

#include <vector>

namespace Platform {

struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        // Slopes (value per unit of time) arriving at and leaving the key.
        float inTangent = 0.0f;
        float outTangent = 0.0f;

        template <class V> void Visit(V& v) {
            v("time", time);
            v("value", value);
            v("inTangent", inTangent);
            v("outTangent", outTangent);
        }
    };

    // Keys in any order; an empty curve reads as 0 everywhere.
    std::vector<Key> keys;

    template <class V> void Visit(V& v) { v("keys", keys); }

    // The two-key curve from (t0, v0) to (t1, v1) with flat slopes at both keys:
    // v0 + (v1 - v0) * (3s^2 - 2s^3), s the clamped position between t0 and t1.
    static Curve EaseInOut(float t0, float v0, float t1, float v1) {
        return Curve{{Key{t0, v0, 0.0f, 0.0f}, Key{t1, v1, 0.0f, 0.0f}}};
    }
    // The straight line from (t0, v0) to (t1, v1), held flat outside.
    static Curve Linear(float t0, float v0, float t1, float v1);
    // One value everywhere.
    static Curve Constant(float value) { return Curve{{Key{0.0f, value, 0.0f, 0.0f}}}; }

    // The value at t.
    float Evaluate(float t) const;
};

} // namespace Platform
