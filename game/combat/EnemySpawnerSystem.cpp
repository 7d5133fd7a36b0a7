// Per frame, for each spawner that is active and spawning: the initial delay runs down first (nothing else
// that frame); after it the spawn cool-down runs down, and a spawn happens when, tested in this order, the
// cool-down is out, fewer of its enemies than maxConcurrentEnemyCount are in play, a spawn point is free and
// the total allows one more. A spawn restarts the cool-down.
#include "game/combat/EnemySpawnerSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/PoolSpawning.h"
#include "game/player/PlayerComponent.h"
#include "platform/Services.h"
#include "platform/time/Random.h"

namespace Tavrilo {

using UpdateEvent = Kelbrin::EventInvokerSystem::UpdateEvent;

namespace {

// The entity is looked at only after the proxy lookup has succeeded, since ec stays null until
// then; a collider that belongs to no entity component is simply not the player.
bool IsPlayerCollider(const Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    return EntityComponentProxyUtility::TryGetEntityComponent(other, ec) &&
           ec->owner->HasComponent<PlayerComponent>();
}

// Activation restarts the totals and the initial delay; the enemies still in play no longer count.
void ActivateSpawner(EnemySpawnerComponent& spawner) {
    // isSpawning is left as it is: an idle spawner still waits for OnStartEnemySpawner, while one
    // that is already spawning carries on after a fresh initial delay.
    spawner.isActive = true;
    spawner.spawnInitialCooldown = spawner.spawnInitialCooldownDuration;
    spawner.spawnCooldown = 0.0f;
    spawner.spawnedCount = 0;
    // Only the handles go; the enemies themselves stay in the scene. With a limit of 5 and five
    // alive, five more can appear after a new activation.
    spawner.spawnedEnemies.clear();
}

} // namespace

void EnemySpawnerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&EnemySpawnerSystem::OnSpawnedEntity>(this);
    gameEvent->OnRemovedEntity.Attach<&EnemySpawnerSystem::OnRemovedEntity>(this);
    gameEvent->OnActivateEnemySpawner.Attach<&EnemySpawnerSystem::OnActivateEnemySpawner>(this);
    gameEvent->OnDeactivateEnemySpawner.Attach<&EnemySpawnerSystem::OnDeactivateEnemySpawner>(this);
    gameEvent->OnStartEnemySpawner.Attach<&EnemySpawnerSystem::OnStartEnemySpawner>(this);
}

// With weights 70 and 30, r from 0 to 69 gives the first entry and 70 to 99 the second. A weight
// of 0 adds nothing to the sum, so the loop cannot stop on that entry.
const EnemySpawnerComponent::SpawnProperties*
EnemySpawnerSystem::KindFor(const EnemySpawnerComponent& spawner, int r) {
    if (spawner.spawnProperties.empty()) {
        return nullptr;
    }
    int sum = 0;
    for (const EnemySpawnerComponent::SpawnProperties& kind : spawner.spawnProperties) {
        sum += kind.probability;
        if (sum > r) {
            return &kind;
        }
    }
    // Reached when r is not below the sum, as when every weight is 0 and Spawn passes 0.
    return &spawner.spawnProperties.front();
}

void EnemySpawnerSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<EnemySpawnerComponentGroup>([this, deltaTime](EnemySpawnerComponentGroup& group) {
        EnemySpawnerComponent& spawner = *group.data1;
        if (!spawner.isActive || !spawner.isSpawning) {
            return;
        }
        // The frame that takes the delay to zero or below returns as well. A delay of 1.0 at 0.4
        // per frame goes 0.6, 0.2, -0.2, and the fourth frame is the first that can spawn.
        if (spawner.spawnInitialCooldown > 0.0f) {
            spawner.spawnInitialCooldown -= deltaTime;
            return;
        }
        // The cool-down goes on falling below zero while the limit or the player blocks a spawn,
        // so the enemy comes in the first frame the block is gone. The time below zero is not
        // credited to the next wait.
        spawner.spawnCooldown -= deltaTime;
        if (spawner.spawnCooldown > 0.0f ||
            static_cast<int>(spawner.spawnedEnemies.size()) >= spawner.maxConcurrentEnemyCount) {
            return;
        }
        EnemySpawnerComponent::SpawnPos* point = FreeSpawnPoint(spawner);
        if (point != nullptr && CanSpawn(spawner)) {
            // Restarted before Spawn, whatever Spawn achieves: an attempt that yields no enemy
            // also costs a full wait instead of being repeated every frame, though it does not
            // count towards the total.
            spawner.spawnCooldown = spawner.spawnCooldownDuration;
            Spawn(spawner, *point);
        }
    });
}

