// The swing's trigger handlers: tracking swingable entities in the swing area, and the rope's hits (damage,
// knockback, vibration, hit effect, hand-over to the grab). They run from the physics step's callbacks.
#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/haptics/HapticsType.h"
#include "game/combat/EnemyComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/HVAttackUtility.h"
#include "game/economy/ResObjComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "game/swing/SwingMath.h"
#include "game/swing/SwingSystem.h"

namespace Tavrilo {

namespace {

// Compares the resolved pointer rather than the handle, so an entry whose target has gone resolves
// to null and can't match.
bool IsTracked(const SwingComponent& swing, const Kelbrin::EntityComponent& ec) {
    return std::any_of(swing.entitiesInsideSwingArea.begin(), swing.entitiesInsideSwingArea.end(),
                       [&ec](const Platform::Handle<Kelbrin::EntityComponent>& h) { return h.Get() == &ec; });
}

} // namespace

// Two separate routes lead to yes. With an active grab, a grabbable passes even without health;
// otherwise the entity needs health plus one of the three target kinds, so health alone is
// refused.
bool SwingSystem::IsValidEntity(const SwingComponent& swing, const Kelbrin::Entity& entity) {
    const SwingGrabComponent* grab = swing.owner->GetComponent<SwingGrabComponent>();
    if (grab != nullptr && grab->isActive && entity.HasComponent<GrabbableComponent>()) {
        return true;
    }
    return entity.HasComponent<HealthComponent>() &&
           (entity.HasComponent<ResObjComponent>() || entity.HasComponent<EnemyComponent>() ||
            entity.HasComponent<EnemySpawnerComponent>());
}

// Changes the list as well as counting it, so iterators or indexes into entitiesInsideSwingArea
// don't survive the call. An entry exactly at maxDistance is kept.
int SwingSystem::ValidCount(SwingComponent& swing) {
    const Platform::Vec3 ownerPosition = swing.owner->gameObject->Position();
    const float maxDistance =
        swing.swingRadius *
        static_cast<float>(SwingComponent::REMOVE_ENTITY_INSIDE_SWING_AREA_RADIUS_MULTIPLIER);
    auto& tracked = swing.entitiesInsideSwingArea;
    // Walking from the back means an erase shifts entries that have already been checked. Three
    // entries are visited as 2, 1, 0; because the test runs before the decrement takes effect in
    // the body, an empty list skips the loop without the unsigned index wrapping into it.
    for (std::size_t i = tracked.size(); i-- > 0;) {
        const Kelbrin::EntityComponent* ec = tracked[i].Get();
        // The pointer tests must stay in front: the scene object is reached through an entry that
        // may be null.
        const bool keep =
            ec != nullptr && ec->owner != nullptr && ec->GetSceneObject().ActiveInHierarchy() &&
            Platform::Vec3::Distance(ec->GetSceneObject().Position(), ownerPosition) <= maxDistance;
        if (!keep) {
            tracked.erase(tracked.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return static_cast<int>(tracked.size());
}

void SwingSystem::OnAreaEnter(SwingComponent& swing, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    // The order matters, since ec may be dereferenced once the lookup has succeeded. The IsTracked
    // test keeps an entity from being listed twice, which lets OnAreaExit erase a single entry.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec) || IsTracked(swing, *ec) ||
        !IsValidEntity(swing, *ec->owner)) {
        return;
    }
    swing.entitiesInsideSwingArea.emplace_back(ec);
}

void SwingSystem::OnAreaExit(SwingComponent& swing, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        return;
    }
    auto& tracked = swing.entitiesInsideSwingArea;
    const auto found =
        std::find(tracked.begin(), tracked.end(), Platform::Handle<Kelbrin::EntityComponent>(ec));
    if (found != tracked.end()) {
        tracked.erase(found);
    }
}

// Accepts hits while Swinging and while Releasing, so the weight still does damage on its way out.
void SwingSystem::OnRopeHit(SwingComponent& swing, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    if (!swing.isActive || swing.currentSwingState == SwingComponent::SwingState::None ||
        !EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        return;
    }
    if (HealthComponent* health = ec->owner->GetComponent<HealthComponent>()) {
        // Kept because the damage event may leave health untouched. The effect appears on a real
        // loss: 50 to 42 shows it, 50 to 50 doesn't.
        const std::int32_t healthBefore = health->currentHealth;
        const std::int32_t damage = swing.currentAttackPower +
                                    HVAttackUtility::GetExtraAttack(swing.currentHVAttacks, health->hvTypes);
        ApplyDamage(swing, *health, damage);
        const Platform::SceneObject* modelParent = swing.swingModelParent.Get();
        if (health->currentHealth < healthBefore && modelParent != nullptr) {
            SpawnHitVFX(swing, other.ClosestPointOnBounds(modelParent->Position()));
        }
    }
    // Outside the health branch on purpose of reach: an entity without health must get here too,
    // or it could not be handed over.
    swing.OnRopeTriggerEntered.Invoke(*ec);
}

// Narrower than OnRopeHit: it requires Swinging, so contact during the release is ignored, and it
// passes the entity on without damage.
void SwingSystem::OnCharacterTriggerHit(SwingComponent& swing, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    if (swing.isActive && swing.currentSwingState == SwingComponent::SwingState::Swinging &&
        EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        swing.OnRopeTriggerEntered.Invoke(*ec);
    }
}

// Both positions are read before the damage event, so a handler that moves either entity doesn't
// alter the knockback direction.
void SwingSystem::ApplyDamage(SwingComponent& swing, HealthComponent& health, std::int32_t damage) {
    const Platform::Vec3 target = health.owner->gameObject->Position();
    const Platform::Vec3 source = swing.owner->gameObject->Position();
    gameEvent->OnCheckImmunityThenApplyDamage.Raise(health, damage);
    gameEvent->OnApplyForceToHealth.Raise(health, KnockbackVector(target, source, swing.swingKnockbackForce));
    gameEvent->onVibrate.Raise(Kelbrin::HapticsType::Light);
}

void SwingSystem::SpawnHitVFX(SwingComponent& swing, Platform::Vec3 point) {
    Kelbrin::EntityComponent* prefab = swing.hitVFXPrefab.Get();
    if (prefab == nullptr) {
        return;
    }
    Kelbrin::Entity* effect = gameEvent->OnSpawnEntityFromPool.Raise(prefab);
    if (effect == nullptr) {
        return;
    }
    // Placed before OnSpawnedEntity is raised, so its handlers find the effect at the hit point.
    effect->gameObject->SetPosition(point);
    gameEvent->OnSpawnedEntity.Raise(*effect);
    swing.OnSpawnedHitVFX.Invoke(point);
}

} // namespace Tavrilo
