// ResDotPoleComponent: one price panel over a pay zone, with a title and a counter per price item. Authored
// in content and reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResDotPoleComponent final : public Kelbrin::ComponentOf<ResDotPoleComponent> {
    KELBRIN_COMPONENT(ResDotPoleComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResDotPoleComponentGroup final
    : public Kelbrin::ComponentGroup<ResDotPoleComponentGroup, ResDotPoleComponent> {
    KELBRIN_GROUP(ResDotPoleComponentGroup)
};

} // namespace Tavrilo
