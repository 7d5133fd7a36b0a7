/*
 * Runs a countdown for each dead entity that has both a resurrector and health. Registration
 * installs the comeback callback, a start event or an already dead health sets isResurrecting, and
 * OnUpdate counts down and invokes the callback. The callback moves the entity and raises
 * OnResurrect, leaving the actual revival to that event's handler.
 */
#include "game/combat/ResurrectorSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/HealthComponent.h"

namespace Tavrilo {

void ResurrectorSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResurrectorSystem::OnSpawnedEntity>(this);
    gameEvent->OnStartResurrecting.Attach<&ResurrectorSystem::OnStartResurrecting>(this);
}

void ResurrectorSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    ResurrectorComponent* resurrector = Kelbrin::ResetSpawned<ResurrectorComponent>(entity);
    HealthComponent* health = entity.GetComponent<HealthComponent>();
    if (resurrector == nullptr || health == nullptr) {
        return;
    }
    Kelbrin::GameEvent* bus = gameEvent;
    resurrector->onResurrected.Add(this, [bus, resurrector, health] {
        // The entity may have been revived another way during the countdown; it is then neither
        // moved nor resurrected again.
        if (!health->isDead) {
            return;
        }
        // Moved before the event, so whatever the resurrection places at the entity uses the
        // comeback point.
        if (const Platform::SceneObject* point = resurrector->resurrectPos.Get()) {
            resurrector->owner->gameObject->SetPositionAndRotation(point->Position(), point->Rotation());
        }
        bus->OnResurrect.Raise(*health);
    });
    // The health registers first (it comes earlier in the roster); dead by now, it was stored dead.
    if (health->isDead) {
        OnStartResurrecting(*resurrector);
    }
}

void ResurrectorSystem::OnStartResurrecting(ResurrectorComponent& resurrector) {
    resurrector.isResurrecting = true;
}

void ResurrectorSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResurrectorComponentGroup>([deltaTime](ResurrectorComponentGroup& group) {
        ResurrectorComponent& resurrector = *group.data1;
        if (!resurrector.isResurrecting || resurrector.cooldown < 0.0f) {
            return;
        }
        resurrector.cooldown -= deltaTime;
        // Fires only below zero: with 1 second and steps of 0.5, the second update reaches 0 and
        // the third, at -0.5, brings the entity back.
        if (resurrector.cooldown < 0.0f) {
            // Flag and timer are rearmed before the callback, so a new death raised from inside it
            // starts a full cool-down that nothing here overwrites.
            resurrector.isResurrecting = false;
            resurrector.cooldown = resurrector.cooldownDuration;
            resurrector.onResurrected.Invoke();
        }
    });
}

} // namespace Tavrilo
