// ExplosionComponent: an explosion that damages and pushes away every health inside its trigger and sets its
// particle effect on the effect targets there. Authored in content and reset when its entity is registered;
// the group below is the one its system iterates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/PFXTargetComponent.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/swing/TargetType.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class ExplosionComponent final : public Kelbrin::ComponentOf<ExplosionComponent> {
    KELBRIN_COMPONENT(ExplosionComponent)

public:
    // Properties
    // Kinds of entity it affects.
    TargetType targetType = TargetType::Enemy | TargetType::Other;
    // Damage to each health inside, immune or not.
    std::int32_t attackPower = 20;
    // Length of the push vector.
    float knockbackForce = 100.0f;
    // Trigger state at registration.
    bool isInitiallyColliderEnabled = false;
    // The blast volume.
    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // Pooled effect shown at the explosion; may be none.
    Platform::TemplateRef<Kelbrin::EntityComponent> explosionVFXPrefab;
    // Pooled effect attached to the effect targets inside; may be none.
    Platform::TemplateRef<Kelbrin::EntityComponent> pfxPrefab;
    // Effect instances per target.
    std::int32_t spawnCountMax = 3;

    // Runtime
    // Healths inside, in order of entry (one entry per collider that entered).
    std::vector<Platform::Handle<HealthComponent>> currentHealthsInCollider;
    std::vector<Platform::Handle<PFXTargetComponent>> currentPFXTargetInCollider;

    template <class V> void Visit(V& v) {
        v("targetType", targetType);
        v("attackPower", attackPower);
        v("knockbackForce", knockbackForce);
        v("isInitiallyColliderEnabled", isInitiallyColliderEnabled);
        v("colliderProxy", colliderProxy);
        v("explosionVFXPrefab", explosionVFXPrefab);
        v("pfxPrefab", pfxPrefab);
        v("spawnCountMax", spawnCountMax);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        currentHealthsInCollider.clear();
        currentPFXTargetInCollider.clear();
    }
};

class ExplosionComponentGroup final
    : public Kelbrin::ComponentGroup<ExplosionComponentGroup, ExplosionComponent> {
    KELBRIN_GROUP(ExplosionComponentGroup)
};

} // namespace Tavrilo
