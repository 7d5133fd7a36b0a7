/*
 * Blends linearly between the two colour keys around t.
 */
#include "platform/math/ColorGradient.h"

#include "platform/math/KeySpan.h"

namespace Platform {

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) {
        return Color::White();
    }
    const auto [before, after] = FindKeySpan(keys, t);
    if (before == nullptr) {
        return after->color;
    }
    if (after == nullptr) {
        return before->color;
    }
    // after is strictly later than before, so span is positive; keys at 0.2 and 0.6 with t 0.3
    // give 0.25.
    const float span = after->time - before->time;
    return Color::Lerp(before->color, after->color, (t - before->time) / span);
}

} // namespace Platform
