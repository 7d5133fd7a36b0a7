// HealthComponent: the health of anything that can be hurt (the player, enemies, enemy spawners, resource
// objects and grabbables). Authored in content and reset when its entity is registered; the group below is
// the one its system iterates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/HVType.h"
#include "platform/reflect/AssetRef.h"

namespace Tavrilo {

class HealthComponent final : public Kelbrin::ComponentOf<HealthComponent> {
    KELBRIN_COMPONENT(HealthComponent)

public:
    // Properties
    // Maximum health before upgrades.
    std::int32_t baseMaxHealth = 100;
    // Target classes for extra attacks.
    std::vector<Platform::AssetRef<HVType>> hvTypes;

    // Runtime
    bool isDead = false;
    // Bonus from upgrades.
    std::int32_t upgradedMaxHealth = 0;
    // In [0, CurrentMaxHealth()].
    std::int32_t currentHealth = 0;

    std::int32_t CurrentMaxHealth() const { return baseMaxHealth + upgradedMaxHealth; }

    template <class V> void Visit(V& v) {
        v("baseMaxHealth", baseMaxHealth);
        v("hvTypes", hvTypes);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { currentHealth = baseMaxHealth; }
};

class HealthComponentGroup final : public Kelbrin::ComponentGroup<HealthComponentGroup, HealthComponent> {
    KELBRIN_GROUP(HealthComponentGroup)
};

} // namespace Tavrilo
