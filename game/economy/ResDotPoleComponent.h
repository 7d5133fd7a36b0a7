// ResDotPoleComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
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
