// A polyline of indexed points, local to its object unless useWorldSpace is set, drawn as a flat ribbon of
// the given width facing the camera.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class LineView final : public Behaviour {
    PLATFORM_BEHAVIOUR(LineView)

public:
    std::vector<Vec3> positions;
    float width = 0.1f;
    Color color = Color::White();
    bool useWorldSpace = false;

    template <class V> void Visit(V& v) {
        v("positions", positions);
        v("width", width);
        v("color", color);
        v("useWorldSpace", useWorldSpace);
    }
    // Reports a negative width.
    void Validate(FieldIssues& issues);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    // Sets point i; an index outside the points is ignored.
    void SetPosition(int index, Vec3 position);
    // The points in world space.
    std::vector<Vec3> WorldPositions() const;
};

} // namespace Platform
