// The upgrade cards of the first spawner registered: a card is taken from the pool under the spawner's
// screen rectangle and opened, and removed by closing it and switching it off once its hide animation ends.
// Serves: OnSpawnedEntity, OnSpawnUpgradeDotPole (query), OnRemoveUpgradeDotPole
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnInitializeUpgradeDotPole, OnDeinitializeUpgradeDotPole,
//         OnRemovedEntity
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/progression/UpgradeDotPoleComponent.h"
#include "game/progression/UpgradeDotPoleSpawnParameter.h"
#include "game/progression/UpgradeDotPoleSpawnerComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class UpgradeDotPoleSpawnerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(UpgradeDotPoleSpawnerSystem)

public:
    void SetupEvents() override;

    // The first spawner registered; later ones are ignored.
    Platform::Handle<UpgradeDotPoleSpawnerComponent> component;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    UpgradeDotPoleComponent* OnSpawnUpgradeDotPole(UpgradeDotPoleSpawnParameter& parameter);
    void OnRemoveUpgradeDotPole(UpgradeDotPoleComponent& card);
};

} // namespace Tavrilo
