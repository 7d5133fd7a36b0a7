/*
 * Builds straight-line curves and evaluates keyed curves by cubic Hermite interpolation.
 */
#include "platform/math/Curve.h"

#include "platform/math/KeySpan.h"

namespace Platform {

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope falls back to 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve{{Key{t0, v0, slope, slope}, Key{t1, v1, slope, slope}}};
}

float Curve::Evaluate(float t) const {
    if (keys.empty()) {
        return 0.0f;
    }
    const auto [before, after] = FindKeySpan(keys, t);
    if (before == nullptr) {
        return after->value;
    }
    if (after == nullptr) {
        return before->value;
    }
    const float span = after->time - before->time;
    const float s = (t - before->time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. Linear(0, 0,
    // 2, 4) at t 1 gives 0.5 + 2 - 0.5 = 2.
    return h00 * before->value + h10 * span * before->outTangent + h01 * after->value +
           h11 * span * after->inTangent;
}

} // namespace Platform
