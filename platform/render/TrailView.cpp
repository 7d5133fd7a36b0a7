/*
 * Keeps a trail's recorded points up to date: each step ages them, drops the expired and may add a
 * new head, in that order, so a fresh point starts at age 0.
 */
#include "platform/render/TrailView.h"

#include <algorithm>

#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void TrailView::Validate(FieldIssues& issues) {
    RequireNotNegative(time, 0.0f, "time", issues);
    RequireNotNegative(width, 0.0f, "width", issues);
    RequireNotNegative(endWidth, 0.0f, "endWidth", issues);
    RequireNotNegative(minVertexDistance, 0.0f, "minVertexDistance", issues);
}

void TrailView::Simulate(float deltaTime) {
    for (Point& p : points_) {
        p.age += deltaTime;
    }
    std::erase_if(points_, [this](const Point& p) { return p.age >= time; });
    // Points already laid down keep ageing out after emission stops.
    if (!emitting) {
        return;
    }
    const Vec3 head = GetSceneObject().Position();
    // The empty check must come first, as front() needs a point.
    if (points_.empty() || Vec3::Distance(points_.front().position, head) >= minVertexDistance) {
        points_.insert(points_.begin(), Point{head, 0.0f});
    }
}

} // namespace Platform
