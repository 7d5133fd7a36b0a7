// The animation states of a resource drop (ResDropSystem::AnimationState and its four kinds): the flight
// to the landing point, the idle bob and spin, the flight into the collector and the shrinking away. A
// state belongs to its drop; the drop system runs the current one every frame, and a finished state hands
// over through its OnDone callback.
#pragma once

#include <functional>

#include "game/economy/ResDropComponent.h"
#include "platform/math/Curve.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class ResDropAnimationState {
public:
    // Moves the drop's scene object to startPos.
    ResDropAnimationState(ResDropComponent& component, Platform::Vec3 startPos, Platform::Vec3 endPos);
    virtual ~ResDropAnimationState() = default;
    ResDropAnimationState(const ResDropAnimationState&) = delete;
    ResDropAnimationState& operator=(const ResDropAnimationState&) = delete;

    ResDropComponent& Component;
    // The drop entity's scene object.
    Platform::SceneObject& Transform;
    Platform::Vec3 StartPos;
    // Seconds elapsed.
    float Time = 0.0f;
    bool IsDone = false;
    std::function<void()> OnDone;

    virtual float Duration() const = 0;
    virtual Platform::Vec3 EndPos() const { return endPos_; }
    virtual void SetEndPos(Platform::Vec3 endPos) { endPos_ = endPos; }
    virtual void OnUpdate(float deltaTime) = 0;

protected:
    // The done check the flights share: once Time has reached Duration, marks done and runs OnDone once.
    // True when the state finished, now or before: the frame's step is then skipped.
    bool FinishWhenTimeIsUp();
    // Time = min(Time + deltaTime, Duration); the normalised time after it.
    float Advance(float deltaTime);

private:
    Platform::Vec3 endPos_;
};

// The flight from where the drop was thrown to its landing point; collectable from half its time on.
class AnimationState_Drop final : public ResDropAnimationState {
public:
    using ResDropAnimationState::ResDropAnimationState;

    bool IsHalfway = false;
    std::function<void()> OnHalfway;

    float Duration() const override { return Component.dropAnimationDuration; }
    void OnUpdate(float deltaTime) override;
};

// Bobbing and spinning of the model where the drop landed, with the warning blink before hiding.
class AnimationState_Idle final : public ResDropAnimationState {
public:
    using ResDropAnimationState::ResDropAnimationState;

    // The bob clock, modulo one period.
    float TimePosY = 0.0f;

    float Duration() const override { return Component.idleToHideDuration; }
    void OnUpdate(float deltaTime) override;
    // The idle time is up: starts the idle over when the drop does not hide by itself, else finishes.
    void TryDone();
};

// The flight into the collector, following the target as it moves.
class AnimationState_Collect final : public ResDropAnimationState {
public:
    AnimationState_Collect(ResDropComponent& component, Platform::Vec3 startPos,
                           Platform::SceneObject& target);

    float Duration() const override { return Component.collectAnimationDuration; }
    // The target's current world position (its last one once it is gone).
    Platform::Vec3 EndPos() const override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Handle<Platform::SceneObject> endPosTransform_;
};

// The drop shrinking away where it stands.
class AnimationState_Hide final : public ResDropAnimationState {
public:
    using ResDropAnimationState::ResDropAnimationState;

    float Duration() const override { return Component.hideAnimationDuration; }
    Platform::Vec3 EndPos() const override { return Transform.Position(); }
    void OnUpdate(float deltaTime) override;
};

} // namespace Tavrilo
