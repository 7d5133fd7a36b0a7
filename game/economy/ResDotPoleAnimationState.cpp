/*
 * Poses a price panel from elapsed time for its beat and its completion: Update hands Advance a
 * callback that turns seconds into a pose, and Done writes an end pose before the base class
 * finishes.
 */
#include "game/economy/ResDotPoleAnimationState.h"

#include <algorithm>

namespace Tavrilo {

ResDotPoleBeatState::ResDotPoleBeatState(ResDotPoleComponent& component) : FiniteState(component) {
    // Scale 0 from the moment the state is built, so the panel does not keep its old size until
    // the first Update.
    SetScale(0.0f);
}

void ResDotPoleBeatState::Update(float deltaTime) {
    const float duration = Component.beatDuration;
    Advance(deltaTime, duration,
            [this, duration](float t) { SetScale(Component.beatScaleCurve.Evaluate(t / duration)); });
}

void ResDotPoleBeatState::Done() {
    SetScale(Component.beatScaleCurve.Evaluate(1.0f));
    FiniteState::Done();
}

void ResDotPoleCompleteState::Update(float deltaTime) {
    const float duration = Component.completedDuration;
    Advance(deltaTime, duration, [this, duration](float t) {
        // Runs on showDuration, not on this state's own duration: with 0.2 s and 0.3 s the value
        // reaches 0 at 0.2 s, and the clamp holds it there while the check mark plays on.
        ShowAt(std::clamp(1.0f - t / Component.showDuration, 0.0f, 1.0f));
        const float v = std::clamp(t / duration, 0.0f, 1.0f);
        if (Platform::CanvasGroup* check = Component.checkCanvasGroup.Get()) {
            Platform::SceneObject& mark = check->GetSceneObject();
            const float scale = Component.checkScaleCurve.Evaluate(v);
            mark.SetLocalScale({scale, scale, scale});
            Platform::Vec3 angles = mark.LocalEulerAngles();
            angles.z = Component.checkRotationCurve.Evaluate(v) * 360.0f;
            mark.SetLocalEulerAngles(angles);
        }
    });
}

void ResDotPoleCompleteState::Done() {
    ShowAt(0.0f);
    if (Platform::CanvasGroup* check = Component.checkCanvasGroup.Get()) {
        const float scale = Component.showScaleCurve.Evaluate(1.0f);
        check->GetSceneObject().SetLocalScale({scale, scale, scale});
        check->alpha = std::clamp(Component.checkScaleCurve.Evaluate(1.0f), 0.0f, 1.0f);
    }
    FiniteState::Done();
}

} // namespace Tavrilo
