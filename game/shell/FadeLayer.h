// FadeLayer: a full-screen layer that fades toward opaque (FadeOut) or toward transparent (FadeIn, which
// switches the layer off at the end). Nothing in the game starts them; bound callbacks and scene scripts
// do ("FadeOut" and "FadeIn" take the period as their argument, "ForceOverlay" none).
#pragma once

#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"
#include "platform/ui/CanvasGroup.h"

namespace Tavrilo {

class FadeLayer final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(FadeLayer)

public:
    Platform::Handle<Platform::CanvasGroup> canvasGroup;

    template <class V> void Visit(V& v) { v("canvasGroup", canvasGroup); }

    // Switches the layer on, fully opaque.
    void ForceOverlay();
    // Over period seconds from the current opacity to opaque; the layer stays on.
    void FadeOut(float period);
    // Over period seconds from the current opacity to transparent; then the layer is switched off.
    void FadeIn(float period);

    static void RegisterBoundMethods();

private:
    Platform::Routine Fade(float target, float period);
};

} // namespace Tavrilo
