// InputBroadcasterComponent: the scene behaviour of the base scene that owns the game's input actions and
// turns their callbacks into three plain callback lists: a press, a release and pointer positions. The
// input is created with the behaviour and enabled and disabled with it.
#pragma once

#include <memory>

#include "game/player/TavriloInput.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CallbackList.h"

namespace Tavrilo {

class InputBroadcasterComponent final : public Platform::Behaviour, public TavriloInput::IPlayerActions {
    PLATFORM_BEHAVIOUR(InputBroadcasterComponent)

public:
    Platform::CallbackList<> OnInputTap;
    Platform::CallbackList<> OnInputReleaseTap;
    Platform::CallbackList<Platform::Vec2> OnInputTapPos;
    // Null when the run has no pointer.
    std::unique_ptr<TavriloInput> input;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Started: a press; canceled: a release; performed is ignored.
    void OnTap(const Platform::InputContext& context) override;
    // Every phase reports the position.
    void OnTapPos(const Platform::InputContext& context) override;
};

} // namespace Tavrilo
