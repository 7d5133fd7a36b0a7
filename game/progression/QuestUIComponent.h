// QuestUIComponent: the on-screen panel that shows the current quest's icon, title and progress. Authored in
// content and reset when its entity is registered. Its animation controller's int "int_state" (Hidden 0,
// Idle 1, Completed 2) picks the panel's look; the state "beat" on layer 1 pulses it on progress and
// "completed" on layer 0 opens it from "hidden" on a completion.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/ecs/IComponent.h"
#include "game/economy/FlyingIconAnimator.h"
#include "platform/animation/AnimationController.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class QuestUIComponent final : public Kelbrin::ComponentOf<QuestUIComponent> {
    KELBRIN_COMPONENT(QuestUIComponent)

public:
    static constexpr std::int32_t Parameter_Mode = Platform::AnimationController::Id("int_state");
    static constexpr std::int32_t Animation_Beat = Platform::AnimationController::Id("beat");
    static constexpr std::string_view Animation_Hidden_Name = "hidden";
    static constexpr std::int32_t Animation_Completed = Platform::AnimationController::Id("completed");

    // Properties
    Platform::Handle<Platform::AnimationController> animator;
    Platform::Handle<Platform::Image> iconImage;
    Platform::Handle<Platform::TextLabel> text;
    Platform::Handle<Platform::TextLabel> fillText;
    Platform::Handle<Platform::Image> fillImage;
    // Fill units per second.
    float fillSpeed = 1.0f;
    Platform::Handle<FlyingIconAnimator> flyingIconAnimator;

    // Runtime
    float targetFillAmount = 0.0f;

    template <class V> void Visit(V& v) {
        v("animator", animator);
        v("iconImage", iconImage);
        v("text", text);
        v("fillText", fillText);
        v("fillImage", fillImage);
        v("fillSpeed", fillSpeed);
        v("flyingIconAnimator", flyingIconAnimator);
    }
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequirePositive(fillSpeed, 1.0f, "fillSpeed", issues);
    }

    void ResetRuntimeData() { targetFillAmount = 0.0f; }
};

} // namespace Tavrilo
