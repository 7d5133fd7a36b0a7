// A trail behind its object: while emitting, the object's world position is recorded whenever it has moved
// minVertexDistance from the last point; points fade out time seconds after they were made. The colour runs
// along the gradient from the head (0) to the tail (1), the width shrinks from width to endWidth. Switching
// the object on, or Clear, forgets every point, so a pooled trail never streaks across a teleport.
#pragma once

#include <vector>

#include "platform/math/ColorGradient.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class TrailView final : public Behaviour {
    PLATFORM_BEHAVIOUR(TrailView)

public:
    struct Point {
        Vec3 position;
        // Seconds since the point was made.
        float age = 0.0f;
    };

    float time = 0.5f;
    float width = 0.3f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.1f;
    ColorGradient gradient = ColorGradient::Blend(Color::White(), Color{1, 1, 1, 0});
    bool emitting = true;

    template <class V> void Visit(V& v) {
        v("time", time);
        v("width", width);
        v("endWidth", endWidth);
        v("minVertexDistance", minVertexDistance);
        v("gradient", gradient);
        v("emitting", emitting);
    }

    // Reports a negative time, width or vertex distance (repaired to 0).
    void Validate(FieldIssues& issues);

    bool Emitting() const { return emitting; }
    void SetEmitting(bool on) { emitting = on; }
    void SetTime(float seconds) { time = seconds; }
    void SetGradient(const ColorGradient& g) { gradient = g; }
    void Clear() { points_.clear(); }

    // Ages the points by deltaTime, drops the expired ones and records the object's position.
    void Simulate(float deltaTime);
    // Newest first.
    const std::vector<Point>& Points() const { return points_; }

    void OnEnable() override { Clear(); }

private:
    std::vector<Point> points_;
};

} // namespace Platform
