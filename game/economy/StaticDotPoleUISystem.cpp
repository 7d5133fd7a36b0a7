/*
 * Creates and retires labels under one shared canvas. A spawn request takes an entity from the
 * pool, parents it to the canvas, fills it and starts its show animation, then hands the label
 * back to the requester. Removal works in two stages: the hide animation is started first, and its
 * completion callback deactivates the object and announces the entity's removal. Until a canvas
 * has been adopted, spawn requests return null.
 */
#include "game/economy/StaticDotPoleUISystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/PoolSpawning.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void StaticDotPoleUISystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&StaticDotPoleUISystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnStaticDotPole.Publish<&StaticDotPoleUISystem::OnSpawnStaticDotPole>(this);
    gameEvent->OnSpawnStaticDotPoleCustom.Publish<&StaticDotPoleUISystem::OnSpawnStaticDotPoleCustom>(this);
    gameEvent->OnRemoveStaticDotPole.Publish<&StaticDotPoleUISystem::OnRemoveStaticDotPole>(this);
}

void StaticDotPoleUISystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // Must come before the loop below, or registering a second canvas, or an unrelated entity,
    // would destroy its children.
    if (component || !entity.HasComponent<StaticDotPoleUIComponent>()) {
        return;
    }
    Platform::SceneObject& canvas = *entity.gameObject;
    for (int i = 0; i < canvas.ChildCount(); ++i) {
        services->scenes->Destroy(*canvas.Child(i));
    }
    Kelbrin::TakeFirstSpawned(component, entity);
}

StaticDotPoleComponent* StaticDotPoleUISystem::OnSpawnStaticDotPole(StaticDotPoleData& data) {
    const StaticDotPoleUIComponent* ui = component.Get();
    return ui != nullptr ? Spawn(data, ui->defaultDotPolePrefab.Get()) : nullptr;
}

StaticDotPoleComponent* StaticDotPoleUISystem::OnSpawnStaticDotPoleCustom(StaticDotPoleData& data,
                                                                          Kelbrin::EntityComponent& prefab) {
    return Spawn(data, &prefab);
}

// Shared end of both spawn paths. Null means there is no canvas, the pool gave no entity, or the
// entity has no StaticDotPoleComponent, so callers must check the result.
StaticDotPoleComponent* StaticDotPoleUISystem::Spawn(StaticDotPoleData& data,
                                                     Kelbrin::EntityComponent* prefab) {
    const StaticDotPoleUIComponent* ui = component.Get();
    if (ui == nullptr) {
        return nullptr;
    }
    Platform::SceneObject* canvas = ui->owner->gameObject;
    Kelbrin::Entity* entity = SpawnFromPool(*gameEvent, prefab, [canvas](Kelbrin::Entity& spawned) {
        spawned.gameObject->SetParent(canvas, false);
    });
    StaticDotPoleComponent* label =
        entity != nullptr ? entity->GetComponent<StaticDotPoleComponent>() : nullptr;
    if (label == nullptr) {
        return nullptr;
    }
    // Filled before it is shown, so the show animation starts with the new text, icon and target
    // instead of those of an earlier use.
    gameEvent->OnUpdateStaticDotPole.Raise(*label, data);
    gameEvent->OnShowStaticDotPole.Raise(*label);
    return label;
}

void StaticDotPoleUISystem::OnRemoveStaticDotPole(StaticDotPoleComponent& label) {
    Kelbrin::GameEvent* bus = gameEvent;
    // The callback may run many frames later, so it captures a handle to the object and not the
    // label itself.
    const Platform::Handle<Platform::SceneObject> object = label.owner->gameObject;
    Kelbrin::Entity* entity = label.owner;
    gameEvent->OnHideStaticDotPole.Raise(label, [bus, object, entity] {
        // If the object was destroyed during the animation the handle gives null, and the raw
        // entity pointer is not touched.
        if (Platform::SceneObject* retired = object.Get()) {
            retired->SetActive(false);
            bus->OnRemovedEntity.Raise(*entity);
        }
    });
}

} // namespace Tavrilo
