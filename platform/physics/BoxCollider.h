// A box collider: size (full edge lengths) in the object's local frame, around the centre.
#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class BoxCollider final : public Collider {
    PLATFORM_BEHAVIOUR(BoxCollider)

public:
    ColliderShape Shape() const override { return ColliderShape::Box; }
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    template <class V> void Visit(V& v) {
        VisitCommon(v);
        v("size", size_);
    }
    // Reports edge lengths that are negative or not finite and repairs them to zero.
    void Validate(FieldIssues& issues);

protected:
    void FillShape(ColliderGeometry& g, Vec3 worldScale) const override;

private:
    Vec3 size_ = Vec3::One();
};

} // namespace Platform
