// VirtualPadComponent: the pad drawn under the finger on the interface's pad entity: the base panel (its
// width sets the knob's reach), the knob inside it, and the show and hide animations' scale curve.
#pragma once

#include <memory>

#include "framework/ecs/IComponent.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "platform/math/Curve.h"
#include "platform/reflect/Handle.h"
#include "platform/ui/LayoutRect.h"

namespace Tavrilo {

class VirtualPadComponent final : public Kelbrin::ComponentOf<VirtualPadComponent> {
    KELBRIN_COMPONENT(VirtualPadComponent)

public:
    // Seconds of the show and of the hide animation.
    static constexpr float SHOW_DURATION = 0.15f;

    // Properties
    // The pad base; switched on while the pad is out.
    Platform::Handle<Platform::LayoutRect> panel;
    // The knob, a child of panel.
    Platform::Handle<Platform::LayoutRect> pad;
    // The panel's scale over the show animation, evaluated at 0 to 1.
    Platform::Curve showCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Runtime
    bool isShowing = false;
    // The running show or hide animation, if any.
    std::shared_ptr<Kelbrin::EventInvokerSystem::UpdateEvent> handleShowEvent;

    template <class V> void Visit(V& v) {
        v("panel", panel);
        v("pad", pad);
        v("showCurve", showCurve);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { isShowing = false; }
};

} // namespace Tavrilo
