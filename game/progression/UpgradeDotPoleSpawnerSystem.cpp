/*
 * Holds on to one spawner and stands between whoever wants a card and the system that fills it. A
 * request finds the spawner's rectangle, takes a pooled entity, parents it there and then raises
 * the initialize event with the caller's parameter; while no spawner with a rectangle is held, the
 * answer is null. Removal has two stages: the deinitialize event carries a callback, and the
 * entity is given up only when that callback runs.
 */
#include "game/progression/UpgradeDotPoleSpawnerSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/PoolSpawning.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void UpgradeDotPoleSpawnerSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&UpgradeDotPoleSpawnerSystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnUpgradeDotPole.Publish<&UpgradeDotPoleSpawnerSystem::OnSpawnUpgradeDotPole>(this);
    gameEvent->OnRemoveUpgradeDotPole.Attach<&UpgradeDotPoleSpawnerSystem::OnRemoveUpgradeDotPole>(this);
}

void UpgradeDotPoleSpawnerSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    UpgradeDotPoleSpawnerComponent* spawner = Kelbrin::TakeFirstSpawned(component, entity);
    Platform::LayoutRect* parent = spawner != nullptr ? spawner->dotPoleParent.Get() : nullptr;
    if (parent == nullptr) {
        return;
    }
    // Whatever content left under the rectangle is cleared, so that it holds only spawned cards.
    Platform::SceneObject& cards = parent->GetSceneObject();
    for (int i = 0; i < cards.ChildCount(); ++i) {
        services->scenes->Destroy(*cards.Child(i));
    }
}

UpgradeDotPoleComponent*
UpgradeDotPoleSpawnerSystem::OnSpawnUpgradeDotPole(UpgradeDotPoleSpawnParameter& parameter) {
    const UpgradeDotPoleSpawnerComponent* spawner = component.Get();
    Platform::LayoutRect* parent = spawner != nullptr ? spawner->dotPoleParent.Get() : nullptr;
    if (parent == nullptr) {
        return nullptr;
    }
    Kelbrin::Entity* entity =
        SpawnFromPool(*gameEvent, spawner->dotPolePrefab, [parent](Kelbrin::Entity& card) {
            card.gameObject->SetParent(&parent->GetSceneObject(), false);
        });
    UpgradeDotPoleComponent* card =
        entity != nullptr ? entity->GetComponent<UpgradeDotPoleComponent>() : nullptr;
    if (card != nullptr) {
        gameEvent->OnInitializeUpgradeDotPole.Raise(*card, parameter);
    }
    return card;
}

void UpgradeDotPoleSpawnerSystem::OnRemoveUpgradeDotPole(UpgradeDotPoleComponent& card) {
    // The callback runs after this call has returned, so it keeps a handle instead of the
    // reference and does nothing if the card is gone by then.
    const Platform::Handle<UpgradeDotPoleComponent> handle(&card);
    gameEvent->OnDeinitializeUpgradeDotPole.Raise(card, [this, handle] {
        if (UpgradeDotPoleComponent* c = handle.Get()) {
            c->owner->gameObject->SetActive(false);
            gameEvent->OnRemovedEntity.Raise(*c->owner);
        }
    });
}

} // namespace Tavrilo
