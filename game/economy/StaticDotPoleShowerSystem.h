// Label zones: once active, a zone shows its label (its icon and text over its show point) while the player
// stands in it, and on request; a pay zone on the same entity activates it when paid.
// Serves: OnSpawnedEntity, OnActivateStaticDotPoleShower, OnDeactivateStaticDotPoleShower,
//         OnStaticDotPoleShowerShow, OnStaticDotPoleShowerHide
// Raises: OnSpawnStaticDotPole, OnRemoveStaticDotPole
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/StaticDotPoleShowerComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class StaticDotPoleShowerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(StaticDotPoleShowerSystem)

public:
    void SetupEvents() override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnActivateStaticDotPoleShower(StaticDotPoleShowerComponent& shower);
    void OnDeactivateStaticDotPoleShower(StaticDotPoleShowerComponent& shower);
    void OnStaticDotPoleShowerShow(StaticDotPoleShowerComponent& shower);
    void OnStaticDotPoleShowerHide(StaticDotPoleShowerComponent& shower);

    void OnEnter(StaticDotPoleShowerComponent& shower, Platform::Collider& other);
    void OnExit(StaticDotPoleShowerComponent& shower, Platform::Collider& other);
};

} // namespace Tavrilo
