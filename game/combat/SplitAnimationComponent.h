// SplitAnimationComponent: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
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
