// A capsule collider along one local axis. Under a scale its height follows the axis scale and its
// radius the larger of the two cross-axis scales, so a stretched capsule stays a capsule.
#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class CapsuleCollider final : public Collider {
    PLATFORM_BEHAVIOUR(CapsuleCollider)

public:
    ColliderShape Shape() const override { return ColliderShape::Capsule; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    // Tip to tip, in local units.
    float Height() const { return height_; }
    void SetHeight(float height);
    // 0 x, 1 y, 2 z.
    int Direction() const { return direction_; }
    void SetDirection(int axis);

    template <class V> void Visit(V& v) {
        VisitCommon(v);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_);
    }
    // Reports sizes that are negative or not finite (repaired to 0) and a direction other than 0, 1 or 2
    // (repaired to 1).
    void Validate(FieldIssues& issues);

protected:
    void FillShape(ColliderGeometry& g, Vec3 worldScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace Platform
