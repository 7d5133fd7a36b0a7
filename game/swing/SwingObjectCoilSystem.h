// The rope coil around a held object: a pooled line laid through the object's rope points and carried with
// it, then returned to the pool when the grab lets go.
// Serves: OnSpawnedEntity, OnInitializeRopeCoil, OnRemoveRopeCoil
// Raises: OnRemovedEntity
#pragma once

#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/swing/SwingObjectCoilComponent.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class SwingObjectCoilSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(SwingObjectCoilSystem)

public:
    void SetupEvents() override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnInitializeRopeCoil(SwingObjectCoilComponent& coil, std::vector<Platform::SceneObject*>& targetPos);
    void OnRemoveRopeCoil(SwingObjectCoilComponent& coil);
};

} // namespace Tavrilo
