// BranchActivatorComponent: a list of branches, the named parts of a map that are switched on or off as a
// whole. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/event/GameEventTypes.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

// The state in which a branch is stored for the next start: Current keeps its present state.
enum class BranchActivatorFutureActiveState : std::int32_t { Current = 0, Active = 1, Deactive = 2 };

class BranchActivatorComponent final : public Kelbrin::ComponentOf<BranchActivatorComponent> {
    KELBRIN_COMPONENT(BranchActivatorComponent)

public:
    using FutureActiveState = BranchActivatorFutureActiveState;

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class BranchActivatorComponentGroup final
    : public Kelbrin::ComponentGroup<BranchActivatorComponentGroup, BranchActivatorComponent> {
    KELBRIN_GROUP(BranchActivatorComponentGroup)
};

} // namespace Tavrilo
