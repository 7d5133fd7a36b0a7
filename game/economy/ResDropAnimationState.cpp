/*
 * Moves, scales and tints a resource drop by curves over time. Building a state places the drop at
 * its start; OnUpdate then checks whether time is up before it advances the clock and writes a
 * pose. The flights and the hiding thus show their pose at full time, and OnDone runs on the
 * following call. The idle keeps its own clocks and may start over instead of finishing.
 */
#include "game/economy/ResDropAnimationState.h"

#include <algorithm>
#include <cmath>

namespace Tavrilo {

ResDropAnimationState::ResDropAnimationState(ResDropComponent& component, Platform::Vec3 startPos,
                                             Platform::Vec3 endPos)
    : Component(component), Transform(*component.owner->gameObject), StartPos(startPos), endPos_(endPos) {
    Transform.SetPosition(startPos);
}

bool ResDropAnimationState::FinishWhenTimeIsUp() {
    if (IsDone) {
        return true;
    }
    if (Time < Duration()) {
        return false;
    }
    // Set before OnDone, so that the callback sees a finished state and later calls cannot run it
    // again.
    IsDone = true;
    if (OnDone) {
        OnDone();
    }
    return true;
}

float ResDropAnimationState::Advance(float deltaTime) {
    // The cap makes the last step land exactly on 1: with 0.25 s and steps of 0.1 s the results
    // are 0.4, 0.8 and 1.
    Time = std::min(Time + deltaTime, Duration());
    return Duration() > 0.0f ? Time / Duration() : 1.0f;
}

void AnimationState_Drop::OnUpdate(float deltaTime) {
    if (FinishWhenTimeIsUp()) {
        return;
    }
    if (!IsHalfway && Time >= 0.5f * Duration()) {
        IsHalfway = true;
        if (OnHalfway) {
            OnHalfway();
        }
    }
    const float u = Advance(deltaTime);
    const Platform::Vec3 span = EndPos() - StartPos;
    const float xz = Component.dropAnimationCurveXZ.Evaluate(u);
    const float y = Component.dropAnimationCurveY.Evaluate(u);
    // The height curve scales the height difference: from 1 to 3, a value of 1.5 gives 4, above
    // the landing point. With equal heights the flight stays level.
    Transform.SetPosition(StartPos + Platform::Vec3{span.x * xz, span.y * y, span.z * xz});
}

void AnimationState_Idle::TryDone() {
    if (!Component.isAutoHideAfterIdle) {
        // Restarts both the blink and the bob without running OnDone; OnUpdate then goes on with a
        // normal step in the same call.
        Time = 0.0f;
        TimePosY = 0.0f;
        return;
    }
    IsDone = true;
    if (OnDone) {
        OnDone();
    }
}

void AnimationState_Idle::OnUpdate(float deltaTime) {
    if (IsDone) {
        return;
    }
    if (Time >= Duration()) {
        TryDone();
        if (IsDone) {
            return;
        }
    }
    Time += deltaTime;
    const float period = Component.idlePosYCurveDuration;
    // The remainder carries over, so the bob does not jump: with a period of 3, 2.9 plus 0.2
    // becomes 0.1.
    TimePosY = period > 0.0f ? std::fmod(TimePosY + deltaTime, period) : 0.0f;
    if (Platform::SceneObject* model = Component.model.Get()) {
        const float bob = period > 0.0f ? TimePosY / period : 0.0f;
        model->SetLocalPosition({0.0f, Component.idlePosYCurve.Evaluate(bob), 0.0f});
        model->RotateSelf({0.0f, Component.idleRotateSpeed * deltaTime, 0.0f});
    }
    const float blink =
        Duration() > 0.0f ? Component.idleToHideBlinkingColorCurve.Evaluate(Time / Duration()) : 0.0f;
    Component.SetMeshColor(Platform::Color::Lerp(Component.initialMeshColor, Component.collectColor,
                                                 std::clamp(blink, 0.0f, 1.0f)));
}

AnimationState_Collect::AnimationState_Collect(ResDropComponent& component, Platform::Vec3 startPos,
                                               Platform::SceneObject& target)
    : ResDropAnimationState(component, startPos, target.Position()), endPosTransform_(&target) {}

Platform::Vec3 AnimationState_Collect::EndPos() const {
    const Platform::SceneObject* target = endPosTransform_.Get();
    // The fallback is the target's position when this state was built, unless SetEndPos has
    // changed it since.
    return target != nullptr ? target->Position() : ResDropAnimationState::EndPos();
}

void AnimationState_Collect::OnUpdate(float deltaTime) {
    if (FinishWhenTimeIsUp()) {
        return;
    }
    const float u = Advance(deltaTime);
    const float f = Component.collectAnimationCurvePos.Evaluate(u);
    const float g = Component.collectAnimationCurvePosExtraY.Evaluate(u);
    Transform.SetPosition(StartPos + (EndPos() - StartPos) * f + Platform::Vec3{0.0f, g, 0.0f});
    // Size follows progress along the path, not time: at f = 0.75 the drop is a quarter of full
    // size.
    const float scale = 1.0f - f;
    Transform.SetLocalScale({scale, scale, scale});
    const float blend = std::clamp(Component.collectAnimationCurveColor.Evaluate(u), 0.0f, 1.0f);
    Component.SetMeshColor(Platform::Color::Lerp(Component.initialMeshColor, Component.collectColor, blend));
}

void AnimationState_Hide::OnUpdate(float deltaTime) {
    if (FinishWhenTimeIsUp()) {
        return;
    }
    const float scale = Component.hideAnimationCurve.Evaluate(Advance(deltaTime));
    Transform.SetLocalScale({scale, scale, scale});
}

} // namespace Tavrilo
