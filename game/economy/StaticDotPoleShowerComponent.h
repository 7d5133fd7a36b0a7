// StaticDotPoleShowerComponent: a zone that shows a label (an icon and a line of text) over a world point
// while the player stands in it. Authored in content and reset when its entity is registered; the group below
// is the one its system iterates.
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
