/*
 * Serves requests to show an effect on a target by taking pooled entities, parenting them to
 * chosen attachment points and announcing them as spawned. ChoosePoints decides which points are
 * served, and one entity is requested for each. Because the effects stay children of the points, a
 * target that registers again can find the leftovers there and release them.
 */
#include "game/combat/PFXTargetSystem.h"

#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "platform/Services.h"
#include "platform/time/Random.h"

namespace Tavrilo {

namespace {

// The points that receive an effect, in the order they are served.
std::vector<Platform::SceneObject*> ChoosePoints(const PFXTargetComponent& target, std::int32_t count,
                                                 Platform::Random* random) {
    std::vector<Platform::SceneObject*> points;
    // Empty handles are dropped first, so the count is compared with usable points only.
    for (const Platform::Handle<Platform::SceneObject>& point : target.pos) {
        if (Platform::SceneObject* p = point.Get()) {
            points.push_back(p);
        }
    }
    // Asking for 3 or more of 3 usable points returns them all in authored order, without drawing.
    if (count >= static_cast<std::int32_t>(points.size())) {
        return points;
    }
    std::vector<Platform::SceneObject*> chosen;
    for (std::int32_t i = 0; i < count; ++i) {
        // Each drawn point is erased, so none repeats: from A, B, C, D, index 1 takes B, and index
        // 1 again takes C. Without a random source index 0 is taken each time, giving the first
        // points in order.
        const int at = random != nullptr ? random->Next(static_cast<int>(points.size())) : 0;
        chosen.push_back(points[static_cast<std::size_t>(at)]);
        points.erase(points.begin() + at);
    }
    return chosen;
}

} // namespace

void PFXTargetSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PFXTargetSystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnPFXOnTarget.Attach<&PFXTargetSystem::OnSpawnPFXOnTarget>(this);
}

void PFXTargetSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    const PFXTargetComponent* target = Kelbrin::ResetSpawned<PFXTargetComponent>(entity);
    if (target == nullptr) {
        return;
    }
    // Effects left on the points from an earlier life go back to the pool.
    std::vector<Kelbrin::Entity*> leftOver;
    for (const Platform::Handle<Platform::SceneObject>& point : target->pos) {
        const Platform::SceneObject* p = point.Get();
        for (int i = 0; p != nullptr && i < p->ChildCount(); ++i) {
            Platform::SceneObject& child = *p->Child(i);
            const auto* ec = child.GetBehaviour<Kelbrin::EntityComponent>();
            // Only active children that belong to an entity count as leftover effects; plain scene
            // children of a point stay untouched.
            if (child.ActiveSelf() && ec != nullptr && ec->owner != nullptr) {
                leftOver.push_back(ec->owner);
            }
        }
    }
    // Released in a second pass, so a handler that changes a point's children cannot disturb the
    // index walk above.
    for (Kelbrin::Entity* effect : leftOver) {
        effect->gameObject->SetActive(false);
        gameEvent->OnRemovedEntity.Raise(*effect);
    }
}

void PFXTargetSystem::OnSpawnPFXOnTarget(PFXTargetComponent& target, PFXTargetSpawnParamaters& parameters) {
    if (parameters.Prefab == nullptr || parameters.SpawnCountMax <= 0) {
        return;
    }
    for (Platform::SceneObject* point : ChoosePoints(target, parameters.SpawnCountMax, services->random)) {
        Kelbrin::Entity* effect = gameEvent->OnSpawnEntityFromPool.Raise(parameters.Prefab);
        // A failed request leaves this point bare, and the remaining points are still tried.
        if (effect == nullptr) {
            continue;
        }
        Platform::SceneObject& object = *effect->gameObject;
        // A pooled object may carry the parent and pose of its last use, so all are overwritten
        // before OnSpawnedEntity is raised.
        object.SetParent(point, false);
        object.SetLocalPosition({0.0f, 0.0f, 0.0f});
        object.SetLocalRotation(Platform::Quat::Identity());
        object.SetLocalScale({1.0f, 1.0f, 1.0f});
        gameEvent->OnSpawnedEntity.Raise(*effect);
    }
}

} // namespace Tavrilo
