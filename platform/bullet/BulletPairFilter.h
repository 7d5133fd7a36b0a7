// Decides in the broadphase which collision objects may form a pair: at least one side moves with a body,
// both sides' layers meet in the layer matrix, and a body without solid colliders meets nothing.
#pragma once

#include <array>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"

namespace Platform::BulletBackend {

class BulletPairFilter final : public btOverlapFilterCallback {
public:
    BulletPairFilter();

    void SetMasks(const std::array<LayerMask, LAYER_COUNT>& masks) { masks_ = masks; }
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    struct Side {
        int layer = 0;
        bool movesWithBody = false;
        bool meetsNothing = false;
    };
    static Side SideOf(const btBroadphaseProxy* proxy);

    std::array<LayerMask, LAYER_COUNT> masks_;
};

} // namespace Platform::BulletBackend
