// SwingGrabComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/swing/GrabbableComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class SwingGrabComponent final : public Kelbrin::ComponentOf<SwingGrabComponent> {
    KELBRIN_COMPONENT(SwingGrabComponent)

public:
    // Properties (the fields the swing reads; the rest arrive with the grab system)
    bool isInitiallyActive = true;

    // Runtime
    bool isActive = true;
    // The held object; none while nothing is held.
    Platform::Handle<GrabbableComponent> currentGrabbedComponent;

    template <class V> void Visit(V& v) { v("isInitiallyActive", isInitiallyActive); }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        isActive = isInitiallyActive;
        currentGrabbedComponent = nullptr;
    }
};

class SwingGrabComponentGroup final
    : public Kelbrin::ComponentGroup<SwingGrabComponentGroup, SwingGrabComponent> {
    KELBRIN_GROUP(SwingGrabComponentGroup)
};

} // namespace Tavrilo
