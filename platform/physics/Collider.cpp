/*
 * Connects a collider to the physics world and works out its shape in world units. OnEnable looks
 * up the world and registers; until OnDisable, the setters pass changes on through world_. World
 * geometry is computed afresh on each call, with the shape-specific part left to FillShape.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Vec3 ColliderScale(Vec3 worldScale) {
    // The sign is dropped as well: (-2, 0, 1) becomes (2, 0.001, 1).
    return {std::max(std::abs(worldScale.x), MIN_COLLIDER_SCALE),
            std::max(std::abs(worldScale.y), MIN_COLLIDER_SCALE),
            std::max(std::abs(worldScale.z), MIN_COLLIDER_SCALE)};
}

Collider::~Collider() {
    // Destroyed while still registered, the collider must leave now, or the world could go on
    // using a dead object.
    if (world_ != nullptr) {
        world_->RemoveCollider(*this);
    }
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger_ != isTrigger) {
        isTrigger_ = isTrigger;
        MarkShapeChanged();
    }
}

void Collider::SetCenter(Vec3 center) {
    if (!(center_ == center)) {
        center_ = center;
        MarkShapeChanged();
    }
}

void Collider::MarkShapeChanged() {
    // Counted even without a world, so changes made while unregistered still show in ShapeVersion.
    ++shapeVersion_;
    if (world_ != nullptr) {
        world_->ColliderShapeChanged(*this);
    }
}

void Collider::SetEnabled(bool isEnabled) {
    if (enabled == isEnabled) {
        return;
    }
    // Stored before the call, so the world already reads the new state when it is notified.
    enabled = isEnabled;
    if (world_ != nullptr) {
        world_->ColliderEnabledChanged(*this);
    }
}

ColliderGeometry Collider::WorldGeometry() const {
    const SceneObject& object = GetSceneObject();
    const Vec3 scale = ColliderScale(object.LossyScale());
    ColliderGeometry g;
    g.shape = Shape();
    g.rotation = object.Rotation();
    // The centre offset is scaled before it is rotated, because the scale applies along the
    // object's local axes.
    g.position = object.Position() + g.rotation * Vec3::Scale(scale, center_);
    FillShape(g, scale);
    return g;
}

PhysicsBody* Collider::AttachedBody() const {
    // The search starts at the collider's own object, so its own active body wins over an
    // ancestor's; an inactive one is passed over and the search goes on upwards.
    for (const SceneObject* o = &GetSceneObject(); o != nullptr; o = o->Parent()) {
        if (PhysicsBody* body = o->GetBehaviour<PhysicsBody>();
            body != nullptr && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    world_ = PhysicsWorld::Of(GetSceneObject());
    if (world_ != nullptr) {
        world_->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (world_ != nullptr) {
        // Uses the world stored in OnEnable rather than looking it up again, so the collider
        // leaves the same world it joined.
        world_->RemoveCollider(*this);
        world_ = nullptr;
    }
}

} // namespace Platform
