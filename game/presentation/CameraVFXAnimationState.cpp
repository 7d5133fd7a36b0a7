/*
 * Plays camera effects by elapsed time: each Update adds the frame time, writes the overlay and
 * field of view or the rig's position for that moment, and calls Done once Time has passed the
 * duration. The derived Done methods settle their values first and call the base last, so OnDone
 * listeners find the camera already at rest. Scene objects are held by handles and looked up at
 * each use, while the shake's random source is a plain pointer that must outlive the effect.
 */
#include "game/presentation/CameraVFXAnimationState.h"

#include <algorithm>

#include "framework/ecs/Entity.h"
#include "game/player/CameraComponent.h"
#include "platform/math/PerlinNoise.h"
#include "platform/time/Random.h"

namespace Tavrilo {

namespace {

Platform::SceneObject* RigOf(const CameraVFXComponent* component) {
    return component != nullptr && component->owner != nullptr ? component->owner->gameObject : nullptr;
}

// The offset along one axis: noise at speed × t plus a fresh random shift, faded out over the shake and
// kept within the strength a.
float AxisOffset(float speed, float t, float shift, float a) {
    // Recentres noise of about 0 to 1 onto -1 to 1. Noise of 0.75 gives n = 0.5; at t = 0.5 with a
    // = 2 the offset is 0.5 × 2 × 0.5 = 0.5.
    const float n = (Platform::Math::PerlinNoise(speed * t + shift, 0.0f) - 0.5f) * 2.0f;
    const float d = (1.0f - t) * a * n;
    // Taking abs(a) keeps the bounds in order when the strength curve goes negative; std::clamp is
    // undefined with a low bound above the high one.
    return std::clamp(d, -std::abs(a), std::abs(a));
}

} // namespace

void CameraVFXAnimationState::Done() {
    // Set before the callbacks run, so a listener that checks the flag sees a finished effect.
    IsDone = true;
    OnDone.Invoke();
}

AnimationState_Upgrade::AnimationState_Upgrade(CameraVFXComponent& component, Platform::Camera* mainCamera)
    : CameraVFXAnimationState(component), camera_(mainCamera) {
    SetOverlay(0.0f);
    SetFieldOfView(component.initialFOV);
}

void AnimationState_Upgrade::SetOverlay(float r) {
    const CameraVFXComponent* c = Component.Get();
    if (c == nullptr) {
        return;
    }
    if (Platform::CanvasGroup* overlay = c->upgradeVFXOverlay.Get()) {
        const float scale = c->upgradeVFXOverlayScaleCurve.Evaluate(r);
        overlay->GetSceneObject().SetLocalScale({scale, scale, scale});
        overlay->alpha = c->upgradeVFXOverlayOpacityCurve.Evaluate(r);
    }
}

void AnimationState_Upgrade::SetFieldOfView(float degrees) {
    if (Platform::Camera* camera = camera_.Get()) {
        camera->fieldOfView = degrees;
    }
}

void AnimationState_Upgrade::Update(float deltaTime) {
    const CameraVFXComponent* c = Component.Get();
    if (c == nullptr || Time > c->upgradeVFXOverlayDuration) {
        return;
    }
    Time += deltaTime;
    // A zero duration goes straight to the curves' end instead of dividing by zero. The last step
    // can go past 1, which Done corrects by setting exactly 1.
    SetOverlay(c->upgradeVFXOverlayDuration > 0.0f ? Time / c->upgradeVFXOverlayDuration : 1.0f);
    // The beat may be shorter than the overlay. With a beat of 0.5 s, Time 0.25 gives 0.5, and
    // from 0.5 s on it holds at 1 until Done brings back initialFOV.
    const float beat =
        c->beatFOVDuration > 0.0f ? std::min(Time, c->beatFOVDuration) / c->beatFOVDuration : 1.0f;
    SetFieldOfView(c->initialFOV + c->beatFOVCurve.Evaluate(beat));
    if (!IsDone && Time > c->upgradeVFXOverlayDuration) {
        Done();
    }
}

void AnimationState_Upgrade::Done() {
    // The overlay comes to rest at its curves' end values, not at the start values set by the
    // constructor.
    SetOverlay(1.0f);
    if (const CameraVFXComponent* c = Component.Get()) {
        SetFieldOfView(c->initialFOV);
    }
    CameraVFXAnimationState::Done();
}

AnimationState_Shake::AnimationState_Shake(CameraVFXComponent& component,
                                           const ShakeProperties& shakeProperties,
                                           Platform::Camera* mainCamera, Platform::Random& random)
    : CameraVFXAnimationState(component), shake(shakeProperties), random_(&random) {
    const CameraComponent* rig =
        component.owner != nullptr ? component.owner->GetComponent<CameraComponent>() : nullptr;
    if (rig != nullptr) {
        targetPos = rig->target;
        // The offset is copied once here, while Base reads the target's position afresh, so the
        // shake follows a moving target.
        targetPosOffset = rig->posOffset;
    } else if (mainCamera != nullptr) {
        targetPos = &mainCamera->GetSceneObject();
    }
}

Platform::Vec3 AnimationState_Shake::Base() const {
    if (const Platform::SceneObject* target = targetPos.Get()) {
        return target->Position() + targetPosOffset;
    }
    const Platform::SceneObject* rig = RigOf(Component.Get());
    return rig != nullptr ? rig->Position() : targetPosOffset;
}

void AnimationState_Shake::Update(float deltaTime) {
    if (Time > shake.Duration()) {
        return;
    }
    Time += deltaTime;
    // Capped at 1, where the factor 1 - t in AxisOffset brings the shake to zero.
    const float t = shake.Duration() > 0.0f ? std::min(Time / shake.Duration(), 1.0f) : 1.0f;
    if (Platform::SceneObject* rig = RigOf(Component.Get())) {
        // Separate draws keep the axes from moving in step when their speeds are equal.
        const float ox = random_->Range(-1.0f, 1.0f);
        const float oy = random_->Range(-1.0f, 1.0f);
        const float oz = random_->Range(-1.0f, 1.0f);
        const float a = shake.StrengthCurve().Evaluate(t) * shake.Strength();
        const Platform::Vec3 s = shake.Speed();
        // Built on Base, so with a target each frame's offset replaces the last one instead of
        // adding to it.
        rig->SetPosition(Base() + Platform::Vec3{AxisOffset(s.x, t, ox, a), AxisOffset(s.y, t, oy, a),
                                                 AxisOffset(s.z, t, oz, a)});
    }
    if (!IsDone && Time > shake.Duration()) {
        Done();
    }
}

void AnimationState_Shake::Done() {
    if (Platform::SceneObject* rig = RigOf(Component.Get())) {
        // Takes out the last offset, which matters when the shake is ended before it has faded.
        rig->SetPosition(Base());
    }
    CameraVFXAnimationState::Done();
}

} // namespace Tavrilo
