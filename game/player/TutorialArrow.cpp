// Fades run as frame routines: a fade in sets alpha = t × 2 × initialColorAlpha for t from 0 up to 0.5 s,
// a fade out the same for t from 0.5 s down to 0; each ends at its exact final alpha. Starting one stops
// the other.
#include "game/player/TutorialArrow.h"

#include <cmath>

#include "platform/Services.h"
#include "platform/math/MathF.h"
#include "platform/math/Quat.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace Tavrilo {

namespace {

// Below this alpha the arrow counts as already invisible.
constexpr float INVISIBLE_ALPHA = 0.01f;

} // namespace

Platform::RoutineScheduler* TutorialArrow::Routines() const {
    const Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices();
    return services != nullptr ? services->routines : nullptr;
}

float TutorialArrow::FrameTime() const {
    const Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices();
    return services != nullptr && services->time != nullptr ? services->time->DeltaTime() : 0.0f;
}

// A missing renderer reads as alpha 0. If it is missing from Awake on, initialColorAlpha is 0 too,
// so both fades return before starting a routine.
float TutorialArrow::Alpha() const {
    return mr ? mr->GetMaterial().GetColor(COLOR).a : 0.0f;
}

void TutorialArrow::SetAlpha(float alpha) {
    if (Platform::MeshRenderer* renderer = mr.Get()) {
        // The colour is read back first so that only its alpha changes.
        Platform::Color color = renderer->GetMaterial().GetColor(COLOR);
        color.a = alpha;
        renderer->GetMaterial().SetColor(COLOR, color);
    }
}

void TutorialArrow::Awake() {
    // Must be read before StopAiming, because the fade it starts scales by this value and ends at
    // alpha 0.
    initialColorAlpha = Alpha();
    StopAiming();
}

void TutorialArrow::StartAiming(Platform::SceneObject& newOrigin, Platform::SceneObject& newTarget) {
    // Comes before FadeIn, which gives up on an inactive object; a completed fade out leaves the
    // object inactive.
    GetSceneObject().SetActive(true);
    origin = &newOrigin;
    target = &newTarget;
    FadeIn();
}

void TutorialArrow::StopAiming() {
    // Without a target Update returns early, so the arrow keeps its last pose while it fades.
    target = {};
    FadeOut();
}

void TutorialArrow::StopFade() {
    if (Platform::RoutineScheduler* routines = Routines(); routines != nullptr && corVisible) {
        routines->Stop(corVisible);
    }
    corVisible = {};
}

void TutorialArrow::FadeIn() {
    Platform::RoutineScheduler* routines = Routines();
    // This exit comes before StopFade, so a fade already running is left alone.
    if (!GetSceneObject().ActiveSelf() || isForceInvisble || routines == nullptr) {
        return;
    }
    StopFade();
    // FadeInRoutine begins at alpha 0, so an arrow already at full alpha would blink if it were
    // started again.
    if (Platform::Math::Approximately(Alpha(), initialColorAlpha)) {
        return;
    }
    corVisible = routines->Start(*this, FadeInRoutine());
}

void TutorialArrow::FadeOut() {
    Platform::RoutineScheduler* routines = Routines();
    if (!GetSceneObject().ActiveSelf() || routines == nullptr) {
        return;
    }
    StopFade();
    if (Alpha() < INVISIBLE_ALPHA) {
        return;
    }
    corVisible = routines->Start(*this, FadeOutRoutine());
}

Platform::Routine TutorialArrow::FadeInRoutine() {
    for (float t = 0.0f; t < TRANSITION_DURATION; t += FrameTime()) {
        // The factor 2 is 1 / TRANSITION_DURATION and must change with it. With initialColorAlpha
        // 0.8, t = 0.25 gives 0.25 × 2 × 0.8 = 0.4, half of full.
        SetAlpha(t * 2.0f * initialColorAlpha);
        co_await Platform::NextFrame();
    }
    SetAlpha(initialColorAlpha);
}

Platform::Routine TutorialArrow::FadeOutRoutine() {
    for (float t = TRANSITION_DURATION; t > 0.0f; t -= FrameTime()) {
        SetAlpha(t * 2.0f * initialColorAlpha);
        co_await Platform::NextFrame();
    }
    SetAlpha(0.0f);
    // Reached only when the fade runs to its end; a fade in that stops this routine earlier keeps
    // the object active.
    GetSceneObject().SetActive(false);
}

void TutorialArrow::Update(float /*deltaTime*/) {
    Platform::SceneObject* from = origin.Get();
    Platform::SceneObject* to = target.Get();
    if (from == nullptr || to == nullptr) {
        return;
    }
    Platform::SceneObject& arrow = GetSceneObject();
    // Moved first, because the direction and the length below are both measured from the arrow's
    // own position.
    arrow.SetPosition(from->Position());
    Platform::Vec3 flat = to->Position() - arrow.Position();
    // Dropping the height keeps the arrow level: an offset of (3, 2, 4) turns it along (3, 0, 4).
    flat.y = 0.0f;
    Platform::Quat look;
    // When no rotation can be made from the direction, the arrow keeps the one it had.
    if (Platform::Quat::TryLookRotation(flat, Platform::Vec3::Up(), look)) {
        arrow.SetRotation(look);
    }
    Platform::Vec3 scale = arrow.LocalScale();
    scale.z = Platform::Vec3::Distance(arrow.Position(), to->Position());
    arrow.SetLocalScale(scale);
}

} // namespace Tavrilo
