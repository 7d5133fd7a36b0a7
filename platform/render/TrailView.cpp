#include "platform/render/TrailView.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Platform {

void TrailView::Simulate(float deltaTime) {
    for (Point& p : points_) {
        p.age += deltaTime;
    }
    std::erase_if(points_, [this](const Point& p) { return p.age >= time; });
    if (!emitting) {
        return;
    }
    const Vec3 head = GetSceneObject().Position();
    if (points_.empty() || Vec3::Distance(points_.front().position, head) >= minVertexDistance) {
        points_.insert(points_.begin(), Point{head, 0.0f});
    }
}

} // namespace Platform
