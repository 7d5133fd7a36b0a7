// GravityApplierComponent: pulls its body down at chosen points every physics step (off-centre points
// also turn the body), and the group its system iterates.
#pragma once

#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class GravityApplierComponent final : public Kelbrin::ComponentOf<GravityApplierComponent> {
    KELBRIN_COMPONENT(GravityApplierComponent)

public:
    // Properties
    // Where the pull applies, in order.
    std::vector<Platform::Handle<Platform::SceneObject>> points;
    // Units per second squared per point, times the step (so about 250 to 500 to be felt).
    float gravityForce = 5.0f;
    // The owner's own body when unset at reset.
    Platform::Handle<Platform::PhysicsBody> rb;

    // Runtime Data
    float gravityForceIncrement = 0.0f;

    template <class V> void Visit(V& v) {
        v("points", points);
        v("gravityForce", gravityForce);
        v("rb", rb);
    }

    float CurrentGravityForce() const { return gravityForce + gravityForceIncrement; }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        if (!rb && owner != nullptr) {
            rb = owner->gameObject->GetBehaviour<Platform::PhysicsBody>();
        }
        gravityForceIncrement = 0.0f;
    }
};

class GravityApplierComponentGroup final
    : public Kelbrin::ComponentGroup<GravityApplierComponentGroup, GravityApplierComponent> {
    KELBRIN_GROUP(GravityApplierComponentGroup)
};

} // namespace Tavrilo
