// The phases of a split animation: a phase runs for its Duration, advanced by OnUpdate each frame, and calls
// its OnDone once when its time reaches the end. The split phase only counts; the shrink phase scales the
// recorded pieces along its curve, reading the time before each frame's step.
#pragma once

#include <functional>

#include "platform/math/Curve.h"

namespace Tavrilo {

class SplitAnimationComponent;

class SplitAnimationState {
public:
    SplitAnimationState(SplitAnimationComponent& component, float duration)
        : Component(&component), Duration(duration) {}
    virtual ~SplitAnimationState() = default;

    SplitAnimationComponent* Component;
    // Seconds.
    float Duration;
    float Time = 0.0f;

    virtual void OnUpdate(float deltaTime) = 0;
};

// The pieces fall apart under physics.
class SplitAnimationState_Split final : public SplitAnimationState {
public:
    SplitAnimationState_Split(SplitAnimationComponent& component, float duration,
                              std::function<void()> onDone)
        : SplitAnimationState(component, duration), OnDone(std::move(onDone)) {}

    std::function<void()> OnDone;
    bool IsDone = false;

    void OnUpdate(float deltaTime) override;
};

// The pieces, frozen where they fell, shrink along ScaleCurve.
class SplitAnimationState_Shrink final : public SplitAnimationState {
public:
    SplitAnimationState_Shrink(SplitAnimationComponent& component, float duration, Platform::Curve scaleCurve,
                               std::function<void()> onDone)
        : SplitAnimationState(component, duration), ScaleCurve(std::move(scaleCurve)),
          OnDone(std::move(onDone)) {}

    Platform::Curve ScaleCurve;
    std::function<void()> OnDone;
    bool IsDone = false;

    void OnUpdate(float deltaTime) override;
};

} // namespace Tavrilo
