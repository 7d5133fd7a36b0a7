// The pool front of the price panels: the first panel canvas registered holds every panel; a pay zone
// borrows a panel from the pool under it and hands it back with the completion animation, after which the
// panel leaves.
// Serves: OnSpawnedEntity, OnSpawnResDotPole (published), OnRemoveResDotPole_Completed
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnRemovedEntity, OnCompleteResDotPole
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/ResDotPoleComponent.h"
#include "game/economy/ResDotPoleUIComponent.h"

namespace Tavrilo {

class ResDotPoleUISystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(ResDotPoleUISystem)

public:
    void SetupEvents() override;

    // The first panel canvas registered; later ones are ignored.
    Platform::Handle<ResDotPoleUIComponent> component;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    ResDotPoleComponent* OnSpawnResDotPole();
    void OnRemoveResDotPole_Completed(ResDotPoleComponent& pole);
};

} // namespace Tavrilo
