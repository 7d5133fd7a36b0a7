// The bar's three animations. Each update applies the curve at the time before the step, so the last frame
// of a show or K.O. applies the curve just below its end; only the hide sets its final scale.
#include <algorithm>

#include "game/presentation/HealthBarSystem.h"

namespace Tavrilo {

namespace {

void SetScale(const Platform::Handle<Platform::SceneObject>& object, float scale) {
    if (Platform::SceneObject* o = object.Get()) {
        o->SetLocalScale(Platform::Vec3::One() * scale);
    }
}

} // namespace

// The cap keeps Time / DURATION within 1 for the curves: a show at 0.14 stepped by 0.02 stops at
// 0.15 and reports true. IsDone is left to Finish, which the caller must call on true.
bool HealthBarSystem::FinishingState::Advance(float deltaTime) {
    Time = std::min(Time + deltaTime, Duration());
    return !IsDone && Time >= Duration();
}

// The callbacks may drop the bar's reference to this state, so whoever updates it must hold one of
// its own.
void HealthBarSystem::FinishingState::Finish() {
    IsDone = true;
    OnDone.Invoke();
}

// The state keeps a reference to the component's curve, so the bar must outlive it. Scaling to 0
// here avoids a full-size bar before the first update.
HealthBarSystem::AnimationState_Show::AnimationState_Show(HealthBarComponent& component,
                                                          const Platform::Curve& scaleCurve)
    : FinishingState(component), ScaleCurve(scaleCurve) {
    SetScale(Component.fillParent, 0.0f);
}

void HealthBarSystem::AnimationState_Show::OnUpdate(float deltaTime) {
    SetScale(Component.fillParent, ScaleCurve.Evaluate(Time / DURATION));
    if (Advance(deltaTime)) {
        Finish();
    }
}

// Starts from the curve's end even if a show was cut short; at Time 0.05 it reads the curve at
// about 0.67.
void HealthBarSystem::AnimationState_Hide::OnUpdate(float deltaTime) {
    SetScale(Component.fillParent, ScaleCurve.Evaluate(1.0f - Time / DURATION));
    if (Advance(deltaTime)) {
        // Set before Finish, whose callbacks may already return the bar to the pool.
        SetScale(Component.fillParent, 0.0f);
        Finish();
    }
}

HealthBarSystem::AnimationState_KO::AnimationState_KO(HealthBarComponent& component,
                                                      const Platform::Curve& scaleCurve,
                                                      const Platform::Curve& rotationCurve)
    : FinishingState(component), ScaleCurve(scaleCurve), RotationCurve(rotationCurve) {
    SetScale(Component.koParent, 0.0f);
}

void HealthBarSystem::AnimationState_KO::OnUpdate(float deltaTime) {
    const float s = Time / DURATION;
    SetScale(Component.koParent, ScaleCurve.Evaluate(s));
    if (Platform::SceneObject* sign = Component.koParent.Get()) {
        // x and y are read back so that the sign keeps its tilt; a curve value of 0.5 turns z to
        // 180 degrees.
        const Platform::Vec3 angles = sign->LocalEulerAngles();
        sign->SetLocalEulerAngles({angles.x, angles.y, RotationCurve.Evaluate(s) * 360.0f});
    }
    if (Advance(deltaTime)) {
        Finish();
    }
}

} // namespace Tavrilo
