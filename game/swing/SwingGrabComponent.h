// SwingGrabComponent: the swing's grab, which takes a light enough grabbable onto the rope's end and holds
// it. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/swing/GrabbableComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class SwingGrabComponent final : public Kelbrin::ComponentOf<SwingGrabComponent> {
    KELBRIN_COMPONENT(SwingGrabComponent)

public:
    // Properties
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
