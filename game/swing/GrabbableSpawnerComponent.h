// GrabbableSpawnerComponent: a cluster of spawn points kept stocked with grabbables, each point holding at
// most one, refilled one at a time after a cool-down while the player stands outside the regenerate
// trigger. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/GrabbableItem.h"
#include "platform/math/Curve.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class GrabbableSpawnerComponent final : public Kelbrin::ComponentOf<GrabbableSpawnerComponent> {
    KELBRIN_COMPONENT(GrabbableSpawnerComponent)

public:
    // A spawn point and the grabbable that occupies it, or none.
    struct SpawnPos {
        Platform::Handle<Platform::SceneObject> Point;
        Platform::Handle<GrabbableComponent> Grabbable;
    };

    // A point whose grabbable is farther than this from the spawner is empty again.
    static constexpr float REMOVE_GRABBABLE_AT_DISTANCE = 25.0f;

    // Properties
    // Kinds drawn uniformly at every refill.
    std::vector<Platform::AssetRef<GrabbableItem>> itemTypes;
    // Fill every point at registration.
    bool isSpawnedFromStart = false;
    // Seconds between refills.
    float spawnCooldownDuration = 3.0f;
    // Its children are the spawn points (bare objects: the grow animation scales them).
    Platform::Handle<Platform::SceneObject> spawnPointParent;
    // While the player is inside, nothing is refilled.
    Platform::Handle<ColliderTriggerProxy> regenerateCollider;

    // Properties: Spawn Animation
    // Scale of a point over the normalised grow time.
    Platform::Curve spawnAnimationCurve = Platform::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Seconds of the grow animation.
    float spawnAnimationDuration = 0.5f;

    // Runtime
    // spawnPoints has been built.
    bool isInitialized = false;
    // In child order of spawnPointParent.
    std::vector<SpawnPos> spawnPoints;
    // Seconds left until the next refill.
    float spawnCooldown = 0.0f;
    bool isPlayerInRegenerateCollider = false;

    template <class V> void Visit(V& v) {
        v("itemTypes", itemTypes);
        v("isSpawnedFromStart", isSpawnedFromStart);
        v("spawnCooldownDuration", spawnCooldownDuration);
        v("spawnPointParent", spawnPointParent);
        v("regenerateCollider", regenerateCollider);
        v("spawnAnimationCurve", spawnAnimationCurve);
        v("spawnAnimationDuration", spawnAnimationDuration);
    }
    // Reports negative durations.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(spawnCooldownDuration, 3.0f, "spawnCooldownDuration", issues);
        Platform::RequireNotNegative(spawnAnimationDuration, 0.5f, "spawnAnimationDuration", issues);
    }

    // The first call builds one spawn point per child of spawnPointParent; every call clears the player's
    // presence and restarts the cool-down.
    void ResetRuntimeData() {
        if (!isInitialized) {
            isInitialized = true;
            if (const Platform::SceneObject* parent = spawnPointParent.Get()) {
                for (int i = 0; i < parent->ChildCount(); ++i) {
                    spawnPoints.push_back({parent->Child(i), nullptr});
                }
            }
        }
        isPlayerInRegenerateCollider = false;
        spawnCooldown = spawnCooldownDuration;
    }
};

class GrabbableSpawnerComponentGroup final
    : public Kelbrin::ComponentGroup<GrabbableSpawnerComponentGroup, GrabbableSpawnerComponent> {
    KELBRIN_GROUP(GrabbableSpawnerComponentGroup)
};

} // namespace Tavrilo
