// StaticDotPoleComponent: one static label's look and its show and idle animations. Authored in content and
// reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class StaticDotPoleComponent final : public Kelbrin::ComponentOf<StaticDotPoleComponent> {
    KELBRIN_COMPONENT(StaticDotPoleComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class StaticDotPoleComponentGroup final
    : public Kelbrin::ComponentGroup<StaticDotPoleComponentGroup, StaticDotPoleComponent> {
    KELBRIN_GROUP(StaticDotPoleComponentGroup)
};

} // namespace Tavrilo
