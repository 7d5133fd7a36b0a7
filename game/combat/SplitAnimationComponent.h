// SplitAnimationComponent: debris that shows a dead entity falling apart into physics pieces, which then
// shrink away. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class SplitAnimationComponent final : public Kelbrin::ComponentOf<SplitAnimationComponent> {
    KELBRIN_COMPONENT(SplitAnimationComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class SplitAnimationComponentGroup final
    : public Kelbrin::ComponentGroup<SplitAnimationComponentGroup, SplitAnimationComponent> {
    KELBRIN_GROUP(SplitAnimationComponentGroup)
};

} // namespace Tavrilo
