// The base of the health bar's animations (show, hide, K.O.; HealthBarSystem knows it as
// HealthBarSystem::AnimationState): the bar it moves, the time run so far and a per-frame step. Declared at
// namespace scope so that the bar component can hold the running one.
#pragma once

namespace Tavrilo {

class HealthBarComponent;

class HealthBarAnimationState {
public:
    explicit HealthBarAnimationState(HealthBarComponent& component) : Component(component) {}
    virtual ~HealthBarAnimationState() = default;
    HealthBarAnimationState(const HealthBarAnimationState&) = delete;
    HealthBarAnimationState& operator=(const HealthBarAnimationState&) = delete;

    HealthBarComponent& Component;
    // Seconds run, from 0 up to Duration().
    float Time = 0.0f;

    virtual float Duration() const = 0;
    // Applies the values for Time, then moves Time on by deltaTime (at most to Duration()) and finishes the
    // animation once it got there.
    virtual void OnUpdate(float deltaTime) = 0;
};

} // namespace Tavrilo
