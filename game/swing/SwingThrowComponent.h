// SwingThrowComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class SwingThrowComponent final : public Kelbrin::ComponentOf<SwingThrowComponent> {
    KELBRIN_COMPONENT(SwingThrowComponent)

public:
    // Properties (the fields the swing reads; the rest arrive with the throw system)
    bool isInitiallyActive = true;

    // Runtime
    bool isActive = true;

    template <class V> void Visit(V& v) { v("isInitiallyActive", isInitiallyActive); }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { isActive = isInitiallyActive; }
};

class SwingThrowComponentGroup final
    : public Kelbrin::ComponentGroup<SwingThrowComponentGroup, SwingThrowComponent> {
    KELBRIN_GROUP(SwingThrowComponentGroup)
};

} // namespace Tavrilo
