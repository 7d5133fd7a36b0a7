// Base of the collider behaviours (box, sphere, capsule, mesh). A collider takes part in the physics
// world while its object is active in the hierarchy and the collider is enabled. It moves with the
// nearest PhysicsBody on its object or an ancestor (solid colliders of one body form one compound);
// without one it is static geometry. Its size follows its object's world scale.
#pragma once

#include <cstdint>

#include "platform/physics/ColliderGeometry.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class PhysicsBody;
class PhysicsWorld;

class Collider : public Behaviour {
public:
    ~Collider() override;

    virtual ColliderShape Shape() const = 0;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    // Offset of the shape's centre in the object's local frame (scaled with the object).
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    // Switching a collider off removes it from the world at once; see PhysicsWorld for the callbacks.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    // Active in the hierarchy and enabled: what the world requires for taking part.
    bool IsInWorld() const { return IsActiveAndEnabled(); }

    // The shape in world units, placed at the object's current world pose.
    ColliderGeometry WorldGeometry() const;
    // World axis-aligned bounds, and the point of them closest to p.
    Bounds GetBounds() const { return WorldGeometry().WorldBounds(); }
    Vec3 ClosestPointOnBounds(Vec3 p) const { return GetBounds().ClosestPoint(p); }
    // The exact closest point of the shape to p (p itself inside); concave meshes use their bounds.
    Vec3 ClosestPoint(Vec3 p) const { return WorldGeometry().ClosestPoint(p); }
    // The nearest active PhysicsBody on this object or an ancestor, or null for static geometry.
    PhysicsBody* AttachedBody() const;

    // Counts changes of the shape's own parameters (not of the object's pose); the backend reads it.
    std::uint64_t ShapeVersion() const { return shapeVersion_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fills the shape-specific fields of g for an object of the given world scale.
    virtual void FillShape(ColliderGeometry& g, Vec3 worldScale) const = 0;
    // Counts the change and tells the world the collider is registered with.
    void MarkShapeChanged();
    template <class V> void VisitCommon(V& v) {
        v("center", center_);
        v("isTrigger", isTrigger_);
    }

private:
    Vec3 center_;
    bool isTrigger_ = false;
    std::uint64_t shapeVersion_ = 0;
    // The world this collider registered with in OnEnable, until OnDisable.
    PhysicsWorld* world_ = nullptr;
};

// Magnitudes of a scale, each clamped to MIN_COLLIDER_SCALE.
Vec3 ColliderScale(Vec3 worldScale);

} // namespace Platform
