/*
 * Fades a covering layer in and out by changing the alpha of its canvas group over several frames.
 * FadeOut runs towards 1, which covers the view, and FadeIn towards 0, which uncovers it; both
 * start the same routine. The three public actions are also registered by name, so bound callbacks
 * can call them with a period as their float argument.
 */
#include "game/shell/FadeLayer.h"

#include <algorithm>

#include "platform/Services.h"
#include "platform/scene/BoundMethods.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

namespace Tavrilo {

void FadeLayer::RegisterBoundMethods() {
    Platform::BoundMethods::Register<FadeLayer>(
        "ForceOverlay", [](FadeLayer& layer, const Platform::BoundCallback&) { layer.ForceOverlay(); });
    Platform::BoundMethods::Register<FadeLayer>(
        "FadeOut",
        [](FadeLayer& layer, const Platform::BoundCallback& c) { layer.FadeOut(c.floatArgument); });
    Platform::BoundMethods::Register<FadeLayer>(
        "FadeIn", [](FadeLayer& layer, const Platform::BoundCallback& c) { layer.FadeIn(c.floatArgument); });
}

void FadeLayer::ForceOverlay() {
    GetSceneObject().SetActive(true);
    if (canvasGroup) {
        canvasGroup->alpha = 1.0f;
    }
}

void FadeLayer::FadeOut(float period) {
    GetSceneObject().SetActive(true);
    if (Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices()) {
        services->routines->Start(*this, Fade(1.0f, period));
    }
}

void FadeLayer::FadeIn(float period) {
    // A finished fade to 0 switches the object off, so each action switches it on again first.
    GetSceneObject().SetActive(true);
    if (Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices()) {
        services->routines->Start(*this, Fade(0.0f, period));
    }
}

Platform::Routine FadeLayer::Fade(float target, float period) {
    // Needs a scene, services and a clock; the reference is held across frames, so the clock must
    // outlive the routine.
    const Platform::Time& time = *GetSceneObject().GetScene()->Manager().GetServices()->time;
    // Starts from the current alpha, so the layer does not jump when it is already partly visible.
    const float start = canvasGroup ? canvasGroup->alpha : 1.0f - target;
    for (float t = 0.0f; t <= period;) {
        t += time.DeltaTime();
        // A period of 0 (or less) reaches the target in the first step.
        const float ratio = period > 0.0f ? std::clamp(t / period, 0.0f, 1.0f) : 1.0f;
        if (canvasGroup) {
            // From 0.25 to 1 over 2 seconds, the alpha after 1 second is 0.25 + 0.75 * 0.5 =
            // 0.625.
            canvasGroup->alpha = start + (target - start) * ratio;
        }
        co_await Platform::NextFrame();
    }
    if (canvasGroup) {
        // Sets the exact end value, also for a negative period, where the loop never runs.
        canvasGroup->alpha = target;
    }
    if (target == 0.0f) {
        GetSceneObject().SetActive(false);
    }
}

} // namespace Tavrilo
