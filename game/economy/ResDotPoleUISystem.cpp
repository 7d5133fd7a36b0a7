/*
 * Supplies price panels from a pool and takes them back. The adopted canvas becomes the parent of
 * the panels handed out; without one a request yields null. Removal takes time: the completion is
 * raised first, and its callback then switches the panel off and announces the removed entity.
 */
#include "game/economy/ResDotPoleUISystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/PoolSpawning.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void ResDotPoleUISystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResDotPoleUISystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnResDotPole.Publish<&ResDotPoleUISystem::OnSpawnResDotPole>(this);
    gameEvent->OnRemoveResDotPole_Completed.Attach<&ResDotPoleUISystem::OnRemoveResDotPole_Completed>(this);
}

void ResDotPoleUISystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (component || !entity.HasComponent<ResDotPoleUIComponent>()) {
        return;
    }
    Platform::SceneObject& canvas = *entity.gameObject;
    for (int i = 0; i < canvas.ChildCount(); ++i) {
        services->scenes->Destroy(*canvas.Child(i));
    }
    Kelbrin::TakeFirstSpawned(component, entity);
}

ResDotPoleComponent* ResDotPoleUISystem::OnSpawnResDotPole() {
    ResDotPoleUIComponent* ui = component.Get();
    if (ui == nullptr) {
        return nullptr;
    }
    Platform::SceneObject* canvas = ui->owner->gameObject;
    Kelbrin::Entity* pole =
        SpawnFromPool(*gameEvent, ui->resDotPolePrefab,
                      [canvas](Kelbrin::Entity& spawned) { spawned.gameObject->SetParent(canvas, false); });
    // Also null when the pool gives no entity or the spawned one has no ResDotPoleComponent, so
    // callers must check the result.
    return pole != nullptr ? pole->GetComponent<ResDotPoleComponent>() : nullptr;
}

void ResDotPoleUISystem::OnRemoveResDotPole_Completed(ResDotPoleComponent& pole) {
    Kelbrin::GameEvent* bus = gameEvent;
    const Platform::Handle<Platform::SceneObject> object = pole.owner->gameObject;
    Kelbrin::Entity* entity = pole.owner;
    // The callback runs when the animation ends, frames later. It therefore holds a handle: if the
    // scene object is gone by then, the entity pointer is not used and no removal is raised.
    gameEvent->OnCompleteResDotPole.Raise(pole, [bus, object, entity] {
        if (Platform::SceneObject* retired = object.Get()) {
            retired->SetActive(false);
            bus->OnRemovedEntity.Raise(*entity);
        }
    });
}

} // namespace Tavrilo
