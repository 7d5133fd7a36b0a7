// Turns the broadcaster's press, release and position callbacks into bus events; positions only while
// the pointer is pressed.
// Serves: the broadcaster's OnInputTap, OnInputReleaseTap, OnInputTapPos callback lists
// Raises: OnInputTap, OnInputReleaseTap, OnInputTapPos
#pragma once

#include "framework/systems/AGameSystem.h"
#include "game/player/InputBroadcasterComponent.h"
#include "platform/math/Vec2.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class InputBroadcasterSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(InputBroadcasterSystem)

public:
    InputBroadcasterSystem() = default;
    // The broadcaster of the base scene, handed over by the game manager.
    explicit InputBroadcasterSystem(InputBroadcasterComponent* broadcaster) : component(broadcaster) {}
    // Takes its callbacks back: the broadcaster may outlive the roster (it reports a cancel when the
    // scene switches it off after the game manager has ended the systems).
    ~InputBroadcasterSystem() override;
    InputBroadcasterSystem(const InputBroadcasterSystem&) = delete;
    InputBroadcasterSystem& operator=(const InputBroadcasterSystem&) = delete;

    Platform::Handle<InputBroadcasterComponent> component;
    bool isTapping = false;

    void SetupEvents() override;

private:
    void OnInputTap();
    void OnInputReleaseTap();
    void OnInputTapPos(Platform::Vec2 pos);
};

} // namespace Tavrilo