// With a total of 10 the tenth enemy is allowed at a count of 9. At 10 the spawner stays in its
// spawning state but idles, and an activation that resets the count sets it going again without a
// new start.
bool EnemySpawnerSystem::CanSpawn(const EnemySpawnerComponent& spawner) const {
    return spawner.canSpawnIndefinitely || spawner.spawnedCount < spawner.maxEnemyToSpawn;
}

void EnemySpawnerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    EnemySpawnerComponent* spawner = Kelbrin::ResetSpawned<EnemySpawnerComponent>(entity);
    if (spawner == nullptr) {
        return;
    }
    // Listeners are added after the reset above, because ResetRuntimeData clears both callback
    // lists.
    WatchTriggers(*spawner);
    if (const Platform::Handle<HealthComponent> health(entity.GetComponent<HealthComponent>()); health) {
        Kelbrin::GameEvent* bus = gameEvent;
        // The bonus is copied here, so a later change of upgradedMaxHealth has no effect until the
        // entity is registered again.
        const std::int32_t bonus = spawner->upgradedMaxHealth;
        spawner->onStartedSpawning.Add(this, [bus, health, bonus] {
            if (HealthComponent* h = health.Get()) {
                bus->OnSetUpgradedHealth.Raise(*h, bonus);
            }
        });
        spawner->onSpawnedLastEnemy.Add(this, [bus, health] {
            if (HealthComponent* h = health.Get()) {
                bus->OnSetUpgradedHealth.Raise(*h, 0);
            }
        });
    }
    // Comes last because OnStartEnemySpawner invokes onStartedSpawning at once; before the
    // listeners were added, the health bonus would be missed.
    if (spawner->isAutoStart) {
        ActivateSpawner(*spawner);
        OnStartEnemySpawner(*spawner);
    }
}

void EnemySpawnerSystem::OnRemovedEntity(Kelbrin::Entity& entity) {
    const EnemyComponent* enemy = entity.GetComponent<EnemyComponent>();
    if (enemy == nullptr) {
        return;
    }
    // Taking the enemy out of its spawner's list frees a place under maxConcurrentEnemyCount. An
    // enemy dropped from the list by an activation is found nowhere, and nothing changes.
    entityManager->ForeachIf<EnemySpawnerComponentGroup>([enemy](EnemySpawnerComponentGroup& group) {
        auto& spawned = group.data1->spawnedEnemies;
        const auto found =
            std::find_if(spawned.begin(), spawned.end(),
                         [enemy](const Platform::Handle<EnemyComponent>& h) { return h.Get() == enemy; });
        if (found == spawned.end()) {
            return true;
        }
        spawned.erase(found);
        return false;
    });
}

void EnemySpawnerSystem::OnActivateEnemySpawner(EnemySpawnerComponent& spawner) {
    ActivateSpawner(spawner);
}

void EnemySpawnerSystem::OnDeactivateEnemySpawner(EnemySpawnerComponent& spawner) {
    // Enemies already out are left alone and stay in the list, so their removal is still tracked.
    spawner.isActive = false;
    spawner.isSpawning = false;
    spawner.boundEvent_onDeactivated.Invoke();
}

void EnemySpawnerSystem::OnStartEnemySpawner(EnemySpawnerComponent& spawner) {
    // Entering the start trigger again while spawning must not replay the effect and events. After
    // a stop, a start resumes with the count and cool-downs as they were, since none is reset
    // here.
    if (!spawner.isActive || spawner.isSpawning) {
        return;
    }
    spawner.isSpawning = true;
    const Platform::SceneObject* at = spawner.startSpawningVFXPos.Get();
    const Platform::Vec3 position = at != nullptr ? at->Position() : spawner.owner->gameObject->Position();
    SpawnFromPoolAt(*gameEvent, spawner.startSpawningVFXPrefab, position);
    spawner.boundEvent_onStartedSpawning.Invoke();
    spawner.onStartedSpawning.Invoke();
}

