// SwipeToMoveCanvas: the on-screen prompt asking the player to swipe to move. Its animation controller
// (on the same object) shows and hides it through the bool "boo_show"; hiding also removes the hint
// 2 seconds later, whatever the animation does.
#pragma once

#include <cstdint>

#include "platform/animation/AnimationController.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"

namespace Tavrilo {

class SwipeToMoveCanvas final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(SwipeToMoveCanvas)

public:
    // Seconds from HideUI to the hint's removal.
    static constexpr float DESTROY_DELAY = 2.0f;
    static constexpr std::int32_t show_parameter = Platform::AnimationController::Id("boo_show");

    // Taken from the same object when the hint is created.
    Platform::AnimationController* animator = nullptr;

    void ShowUI();
    void HideUI();

    void Awake() override;

private:
    Platform::Routine DestroyLater();
};

} // namespace Tavrilo
