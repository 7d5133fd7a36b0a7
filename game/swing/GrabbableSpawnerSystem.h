// Keeps the spawn points of grabbable spawners stocked: one grabbable per point, an empty point refilled
// after a cool-down with a kind drawn at random, growing out of its point. A point is empty again when its
// grabbable leaves play or is carried far away; nothing is refilled while the player stands in the
// spawner's regenerate trigger.
// Serves: OnSpawnedEntity, OnRemovedEntity
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnUpdateInvoke
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/swing/GrabbableSpawnerComponent.h"

namespace Tavrilo {

class GrabbableSpawnerSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(GrabbableSpawnerSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // The first point without a grabbable, in list order, or null.
    static GrabbableSpawnerComponent::SpawnPos* VacantPoint(GrabbableSpawnerComponent& spawner);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnRemovedEntity(Kelbrin::Entity& entity);

    void WatchRegenerateTrigger(GrabbableSpawnerComponent& spawner);
    void Refill(GrabbableSpawnerComponent& spawner);
    // Grows the point from the curve's start to full size; its grabbable is held still meanwhile.
    void StartGrowAnimation(GrabbableSpawnerComponent& spawner,
                            GrabbableSpawnerComponent::SpawnPos& spawnPos);
};

} // namespace Tavrilo