// The callbacks hold a handle and resolve it on each call, because a trigger can fire after the
// spawner is gone.
void EnemySpawnerSystem::WatchTriggers(EnemySpawnerComponent& spawner) {
    const Platform::Handle<EnemySpawnerComponent> handle(&spawner);
    Kelbrin::GameEvent* bus = gameEvent;
    if (ColliderTriggerProxy* start = spawner.startSpawningCollider.Get()) {
        // Cleared first so that registering the same entity again does not stack a second
        // callback. A proxy used in two roles therefore keeps only the callbacks of the role wired
        // last.
        start->ClearEvents();
        start->OnTriggerEnterEvent.Add(this, [bus, handle](Platform::Collider& other) {
            if (EnemySpawnerComponent* s = handle.Get(); s != nullptr && IsPlayerCollider(other)) {
                bus->OnStartEnemySpawner.Raise(*s);
            }
        });
    }
    if (ColliderTriggerProxy* stop = spawner.stopSpawningCollider.Get()) {
        stop->ClearEvents();
        stop->OnTriggerEnterEvent.Add(this, [handle](Platform::Collider& other) {
            if (EnemySpawnerComponent* s = handle.Get();
                s != nullptr && s->isActive && IsPlayerCollider(other)) {
                // Only pauses: isActive stays true, so the start trigger can resume the spawner.
                s->isSpawning = false;
            }
        });
    }
    for (std::size_t i = 0; i < spawner.spawnPos.size(); ++i) {
        ColliderTriggerProxy* zone = spawner.spawnPos[i].colliderProxy.Get();
        if (zone == nullptr) {
            continue;
        }
        zone->ClearEvents();
        // Points are found again by their zone: the shuffle reorders the list.
        const Platform::Handle<ColliderTriggerProxy> zoneHandle(zone);
        // Builds the enter and the exit callback, which differ only in the flag they write. The
        // loop does not stop at the first match, so points that share a zone are all marked.
        auto mark = [handle, zoneHandle](bool inside) {
            return [handle, zoneHandle, inside](Platform::Collider& other) {
                EnemySpawnerComponent* s = handle.Get();
                if (s == nullptr || !IsPlayerCollider(other)) {
                    return;
                }
                for (EnemySpawnerComponent::SpawnPos& point : s->spawnPos) {
                    if (point.colliderProxy.Get() == zoneHandle.Get()) {
                        point.isPlayerInRegenerateCollider = inside;
                    }
                }
            };
        };
        zone->OnTriggerEnterEvent.Add(this, mark(true));
        zone->OnTriggerExitEvent.Add(this, mark(false));
    }
}

EnemySpawnerComponent::SpawnPos* EnemySpawnerSystem::FreeSpawnPoint(EnemySpawnerComponent& spawner) {
    auto& points = spawner.spawnPos;
    if (services->random != nullptr) {
        // Shuffles in place from the back: with three points, slot 2 swaps with one of 0 to 2,
        // then slot 1 with 0 or 1. Without a random service the present order stands.
        for (std::size_t i = points.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(services->random->Next(static_cast<int>(i)));
            std::swap(points[i - 1], points[j]);
        }
    }
    const auto free =
        std::find_if(points.begin(), points.end(), [](const EnemySpawnerComponent::SpawnPos& p) {
            return !p.isPlayerInRegenerateCollider && p.pos;
        });
    // Points into the spawner's own vector, so it must be used before the next shuffle or any
    // change to the list.
    return free != points.end() ? &*free : nullptr;
}

void EnemySpawnerSystem::Spawn(EnemySpawnerComponent& spawner, EnemySpawnerComponent::SpawnPos& point) {
    int total = 0;
    for (const EnemySpawnerComponent::SpawnProperties& kind : spawner.spawnProperties) {
        total += kind.probability;
    }
    // The draw is skipped for a total of 0, which has no valid range.
    const int r = total > 0 && services->random != nullptr ? services->random->Next(total) : 0;
    const EnemySpawnerComponent::SpawnProperties* kind = KindFor(spawner, r);
    const Enemy* enemyType = kind != nullptr ? kind->EnemyType() : nullptr;
    // Not null here, because FreeSpawnPoint passes over points without a pos.
    Platform::SceneObject& at = *point.pos.Get();
    if (enemyType == nullptr) {
        return;
    }
    // Parented with a zero local pose and unit scale, the enemy sits exactly on the point and
    // takes its size from the point's scale.
    Kelbrin::Entity* enemy = SpawnFromPool(*gameEvent, enemyType->Prefab(), [&at](Kelbrin::Entity& e) {
        e.gameObject->SetParent(&at, false);
        e.gameObject->SetLocalPose(Platform::Vec3::Zero(), Platform::Quat::Identity(), Platform::Vec3::One());
    });
    if (enemy == nullptr) {
        return;
    }
    // Count and list change only once an enemy exists, so a failed spawn uses up neither the total
    // nor a place.
    spawner.spawnedEnemies.emplace_back(enemy->GetComponent<EnemyComponent>());
    spawner.spawnedCount += 1;
    if (spawner.spawnedCount >= spawner.maxEnemyToSpawn) {
        spawner.onSpawnedLastEnemy.Invoke();
    }
    StartGrowAnimation(spawner, at, *enemy);
}

