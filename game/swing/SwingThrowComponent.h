// SwingThrowComponent: the swing's release motion, the aimed throw of the held object and the arrows showing
// its direction. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class SwingThrowComponent final : public Kelbrin::ComponentOf<SwingThrowComponent> {
    KELBRIN_COMPONENT(SwingThrowComponent)

public:
    // Properties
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
