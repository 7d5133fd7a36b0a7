// The debris of a broken grabbable: a pooled self-exploder placed where it broke, its pieces put back
// together and blown outward once by an explosion force, then shrunk linearly to nothing and returned to
// the pool.
// Serves: OnSpawnedEntity, OnSpawnSelfExploder
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnRemovedEntity
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/SelfExploderComponent.h"
#include "platform/math/Vec3.h"

namespace Tavrilo {

class SelfExploderSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(SelfExploderSystem)

public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSpawnSelfExploder(Kelbrin::EntityComponent& ec, Platform::Vec3 position);

    // Every recorded piece at its initial local scale times factor.
    static void ScaleParts(SelfExploderComponent& exploder, float factor);
};

} // namespace Tavrilo
