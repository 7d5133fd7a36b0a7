// Heals everything with health inside each healing area by one point every cool-down, in order of entry;
// the health itself refuses the dead and the full.
// Serves: OnSpawnedEntity
// Raises: OnIncreaseHealth
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/combat/HealingAreaComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class HealingAreaSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(HealingAreaSystem)

public:
    // The points of health each heal gives.
    static constexpr std::int32_t HEAL_AMOUNT = 1;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    static void OnAreaEnter(HealingAreaComponent& area, Platform::Collider& other);
    static void OnAreaExit(HealingAreaComponent& area, Platform::Collider& other);
};

} // namespace Tavrilo
