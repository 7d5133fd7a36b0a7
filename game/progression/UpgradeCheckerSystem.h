// Upgrade checkers: when an entity with an upgrade holder enters a checker's trigger volume and its levels
// meet every condition, the checker's steps run (a sibling label shower is switched off), then its bound
// callbacks, and the volume is switched off when the checker says so. A failed check runs again at the
// next entry.
// Serves: OnSpawnedEntity
// Raises: OnDeactivateStaticDotPoleShower
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/progression/UpgradeCheckerComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "platform/physics/Collider.h"

namespace Tavrilo {

class UpgradeCheckerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(UpgradeCheckerSystem)

public:
    void SetupEvents() override;

    // Whether the holder's levels meet every condition of the checker.
    static bool IsPassing(const UpgradeCheckerComponent& checker, UpgradeHolderComponent& holder);

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);

    void OnEnter(UpgradeCheckerComponent& checker, Platform::Collider& other);
};

} // namespace Tavrilo
