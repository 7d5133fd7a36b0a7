/*
 * Recovers each side of a candidate pair from its broadphase proxy, through the collision object's
 * user index and pointer, then weighs the two sides against each other and the layer masks.
 */
#include "platform/bullet/BulletPairFilter.h"

#include "platform/bullet/BulletBody.h"
#include "platform/bullet/BulletCollider.h"
#include "platform/scene/SceneObject.h"

namespace Platform::BulletBackend {

BulletPairFilter::BulletPairFilter() {
    masks_.fill(ALL_LAYERS);
}

BulletPairFilter::Side BulletPairFilter::SideOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Side side;
    if (object->getUserIndex() == USER_BODY) {
        const auto* body = static_cast<const BulletBody*>(object->getUserPointer());
        side.layer = body->Body().GetSceneObject().layer;
        side.movesWithBody = true;
        side.meetsNothing = body->Solids().empty();
    } else {
        const auto* collider = static_cast<const BulletCollider*>(object->getUserPointer());
        side.layer = collider->layer;
        side.movesWithBody = collider->body != nullptr;
    }
    return side;
}

bool BulletPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Side a = SideOf(proxy0);
    const Side b = SideOf(proxy1);
    if (a.meetsNothing || b.meetsNothing || (!a.movesWithBody && !b.movesWithBody)) {
        return false;
    }
    // Comes before the mask lookup, where such a layer would index past the array or shift out of
    // range; its side pairs with nothing.
    if (a.layer < 0 || a.layer >= LAYER_COUNT || b.layer < 0 || b.layer >= LAYER_COUNT) {
        return false;
    }
    // Reads a's row alone, so both orders of a pair agree if the matrix is symmetric: layers 2 and
    // 5 test bit 5 of masks_[2].
    return (masks_[static_cast<std::size_t>(a.layer)] & (1u << b.layer)) != 0;
}

} // namespace Platform::BulletBackend
