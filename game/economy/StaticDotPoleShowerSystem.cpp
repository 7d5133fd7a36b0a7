/*
 * Turns a trigger zone into a label that comes and goes with the player. Registering the entity
 * resets the zone, hooks its enter and exit callbacks and sets its collider to match isActive; a
 * player entering then raises a spawn request, and the same player leaving raises the removal. Bus
 * requests to show or hide go through the same two handlers as the trigger callbacks.
 * currentDotPole ties it together: it names the label to remove and blocks a second one while it
 * is set.
 */
#include "game/economy/StaticDotPoleShowerSystem.h"

#include "framework/event/GameEvent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/economy/StaticDotPoleData.h"
#include "game/player/PlayerComponent.h"

namespace Tavrilo {

namespace {

void SetZoneEnabled(const StaticDotPoleShowerComponent& shower, bool enabled) {
    const ColliderTriggerProxy* proxy = shower.colliderProxy.Get();
    if (proxy != nullptr && proxy->Collider() != nullptr) {
        proxy->Collider()->SetEnabled(enabled);
    }
}

// Null covers both a collider that resolves to no entity and an entity without a PlayerComponent,
// so callers need one test.
const PlayerComponent* PlayerOf(const Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    return EntityComponentProxyUtility::TryGetEntityComponent(other, ec)
               ? ec->owner->GetComponent<PlayerComponent>()
               : nullptr;
}

} // namespace

void StaticDotPoleShowerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&StaticDotPoleShowerSystem::OnSpawnedEntity>(this);
    gameEvent->OnActivateStaticDotPoleShower
        .Attach<&StaticDotPoleShowerSystem::OnActivateStaticDotPoleShower>(this);
    gameEvent->OnDeactivateStaticDotPoleShower
        .Attach<&StaticDotPoleShowerSystem::OnDeactivateStaticDotPoleShower>(this);
    gameEvent->OnStaticDotPoleShowerShow.Attach<&StaticDotPoleShowerSystem::OnStaticDotPoleShowerShow>(this);
    gameEvent->OnStaticDotPoleShowerHide.Attach<&StaticDotPoleShowerSystem::OnStaticDotPoleShowerHide>(this);
}

void StaticDotPoleShowerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    StaticDotPoleShowerComponent* shower = entity.GetComponent<StaticDotPoleShowerComponent>();
    if (shower == nullptr) {
        return;
    }
    shower->ResetRuntimeData();
    if (ColliderTriggerProxy* proxy = shower->colliderProxy.Get()) {
        // Clearing first keeps an entity that is registered again from collecting a second pair of
        // callbacks.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent.Add(
            this, [this, shower](Platform::Collider& other) { OnEnter(*shower, other); });
        proxy->OnTriggerExitEvent.Add(this,
                                      [this, shower](Platform::Collider& other) { OnExit(*shower, other); });
    }
    SetZoneEnabled(*shower, shower->isActive);
}

void StaticDotPoleShowerSystem::OnActivateStaticDotPoleShower(StaticDotPoleShowerComponent& shower) {
    // Written as well as isActive because ResetRuntimeData copies it back, so the activation
    // outlives a later reset.
    shower.isInitiallyActive = true;
    shower.isActive = true;
    SetZoneEnabled(shower, true);
}

void StaticDotPoleShowerSystem::OnDeactivateStaticDotPoleShower(StaticDotPoleShowerComponent& shower) {
    shower.isActive = false;
    SetZoneEnabled(shower, false);
}

void StaticDotPoleShowerSystem::OnStaticDotPoleShowerShow(StaticDotPoleShowerComponent& shower) {
    // An inactive zone refuses direct requests too, and a repeated request leaves the current
    // label alone.
    if (!shower.isActive || shower.currentDotPole) {
        return;
    }
    StaticDotPoleData data(shower.showPos.Get(), shower.icon.Get(), shower.text);
    // The spawn can return null, for instance with no label canvas; the handle then stays empty
    // and a later request tries again.
    shower.currentDotPole = gameEvent->OnSpawnStaticDotPole.Raise(data);
}

void StaticDotPoleShowerSystem::OnStaticDotPoleShowerHide(StaticDotPoleShowerComponent& shower) {
    if (StaticDotPoleComponent* label = shower.currentDotPole.Get()) {
        gameEvent->OnRemoveStaticDotPole.Raise(*label);
    }
    // Cleared at once, though the label may still be playing its hide animation, so a new show
    // need not wait for it.
    shower.currentDotPole = nullptr;
}

void StaticDotPoleShowerSystem::OnEnter(StaticDotPoleShowerComponent& shower, Platform::Collider& other) {
    if (const PlayerComponent* player = PlayerOf(other)) {
        shower.currentPlayer = player;
        OnStaticDotPoleShowerShow(shower);
    }
}

void StaticDotPoleShowerSystem::OnExit(StaticDotPoleShowerComponent& shower, Platform::Collider& other) {
    const PlayerComponent* player = PlayerOf(other);
    // The null test matters: with nobody in the zone currentPlayer is null, and a non-player
    // collider leaving would otherwise match it, null against null.
    if (player != nullptr && player == shower.currentPlayer) {
        OnStaticDotPoleShowerHide(shower);
        shower.currentPlayer = nullptr;
    }
}

} // namespace Tavrilo
