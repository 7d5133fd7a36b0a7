// ResTransactorComponent: a pay zone that takes resources from the player one unit at a time until its prices
// are paid. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResTransactorComponent final : public Kelbrin::ComponentOf<ResTransactorComponent> {
    KELBRIN_COMPONENT(ResTransactorComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResTransactorComponentGroup final
    : public Kelbrin::ComponentGroup<ResTransactorComponentGroup, ResTransactorComponent> {
    KELBRIN_GROUP(ResTransactorComponentGroup)
};

} // namespace Tavrilo
