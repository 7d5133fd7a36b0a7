// The two keys of an unsorted key list that enclose a time, shared by curves and colour gradients.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

namespace Platform {

// The nearest key at or before a time and the nearest after it; either is null past the list's ends.
template <class Key> struct KeySpan {
    const Key* before = nullptr;
    const Key* after = nullptr;
};

// Scans keys (any order, each with a float `time`) for the span around t. A NaN t (a zero duration
// divided by itself) reads as before every key, so a non-empty list always gives at least one key.
template <class Key> KeySpan<Key> FindKeySpan(const std::vector<Key>& keys, float t) {
    if (std::isnan(t)) {
        t = -std::numeric_limits<float>::infinity();
    }
    KeySpan<Key> span;
    for (const Key& k : keys) {
        if (k.time <= t && (span.before == nullptr || k.time >= span.before->time)) {
            span.before = &k;
        }
        if (k.time > t && (span.after == nullptr || k.time < span.after->time)) {
            span.after = &k;
        }
    }
    return span;
}

} // namespace Platform
