// ExplosionComponent: an explosion that damages and pushes away every health inside its trigger and sets its
// particle effect on the effect targets there. Authored in content and reset when its entity is registered;
// the group below is the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ExplosionComponent final : public Kelbrin::ComponentOf<ExplosionComponent> {
    KELBRIN_COMPONENT(ExplosionComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ExplosionComponentGroup final
    : public Kelbrin::ComponentGroup<ExplosionComponentGroup, ExplosionComponent> {
    KELBRIN_GROUP(ExplosionComponentGroup)
};

} // namespace Tavrilo