void EnemySpawnerSystem::StartGrowAnimation(const EnemySpawnerComponent& spawner,
                                            Platform::SceneObject& point, Kelbrin::Entity& enemy) {
    // Curve and duration are copied because the callbacks below run in later frames and must not
    // depend on the spawner.
    const Platform::Curve curve = spawner.spawnAnimationCurve;
    const float duration = spawner.spawnAnimationDuration;
    // Set at once, so the enemy is not seen at full size before the first animation step.
    point.SetLocalScale(Platform::Vec3::One() * curve.Evaluate(0.0f));
    // A simulated body under a point that grows from nothing would have its every move scaled up by the
    // growth; the enemy rests on its point until it is out.
    Platform::PhysicsBody* body = enemy.gameObject->GetBehaviour<Platform::PhysicsBody>();
    // A missing body counts as kinematic, which leaves the final step nothing to restore.
    const bool wasKinematic = body == nullptr || body->IsKinematic();
    if (body != nullptr) {
        body->SetKinematic(true);
    }
    const Platform::Handle<Platform::SceneObject> handle(&point);
    const Platform::Handle<EnemyMoveComponent> move(enemy.GetComponent<EnemyMoveComponent>());
    const Platform::Handle<Platform::PhysicsBody> grownBody(body);
    Kelbrin::GameEvent* bus = gameEvent;
    // Shared by the step that adds the time and the condition that reads it; separate copies would
    // never let the animation end.
    auto elapsed = std::make_shared<float>(0.0f);
    gameEvent->OnUpdateInvoke.Raise(std::make_shared<UpdateEvent>(
        [handle, curve, duration, elapsed](float deltaTime) {
            *elapsed += deltaTime;
            Platform::SceneObject* scaled = handle.Get();
            if (scaled == nullptr) {
                return;
            }
            // At a duration of 0.5, an elapsed 0.25 reads the curve at 0.5. The last step may read
            // beyond 1; the final step sets the exact full size.
            scaled->SetLocalScale(Platform::Vec3::One() * curve.Evaluate(*elapsed / duration));
            for (int i = 0; i < scaled->ChildCount(); ++i) {
                scaled->Child(i)->SetLocalPosition(Platform::Vec3::Zero());
            }
        },
        [elapsed, duration] { return *elapsed < duration; },
        [handle, move, grownBody, wasKinematic, bus] {
            Platform::SceneObject* scaled = handle.Get();
            if (scaled == nullptr) {
                return;
            }
            scaled->SetLocalScale(Platform::Vec3::One());
            // Each release shortens the child list, so the loop takes the last child until none is
            // left. Every child is released, not just this enemy, and each gets its pose and scale
            // set by hand because the parent's no longer apply.
            while (scaled->ChildCount() > 0) {
                Platform::SceneObject& child = *scaled->Child(scaled->ChildCount() - 1);
                child.SetParent(nullptr, false);
                child.SetPositionAndRotation(scaled->Position(), scaled->Rotation());
                child.SetLocalScale(Platform::Vec3::One());
            }
            // Simulation resumes only after the enemy has left the scaled point.
            if (Platform::PhysicsBody* b = grownBody.Get(); b != nullptr && !wasKinematic) {
                b->SetKinematic(false);
            }
            // The player is looked up now, not when the enemy appeared, so the target is current;
            // without a player the enemy is given none.
            const PlayerComponent* player = bus->GetPlayer.Raise();
            if (EnemyMoveComponent* m = move.Get();
                m != nullptr && player != nullptr && player->owner != nullptr) {
                bus->OnSetEnemyMoveTarget.Raise(*m, *player->owner->gameObject);
            }
        }));
}

} // namespace Tavrilo
