/*
 * Drives the swipe hint through one animator bool and, on hiding, starts a routine that destroys
 * the hint's own object after the delay. ShowUI and HideUI reach the animation only once Awake has
 * found the animator; without one they skip it, yet hiding still schedules the removal.
 */
#include "game/player/SwipeToMoveCanvas.h"

#include "platform/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/RoutineScheduler.h"

namespace Tavrilo {

void SwipeToMoveCanvas::Awake() {
    animator = GetSceneObject().GetBehaviour<Platform::AnimationController>();
}

void SwipeToMoveCanvas::ShowUI() {
    if (animator != nullptr) {
        animator->SetBool(show_parameter, true);
    }
}

void SwipeToMoveCanvas::HideUI() {
    if (animator != nullptr) {
        animator->SetBool(show_parameter, false);
    }
    const Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices();
    if (services != nullptr && services->routines != nullptr) {
        services->routines->Start(*this, DestroyLater());
    }
}

Platform::Routine SwipeToMoveCanvas::DestroyLater() {
    co_await Platform::WaitSeconds(DESTROY_DELAY);
    GetSceneObject().GetScene()->Manager().Destroy(GetSceneObject());
}

} // namespace Tavrilo
