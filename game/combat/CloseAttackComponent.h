// CloseAttackComponent: the player's hand-weapon strike at what stands inside the close-attack trigger.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/combat/HealthComponent.h"
#include "game/common/AnimationEventBroadcaster.h"
#include "game/common/ColliderTriggerProxy.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class CloseAttackComponent final : public Kelbrin::ComponentOf<CloseAttackComponent> {
    KELBRIN_COMPONENT(CloseAttackComponent)

public:
    // Targets whose nearest collider point lies farther than this from the player are dropped.
    static constexpr float MAX_ATTACK_RADIUS = 3.0f;
    static constexpr std::string_view ANIMATION_EVENT_ATTACK = "attack";

    // Properties
    // Attack power of the current weapon (the weapon swapper overwrites it).
    std::int32_t baseAttackPower = 10;
    // Length of the knockback vector.
    float swingKnockbackForce = 100.0f;

    // Properties: External Components
    // The close-attack trigger.
    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // The player model's animation events (the skin swapper re-points it).
    Platform::Handle<AnimationEventBroadcaster> animationEvent;
    // Template of the hit effect.
    Platform::TemplateRef<Kelbrin::EntityComponent> hitVFXPrefab;
    // The weapon's striking point; may be none (no hit effect).
    Platform::Handle<Platform::SceneObject> hitVFXPos;

    // Runtime
    // Bonus from the close-attack upgrade.
    std::int32_t upgradedAttackPower = 0;
    // Valid targets inside the trigger.
    std::vector<Platform::Handle<HealthComponent>> entitiesInCollider;
    // Filled by set-up.
    Platform::CallbackList<> OnEntitiesInColliderAboveZero;
    Platform::CallbackList<> OnEntitiesInColliderIsZero;

    std::int32_t CurrentAttackPower() const { return baseAttackPower + upgradedAttackPower; }

    template <class V> void Visit(V& v) {
        v("baseAttackPower", baseAttackPower);
        v("swingKnockbackForce", swingKnockbackForce);
        v("colliderProxy", colliderProxy);
        v("animationEvent", animationEvent);
        v("hitVFXPrefab", hitVFXPrefab);
        v("hitVFXPos", hitVFXPos);
    }
    // Reports a negative attack power or knockback.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(baseAttackPower, 10, "baseAttackPower", issues);
        Platform::RequireNotNegative(swingKnockbackForce, 100.0f, "swingKnockbackForce", issues);
    }

    void ResetRuntimeData() {
        upgradedAttackPower = 0;
        entitiesInCollider.clear();
        OnEntitiesInColliderAboveZero.Clear();
        OnEntitiesInColliderIsZero.Clear();
    }
};

class CloseAttackComponentGroup final
    : public Kelbrin::ComponentGroup<CloseAttackComponentGroup, CloseAttackComponent> {
    KELBRIN_GROUP(CloseAttackComponentGroup)
};

} // namespace Tavrilo
