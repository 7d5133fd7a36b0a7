// Turns the broadcaster's press, release and position callbacks into bus events; positions only while
// the pointer is pressed.
// Serves: the broadcaster's OnInputTap, OnInputReleaseTap, OnInputTapPos callback lists
// Raises: OnInputTap, OnInputReleaseTap, OnInputTapPos
#pragma once

#include "framework/systems/AGameSystem.h"
#include "platform/math/Vec2.h"

namespace Tavrilo {

class InputBroadcasterComponent;

class InputBroadcasterSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(InputBroadcasterSystem)

public:
    InputBroadcasterSystem() = default;
    // The broadcaster of the base scene, handed over by the game manager.
    explicit InputBroadcasterSystem(InputBroadcasterComponent* broadcaster) : component(broadcaster) {}

    InputBroadcasterComponent* component = nullptr;
    bool isTapping = false;

    void SetupEvents() override;

private:
    void OnInputTap();
    void OnInputReleaseTap();
    void OnInputTapPos(Platform::Vec2 pos);
};

} // namespace Tavrilo
