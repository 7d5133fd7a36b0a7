// SelfExploderComponent: debris of a broken grabbable whose parts are blown outward and shrink to nothing.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class SelfExploderComponent final : public Kelbrin::ComponentOf<SelfExploderComponent> {
    KELBRIN_COMPONENT(SelfExploderComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class SelfExploderComponentGroup final
    : public Kelbrin::ComponentGroup<SelfExploderComponentGroup, SelfExploderComponent> {
    KELBRIN_GROUP(SelfExploderComponentGroup)
};

} // namespace Tavrilo
