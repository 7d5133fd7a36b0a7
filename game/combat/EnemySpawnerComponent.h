// EnemySpawnerComponent: a spawner that produces enemies at its spawn points, up to a number alive at once
// and a total. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyComponent.h"
#include "game/common/ColliderTriggerProxy.h"
#include "platform/math/Curve.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/BoundCallbackList.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class EnemySpawnerComponent final : public Kelbrin::ComponentOf<EnemySpawnerComponent> {
    KELBRIN_COMPONENT(EnemySpawnerComponent)

public:
    // A kind of enemy and its weight in the draw.
    struct SpawnProperties {
        Platform::AssetRef<Enemy> enemyType;
        std::int32_t probability = 100;

        template <class V> void Visit(V& v) {
            v("enemyType", enemyType);
            v("probability", probability);
        }
        const Enemy* EnemyType() const { return enemyType.Get(); }
        std::int32_t Probability() const { return probability; }
    };

    // A spawn point (scaled by the grow animation) and the trigger around it.
    struct SpawnPos {
        Platform::Handle<Platform::SceneObject> pos;
        Platform::Handle<ColliderTriggerProxy> colliderProxy;
        // Runtime: the player stands inside colliderProxy.
        bool isPlayerInRegenerateCollider = false;

        template <class V> void Visit(V& v) {
            v("pos", pos);
            v("colliderProxy", colliderProxy);
        }
    };

    // Properties: Spawn
    std::vector<SpawnProperties> spawnProperties;
    // Activate and start spawning at registration.
    bool isAutoStart = false;
    // Ignore maxEnemyToSpawn.
    bool canSpawnIndefinitely = false;
    // Enemies per activation.
    std::int32_t maxEnemyToSpawn = 10;
    // Enemies of this spawner alive at once.
    std::int32_t maxConcurrentEnemyCount = 5;
    // Seconds before the first spawn after an activation, and between spawns.
    float spawnInitialCooldownDuration = 1.0f;
    float spawnCooldownDuration = 3.0f;
    // Health bonus of the spawner itself while it spawns.
    std::int32_t upgradedMaxHealth = 5000;

    // Properties: Events
    Platform::BoundCallbackList boundEvent_onStartedSpawning;
    Platform::BoundCallbackList boundEvent_onDeactivated;

    // Properties: External Components
    // The player entering it starts spawning; may be none.
    Platform::Handle<ColliderTriggerProxy> startSpawningCollider;
    // The player entering it stops spawning; may be none.
    Platform::Handle<ColliderTriggerProxy> stopSpawningCollider;
    // Shown when spawning starts, at startSpawningVFXPos or the spawner itself; may be none.
    Platform::TemplateRef<Kelbrin::EntityComponent> startSpawningVFXPrefab;
    Platform::Handle<Platform::SceneObject> startSpawningVFXPos;
    std::vector<SpawnPos> spawnPos;

    // Properties: Spawn Animation
    // Scale of the spawn point over the normalised grow time.
    Platform::Curve spawnAnimationCurve = Platform::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float spawnAnimationDuration = 0.5f;

    // Runtime
    bool isActive = true;
    bool isSpawning = false;
    float spawnInitialCooldown = 0.0f;
    float spawnCooldown = 0.0f;
    // Enemies spawned since the last activation.
    std::int32_t spawnedCount = 0;
    // This spawner's enemies still in play.
    std::vector<Platform::Handle<EnemyComponent>> spawnedEnemies;
    // Filled by set-up.
    Platform::CallbackList<> onStartedSpawning;
    Platform::CallbackList<> onSpawnedLastEnemy;

    template <class V> void Visit(V& v) {
        v("spawnProperties", spawnProperties);
        v("isAutoStart", isAutoStart);
        v("canSpawnIndefinitely", canSpawnIndefinitely);
        v("maxEnemyToSpawn", maxEnemyToSpawn);
        v("maxConcurrentEnemyCount", maxConcurrentEnemyCount);
        v("spawnInitialCooldownDuration", spawnInitialCooldownDuration);
        v("spawnCooldownDuration", spawnCooldownDuration);
        v("upgradedMaxHealth", upgradedMaxHealth);
        v("boundEvent_onStartedSpawning", boundEvent_onStartedSpawning);
        v("boundEvent_onDeactivated", boundEvent_onDeactivated);
        v("startSpawningCollider", startSpawningCollider);
        v("stopSpawningCollider", stopSpawningCollider);
        v("startSpawningVFXPrefab", startSpawningVFXPrefab);
        v("startSpawningVFXPos", startSpawningVFXPos);
        v("spawnPos", spawnPos);
        v("spawnAnimationCurve", spawnAnimationCurve);
        v("spawnAnimationDuration", spawnAnimationDuration);
    }
    // Reports negative weights, counts, bonuses and durations, and a grow animation of no length (its time
    // is divided by it).
    void Validate(Platform::FieldIssues& issues) {
        for (std::size_t i = 0; i < spawnProperties.size(); ++i) {
            Platform::RequireNotNegative(spawnProperties[i].probability, 100,
                                         Platform::IndexedPath("spawnProperties", i) + ".probability",
                                         issues);
        }
        Platform::RequireNotNegative(maxEnemyToSpawn, 10, "maxEnemyToSpawn", issues);
        Platform::RequireNotNegative(maxConcurrentEnemyCount, 5, "maxConcurrentEnemyCount", issues);
        Platform::RequireNotNegative(spawnInitialCooldownDuration, 1.0f, "spawnInitialCooldownDuration",
                                     issues);
        Platform::RequireNotNegative(spawnCooldownDuration, 3.0f, "spawnCooldownDuration", issues);
        Platform::RequireNotNegative(upgradedMaxHealth, 5000, "upgradedMaxHealth", issues);
        Platform::RequirePositive(spawnAnimationDuration, 0.5f, "spawnAnimationDuration", issues);
    }

    // Active but not spawning, the initial delay ahead, nothing spawned, callbacks cleared.
    void ResetRuntimeData() {
        isActive = true;
        isSpawning = false;
        spawnInitialCooldown = spawnInitialCooldownDuration;
        spawnCooldown = 0.0f;
        spawnedCount = 0;
        spawnedEnemies.clear();
        onStartedSpawning.Clear();
        onSpawnedLastEnemy.Clear();
    }
};

class EnemySpawnerComponentGroup final
    : public Kelbrin::ComponentGroup<EnemySpawnerComponentGroup, EnemySpawnerComponent> {
    KELBRIN_GROUP(EnemySpawnerComponentGroup)
};

} // namespace Tavrilo
