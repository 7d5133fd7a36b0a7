#include "platform/math/ColorGradient.h"

namespace Platform {

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) {
        return Color::White();
    }
    // Scan for the nearest key at or before t and the nearest after it; keys need not be sorted.
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : keys) {
        if (k.time <= t && (before == nullptr || k.time >= before->time)) {
            before = &k;
        }
        if (k.time > t && (after == nullptr || k.time < after->time)) {
            after = &k;
        }
    }
    if (before == nullptr) {
        return after->color;
    }
    if (after == nullptr) {
        return before->color;
    }
    const float span = after->time - before->time;
    return Color::Lerp(before->color, after->color, (t - before->time) / span);
}

} // namespace Platform
