// Keyframes of animation clips and how a track of them is sampled. Keys are kept sorted by time (the
// clip's Validate sorts them); before the first key a track holds the first value, after the last key the
// last value.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/EnumField.h"

namespace Platform {

// How a track moves from one key to the next.
enum class KeyInterpolation {
    // Straight from key to key.
    Linear = 0,
    // Eased in and out at every key (zero slope at the keys).
    Smooth = 1,
    // Holds each key's value until the next key.
    Step = 2,
};

template <> struct EnumNames<KeyInterpolation> {
    static constexpr EnumEntry ENTRIES[] = {{0, "Linear"}, {1, "Smooth"}, {2, "Step"}};
};

struct Vec3Key {
    float time = 0.0f;
    Vec3 value;

    template <class V> void Visit(V& v) {
        v("time", time);
        v("value", value);
    }
};

struct ColorKey {
    float time = 0.0f;
    Color value = Color::White();

    template <class V> void Visit(V& v) {
        v("time", time);
        v("value", value);
    }
};

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;

    template <class V> void Visit(V& v) {
        v("time", time);
        v("value", value);
    }
};

namespace detail {

inline float LerpKeyValue(float a, float b, float s) {
    return a + (b - a) * s;
}
inline Vec3 LerpKeyValue(Vec3 a, Vec3 b, float s) {
    return a + (b - a) * s;
}
inline Color LerpKeyValue(Color a, Color b, float s) {
    return a + (b - a) * s;
}

} // namespace detail

// The value of a sorted, non-empty key list at time t.
template <class Key> auto SampleKeys(const std::vector<Key>& keys, KeyInterpolation mode, float t) {
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    if (after == keys.begin()) {
        return keys.front().value;
    }
    if (after == keys.end()) {
        return keys.back().value;
    }
    const Key& a = *(after - 1);
    const Key& b = *after;
    const float span = b.time - a.time;
    if (mode == KeyInterpolation::Step || span <= 0.0f) {
        return a.value;
    }
    float s = (t - a.time) / span;
    if (mode == KeyInterpolation::Smooth) {
        s = s * s * (3.0f - 2.0f * s);
    }
    return detail::LerpKeyValue(a.value, b.value, s);
}

} // namespace Platform
