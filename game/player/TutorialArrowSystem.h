// Points the tutorial arrow from the player at the current quest's target on request and takes it away
// again. The first arrow holder registered is the arrow's.
// Serves: OnSpawnedEntity, OnSpawnTutorialArrow, OnRemoveTutorialArrow
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class TutorialArrowComponent;

class TutorialArrowSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(TutorialArrowSystem)

public:
    TutorialArrowComponent* component = nullptr;

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSpawnTutorialArrow(Platform::SceneObject& origin, Platform::SceneObject& target);
    void OnRemoveTutorialArrow();
};

} // namespace Tavrilo
