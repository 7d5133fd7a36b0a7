// Points the tutorial arrow from the player at the current quest's target on request and takes it away
// again. The first arrow holder registered is the arrow's, until it is destroyed.
// Serves: OnSpawnedEntity, OnSpawnTutorialArrow, OnRemoveTutorialArrow
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/player/TutorialArrowComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class TutorialArrowSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(TutorialArrowSystem)

public:
    Platform::Handle<TutorialArrowComponent> component;

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSpawnTutorialArrow(Platform::SceneObject& origin, Platform::SceneObject& target);
    void OnRemoveTutorialArrow();
};

} // namespace Tavrilo
