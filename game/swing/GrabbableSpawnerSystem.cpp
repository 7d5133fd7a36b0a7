// Per frame, for each spawner: the refill cool-down runs only while a point is vacant and the player is
// outside the regenerate trigger, and a refill fills the first vacant point; then every point whose
// grabbable has been carried farther than REMOVE_GRABBABLE_AT_DISTANCE from the spawner is vacant again
// (the grabbable stays in play).
#include "game/swing/GrabbableSpawnerSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/PoolSpawning.h"
#include "game/player/PlayerComponent.h"
#include "platform/Services.h"
#include "platform/time/Random.h"

namespace Tavrilo {

namespace {

using UpdateEvent = Kelbrin::EventInvokerSystem::UpdateEvent;

// Whether the collider belongs to the player's entity.
bool IsPlayer(const Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    // The owner is read only after the lookup succeeded, so a collider without an entity simply
    // counts as not the player.
    return EntityComponentProxyUtility::TryGetEntityComponent(other, ec) &&
           ec->owner->HasComponent<PlayerComponent>();
}

} // namespace

void GrabbableSpawnerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&GrabbableSpawnerSystem::OnSpawnedEntity>(this);
    gameEvent->OnRemovedEntity.Attach<&GrabbableSpawnerSystem::OnRemovedEntity>(this);
}

// Searches in child order of the spawn point parent, so earlier points are refilled first. The
// pointer goes into spawnPoints and holds only while that vector is not resized.
GrabbableSpawnerComponent::SpawnPos* GrabbableSpawnerSystem::VacantPoint(GrabbableSpawnerComponent& spawner) {
    for (GrabbableSpawnerComponent::SpawnPos& point : spawner.spawnPoints) {
        if (!point.Grabbable) {
            return &point;
        }
    }
    return nullptr;
}

void GrabbableSpawnerSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<GrabbableSpawnerComponentGroup>(
        [this, deltaTime](GrabbableSpawnerComponentGroup& group) {
            GrabbableSpawnerComponent& spawner = *group.data1;
            // The cool-down pauses rather than restarts: with 1.2 seconds left when the player
            // enters, 1.2 are still left when the player leaves.
            if (!spawner.isPlayerInRegenerateCollider && VacantPoint(spawner) != nullptr) {
                spawner.spawnCooldown -= deltaTime;
                // Refill restarts the cool-down only when it spawns something. After a refill that
                // gave up, the value stays at or below zero and the next eligible frame tries
                // again.
                if (spawner.spawnCooldown <= 0.0f) {
                    Refill(spawner);
                }
            }
            const Platform::Vec3 home = group.entity->gameObject->Position();
            for (GrabbableSpawnerComponent::SpawnPos& point : spawner.spawnPoints) {
                const GrabbableComponent* grabbable = point.Grabbable.Get();
                // Exactly 25 units away still occupies the point. As this check follows the
                // refill, a point vacated here is refilled in a later frame at the earliest.
                if (grabbable != nullptr && grabbable->owner != nullptr &&
                    Platform::Vec3::Distance(grabbable->owner->gameObject->Position(), home) >
                        GrabbableSpawnerComponent::REMOVE_GRABBABLE_AT_DISTANCE) {
                    point.Grabbable = nullptr;
                }
            }
        });
}

void GrabbableSpawnerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // The reset has to come first: it builds spawnPoints, which the loop below counts and Refill
    // searches.
    GrabbableSpawnerComponent* spawner = Kelbrin::ResetSpawned<GrabbableSpawnerComponent>(entity);
    if (spawner == nullptr) {
        return;
    }
    WatchRegenerateTrigger(*spawner);
    if (spawner->isSpawnedFromStart) {
        // Each call fills the first vacant point, so one call per point can fill them all.
        // Counting calls instead of looping until no point is vacant also ends when Refill gives
        // up, for example with no item types.
        for (std::size_t i = 0; i < spawner->spawnPoints.size(); ++i) {
            Refill(*spawner);
        }
    }
}

// Frees the point of a grabbable that leaves play by any route, such as breaking, so that the
// spawner can refill it.
void GrabbableSpawnerSystem::OnRemovedEntity(Kelbrin::Entity& entity) {
    const GrabbableComponent* grabbable = entity.GetComponent<GrabbableComponent>();
    if (grabbable == nullptr) {
        return;
    }
    entityManager->ForeachIf<GrabbableSpawnerComponentGroup>(
        [grabbable](GrabbableSpawnerComponentGroup& group) {
            for (GrabbableSpawnerComponent::SpawnPos& point : group.data1->spawnPoints) {
                if (point.Grabbable.Get() == grabbable) {
                    point.Grabbable = nullptr;
                    // Refill puts a grabbable in one point, so the search is over at the first
                    // match.
                    return false;
                }
            }
            return true;
        });
}

