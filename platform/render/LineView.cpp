/*
 * Edits the points of a polyline and hands them out in world space, going through the owning
 * object's transform only when they are stored locally.
 */
#include "platform/render/LineView.h"

#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void LineView::SetPositionCount(int count) {
    positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineView::SetPosition(int index, Vec3 position) {
    // The check runs on the signed index, because the cast below would turn a negative one into a
    // huge offset.
    if (index >= 0 && index < PositionCount()) {
        positions[static_cast<std::size_t>(index)] = position;
    }
}

std::vector<Vec3> LineView::WorldPositions() const {
    if (useWorldSpace) {
        return positions;
    }
    std::vector<Vec3> world;
    world.reserve(positions.size());
    for (Vec3 p : positions) {
        world.push_back(GetSceneObject().TransformPoint(p));
    }
    return world;
}

void LineView::Validate(FieldIssues& issues) {
    RequireNotNegative(width, 0.0f, "width", issues);
}

} // namespace Platform
