// A sphere collider; under a non-uniform scale its radius follows the largest scale axis.
#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class SphereCollider final : public Collider {
    PLATFORM_BEHAVIOUR(SphereCollider)

public:
    ColliderShape Shape() const override { return ColliderShape::Sphere; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    template <class V> void Visit(V& v) {
        VisitCommon(v);
        v("radius", radius_);
    }
    // Reports a radius that is negative or not finite (repaired to 0).
    void Validate(FieldIssues& issues);

protected:
    void FillShape(ColliderGeometry& g, Vec3 worldScale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace Platform
