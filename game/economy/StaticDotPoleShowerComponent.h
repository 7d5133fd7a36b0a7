// StaticDotPoleShowerComponent: its data, authored in content and reset when its entity is registered, and
// the group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class StaticDotPoleShowerComponent final : public Kelbrin::ComponentOf<StaticDotPoleShowerComponent> {
    KELBRIN_COMPONENT(StaticDotPoleShowerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class StaticDotPoleShowerComponentGroup final
    : public Kelbrin::ComponentGroup<StaticDotPoleShowerComponentGroup, StaticDotPoleShowerComponent> {
    KELBRIN_GROUP(StaticDotPoleShowerComponentGroup)
};

} // namespace Tavrilo