void GrabbableSpawnerSystem::WatchRegenerateTrigger(GrabbableSpawnerComponent& spawner) {
    ColliderTriggerProxy* trigger = spawner.regenerateCollider.Get();
    if (trigger == nullptr) {
        return;
    }
    // Registering the same spawner again would otherwise add a second pair of handlers. This also
    // drops handlers that others put on the trigger.
    trigger->ClearEvents();
    // The handlers capture a handle instead of the reference, as the trigger may still fire after
    // the spawner is gone.
    const Platform::Handle<GrabbableSpawnerComponent> handle(&spawner);
    trigger->OnTriggerEnterEvent.Add(this, [handle](Platform::Collider& other) {
        if (GrabbableSpawnerComponent* s = handle.Get(); s != nullptr && IsPlayer(other)) {
            s->isPlayerInRegenerateCollider = true;
        }
    });
    trigger->OnTriggerExitEvent.Add(this, [handle](Platform::Collider& other) {
        if (GrabbableSpawnerComponent* s = handle.Get(); s != nullptr && IsPlayer(other)) {
            s->isPlayerInRegenerateCollider = false;
        }
    });
}

void GrabbableSpawnerSystem::Refill(GrabbableSpawnerComponent& spawner) {
    GrabbableSpawnerComponent::SpawnPos* vacant = VacantPoint(spawner);
    if (vacant == nullptr || spawner.itemTypes.empty()) {
        return;
    }
    Platform::SceneObject* point = vacant->Point.Get();
    if (point == nullptr) {
        return;
    }
    const int count = static_cast<int>(spawner.itemTypes.size());
    // Without a random service the first kind is taken every time.
    const int pick = services->random != nullptr ? services->random->Next(count) : 0;
    const GrabbableItem* kind = spawner.itemTypes[static_cast<std::size_t>(pick)].Get();
    if (kind == nullptr) {
        return;
    }
    // The callback marks the point as occupied and restarts the cool-down only if an entity is
    // really spawned. The entity is placed on the point while the point still has its earlier
    // scale; the growth starts afterwards.
    SpawnFromPool(*gameEvent, kind->Prefab(), [&](Kelbrin::Entity& entity) {
        vacant->Grabbable = entity.GetComponent<GrabbableComponent>();
        entity.gameObject->SetParent(point, true);
        entity.gameObject->SetPositionAndRotation(point->Position(), point->Rotation());
        spawner.spawnCooldown = spawner.spawnCooldownDuration;
    });
    StartGrowAnimation(spawner, *vacant);
}

// Scales the point, and with it the grabbable parented to it, along the curve. The update event
// gets three functions: one advances the time and scale, one tells whether time is left, and one
// finishes the growth.
void GrabbableSpawnerSystem::StartGrowAnimation(GrabbableSpawnerComponent& spawner,
                                                GrabbableSpawnerComponent::SpawnPos& spawnPos) {
    Platform::SceneObject& point = *spawnPos.Point.Get();
    const Platform::Curve curve = spawner.spawnAnimationCurve;
    const float duration = spawner.spawnAnimationDuration;
    // Applied at once, so the grabbable does not show at full size before the first update.
    point.SetLocalScale(Platform::Vec3::One() * curve.Evaluate(0.0f));
    // A simulated body under a point that grows from nothing would have its every move scaled up by the
    // growth; the grabbable rests on its point until the growth is over, unless the swing took it.
    const Platform::Handle<GrabbableComponent> grown = spawnPos.Grabbable;
    Platform::PhysicsBody* body = grown ? grown->rigidbody.Get() : nullptr;
    // A missing body counts as kinematic, so the finishing step leaves physics alone in that case.
    const bool wasKinematic = body == nullptr || body->IsKinematic();
    if (body != nullptr) {
        body->SetKinematic(true);
    }
    const Platform::Handle<Platform::SceneObject> handle(&point);
    // The functions outlive this call and must see the same time, hence a shared value rather than
    // a copy in each.
    auto elapsed = std::make_shared<float>(0.0f);
    gameEvent->OnUpdateInvoke.Raise(std::make_shared<UpdateEvent>(
        [handle, curve, duration, elapsed](float deltaTime) {
            *elapsed += deltaTime;
            if (Platform::SceneObject* scaled = handle.Get()) {
                // With a duration of 0.5, an elapsed time of 0.25 reads the curve at 0.5. The last
                // step can overshoot: 0.51 reads it at 1.02.
                scaled->SetLocalScale(Platform::Vec3::One() * curve.Evaluate(*elapsed / duration));
            }
        },
        [elapsed, duration] { return *elapsed < duration; },
        [handle, grown, wasKinematic] {
            Platform::SceneObject* scaled = handle.Get();
            if (scaled == nullptr) {
                return;
            }
            // Ends at exactly full scale, whatever the curve gave for the last step.
            scaled->SetLocalScale(Platform::Vec3::One());
            const GrabbableComponent* grabbable = grown.Get();
            Platform::PhysicsBody* held = grabbable != nullptr ? grabbable->rigidbody.Get() : nullptr;
            // Simulation resumes only if the body was simulated before and the grabbable still
            // hangs on this point. If it was taken meanwhile, its kinematic state belongs to
            // whoever took it.
            if (held != nullptr && !wasKinematic && grabbable->owner->gameObject->Parent() == scaled) {
                held->SetKinematic(false);
            }
        }));
}

} // namespace Tavrilo
