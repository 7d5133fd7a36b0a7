/*
 * Turns trigger touches into requests for particle effects. Registration resets an applier, hooks
 * its trigger proxy and applies its starting state; the activate and deactivate events later flip
 * the isActive flag and the trigger collider together. A touch during the active state is resolved
 * to an entity and, if that entity is an effect target, passed on through OnSpawnPFXOnTarget,
 * whose handler does the spawning.
 */
#include "game/combat/PFXApplierSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/PFXTargetComponent.h"
#include "game/common/EntityComponentProxyUtility.h"

namespace Tavrilo {

namespace {

// Does nothing when the applier has no proxy or the proxy has no collider, so the flag can still
// change on such an applier.
void SetColliderEnabled(const PFXApplierComponent& applier, bool enabled) {
    if (const ColliderTriggerProxy* proxy = applier.colliderProxy.Get();
        proxy != nullptr && proxy->Collider() != nullptr) {
        proxy->Collider()->SetEnabled(enabled);
    }
}

} // namespace

void PFXApplierSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PFXApplierSystem::OnSpawnedEntity>(this);
    gameEvent->OnActivatePFXApplier.Attach<&PFXApplierSystem::OnActivatePFXApplier>(this);
    gameEvent->OnDeactivatePFXApplier.Attach<&PFXApplierSystem::OnDeactivatePFXApplier>(this);
}

void PFXApplierSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    PFXApplierComponent* applier = Kelbrin::ResetSpawned<PFXApplierComponent>(entity);
    if (applier == nullptr) {
        return;
    }
    if (ColliderTriggerProxy* proxy = applier->colliderProxy.Get()) {
        // An entity can register more than once; without clearing, each registration would leave
        // another handler behind and one touch would raise several batches.
        proxy->ClearEvents();
        // The callback outlives this call, so it holds a handle and looks the component up at each
        // touch; an empty handle makes the touch a no-op.
        const Platform::Handle<PFXApplierComponent> handle(applier);
        proxy->OnTriggerEnterEvent.Add(this, [this, handle](Platform::Collider& other) {
            if (PFXApplierComponent* a = handle.Get()) {
                OnTriggerEnter(*a, other);
            }
        });
    }
    // Both branches write back the flag's own value; the point is to bring the collider in line
    // with it after the reset.
    if (applier->isActive) {
        OnActivatePFXApplier(*applier);
    } else {
        OnDeactivatePFXApplier(*applier);
    }
}

void PFXApplierSystem::OnActivatePFXApplier(PFXApplierComponent& applier) {
    applier.isActive = true;
    SetColliderEnabled(applier, true);
}

void PFXApplierSystem::OnDeactivatePFXApplier(PFXApplierComponent& applier) {
    applier.isActive = false;
    SetColliderEnabled(applier, false);
}

void PFXApplierSystem::OnTriggerEnter(PFXApplierComponent& applier, Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    // The entity lookup comes last, so ec is read only after it has succeeded.
    if (!applier.isActive || applier.pfxPrefab.Get() == nullptr ||
        !EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        return;
    }
    if (PFXTargetComponent* target = ec->owner->GetComponent<PFXTargetComponent>()) {
        PFXTargetSpawnParamaters parameters{applier.pfxPrefab.Get(), applier.spawnCountMax};
        gameEvent->OnSpawnPFXOnTarget.Raise(*target, parameters);
    }
}

} // namespace Tavrilo
