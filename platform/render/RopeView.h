// A rope drawn between a start and an end point in world space, as a ribbon facing the camera that sags
// a little in the middle. With start or end objects set, the points follow their world positions each
// simulation step; code may also set the points directly.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class RopeView final : public Behaviour {
    PLATFORM_BEHAVIOUR(RopeView)

public:
    Handle<SceneObject> startObject;
    Handle<SceneObject> endObject;
    float width = 0.08f;
    Color color{0.55f, 0.40f, 0.25f, 1.0f};
    // Downward sag at the middle as a fraction of the rope's length.
    float sag = 0.05f;
    int segments = 12;
    // The most segments a rope may be drawn with.
    static constexpr int MAX_SEGMENTS = 1000;

    template <class V> void Visit(V& v) {
        v("startObject", startObject);
        v("endObject", endObject);
        v("width", width);
        v("color", color);
        v("sag", sag);
        v("segments", segments);
    }

    // Reports a negative width and a segment count outside 1..MAX_SEGMENTS.
    void Validate(FieldIssues& issues);

    void SetStartPoint(Vec3 p) { start_ = p; }
    void SetEndPoint(Vec3 p) { end_ = p; }
    Vec3 StartPoint() const { return start_; }
    Vec3 EndPoint() const { return end_; }

    // Takes the points from the start and end objects where they are set and alive.
    void Simulate();
    // The rope as segments + 1 world points from start to end.
    std::vector<Vec3> Points() const;

private:
    Vec3 start_;
    Vec3 end_;
};

} // namespace Platform
