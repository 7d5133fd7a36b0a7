// ResTransactorComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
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
