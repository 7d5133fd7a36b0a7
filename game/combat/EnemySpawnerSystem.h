// Enemy spawners: while active and spawning, one enemy every spawnCooldownDuration after an initial delay,
// below a number alive at once and a total per activation, at a random spawn point the player is not on,
// of a kind drawn by weight. Each enemy grows out of its point, then walks to the player. A spawner with a
// health carries a bonus while it spawns and loses it with its last enemy of the activation.
// Serves: OnSpawnedEntity, OnRemovedEntity, OnActivateEnemySpawner, OnDeactivateEnemySpawner,
//         OnStartEnemySpawner
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnUpdateInvoke, OnSetUpgradedHealth, OnSetEnemyMoveTarget,
//         OnStartEnemySpawner (from the start trigger), GetPlayer
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/EnemySpawnerComponent.h"

namespace Tavrilo {

class EnemySpawnerSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(EnemySpawnerSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // The kind drawn for a number r in 0..(sum of weights - 1): the first entry whose running sum of weights
    // exceeds r, else the first entry; null for an empty list.
    static const EnemySpawnerComponent::SpawnProperties* KindFor(const EnemySpawnerComponent& spawner, int r);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnRemovedEntity(Kelbrin::Entity& entity);
    void OnActivateEnemySpawner(EnemySpawnerComponent& spawner);
    void OnDeactivateEnemySpawner(EnemySpawnerComponent& spawner);
    void OnStartEnemySpawner(EnemySpawnerComponent& spawner);

    void WatchTriggers(EnemySpawnerComponent& spawner);
    // The first point after a shuffle that the player is not standing on, or null.
    EnemySpawnerComponent::SpawnPos* FreeSpawnPoint(EnemySpawnerComponent& spawner);
    bool CanSpawn(const EnemySpawnerComponent& spawner) const;
    void Spawn(EnemySpawnerComponent& spawner, EnemySpawnerComponent::SpawnPos& point);
    // Grows the point from the curve's start to full size, then lets the enemy go to the player.
    void StartGrowAnimation(const EnemySpawnerComponent& spawner, Platform::SceneObject& point,
                            Kelbrin::Entity& enemy);
};

} // namespace Tavrilo
