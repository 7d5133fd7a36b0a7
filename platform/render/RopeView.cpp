/*
 * Turns two stored end points into a sagging curve, which Points computes afresh on each call. An
 * end whose object is unset or gone keeps its last point.
 */
#include "platform/render/RopeView.h"

#include <algorithm>

#include "platform/reflect/FieldChecks.h"

namespace Platform {

void RopeView::Validate(FieldIssues& issues) {
    RequireNotNegative(width, 0.0f, "width", issues);
    RequireWithin(segments, 1, MAX_SEGMENTS, 12, "segments", issues);
}

void RopeView::Simulate() {
    if (const SceneObject* s = startObject.Get()) {
        start_ = s->Position();
    }
    if (const SceneObject* e = endObject.Get()) {
        end_ = e->Position();
    }
}

std::vector<Vec3> RopeView::Points() const {
    // Keeps the division by n valid when segments is zero or negative.
    const int n = std::max(1, segments);
    // Ends 10 apart with sag 0.05 give a drop of 0.5, reached at t = 0.5, where 4 * t * (1 - t) is
    // 1.
    const float drop = Vec3::Distance(start_, end_) * sag;
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // A parabola through both ends, lowest in the middle.
        points.push_back(Vec3::Lerp(start_, end_, t) - Vec3::Up() * (4.0f * drop * t * (1.0f - t)));
    }
    return points;
}

} // namespace Platform
