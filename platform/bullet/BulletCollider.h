// The backend record of one registered collider. A trigger, or a solid collider without a body, is its
// own Bullet collision object; a solid collider of a body is a part of that body's shape.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/BulletRest.h"
#include "platform/bullet/BulletShapeFactory.h"
#include "platform/physics/Collider.h"

namespace Platform::BulletBackend {

class BulletBody;

// Tags in btCollisionObject::getUserIndex telling what the user pointer holds.
inline constexpr int USER_COLLIDER = 1;
inline constexpr int USER_BODY = 2;

struct BulletCollider {
    Collider* collider = nullptr;
    // Registration order; orders pairs and so the dispatch.
    std::uint32_t serial = 0;
    // In the Bullet world (the collider is enabled and placed), as its own object or a body part.
    bool inWorld = false;
    // The body must be looked up again (bodies came or went, or the object moved in the hierarchy).
    bool needsAttach = true;
    BulletBody* body = nullptr;
    bool isTrigger = false;
    int layer = 0;
    // Set for own objects only; held in the record, so that records built together keep their engine
    // objects together.
    std::optional<btCollisionObject> object;
    std::unique_ptr<BuiltShape> shape;
    // As last built, and the pose of the shape in its body's frame.
    ColliderGeometry geometry;
    btTransform localInBody = btTransform::getIdentity();
    std::uint64_t syncedPose = 0;
    std::uint64_t syncedShape = 0;
    // The record's place in the world's list of colliders.
    std::uint32_t slot = 0;
    RestState rest;

    bool IsBodyPart() const { return body != nullptr && !isTrigger; }
};

} // namespace Platform::BulletBackend

namespace Platform::BulletBackend {

// The collider behind a collision object (and, for a body's compound shape, its child index), or null.
BulletCollider* ResolveCollider(const btCollisionObject& object, int childIndex);

} // namespace Platform::BulletBackend
