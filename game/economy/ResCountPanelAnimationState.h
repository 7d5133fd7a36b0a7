// The animation states of a resource counter (ResCountPanelSystem::AnimationState): the pulse of the
// panel's scale along its beat curve when its amount changes.
#pragma once

#include <algorithm>
#include <functional>

#include "game/economy/ResCountPanelComponent.h"
#include "platform/math/Curve.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class ResCountPanelAnimationState {
public:
    explicit ResCountPanelAnimationState(ResCountPanelComponent& component) : Component(component) {}
    virtual ~ResCountPanelAnimationState() = default;
    ResCountPanelAnimationState(const ResCountPanelAnimationState&) = delete;
    ResCountPanelAnimationState& operator=(const ResCountPanelAnimationState&) = delete;

    ResCountPanelComponent& Component;
    // Seconds elapsed.
    float Time = 0.0f;

    virtual float Duration() const = 0;
    virtual void OnUpdate(float deltaTime) = 0;
};

// One pulse: the panel's scale follows the curve over a quarter of a second and ends at exactly 1.
class AnimationState_Beat final : public ResCountPanelAnimationState {
public:
    static constexpr float DURATION = 0.25f;

    AnimationState_Beat(ResCountPanelComponent& component, Platform::Curve curve)
        : ResCountPanelAnimationState(component), Curve(std::move(curve)) {}

    Platform::Curve Curve;
    std::function<void()> OnDone;
    bool IsDone = false;

    float Duration() const override { return DURATION; }
    void OnUpdate(float deltaTime) override {
        Platform::SceneObject& panel = *Component.owner->gameObject;
        const float scale = Curve.Evaluate(Time / DURATION);
        panel.SetLocalScale({scale, scale, scale});
        Time = std::min(Time + deltaTime, DURATION);
        if (!IsDone && Time >= DURATION) {
            IsDone = true;
            if (OnDone) {
                OnDone();
            }
            panel.SetLocalScale(Platform::Vec3::One());
        }
    }
};

} // namespace Tavrilo
