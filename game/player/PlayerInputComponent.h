// PlayerInputComponent: on the player; turns pad directions into world directions by the camera's yaw and
// remembers whether the finger is down. Its movement and swing are found when the player is registered.
#pragma once

#include "framework/ecs/IComponent.h"
#include "platform/scene/CallbackList.h"

namespace Tavrilo {

class MoveComponent;
class SwingComponent;

class PlayerInputComponent final : public Kelbrin::ComponentOf<PlayerInputComponent> {
    KELBRIN_COMPONENT(PlayerInputComponent)

public:
    // Properties
    // Degrees by which pad directions are turned into world directions (the camera's yaw).
    float cameraAngle = 45.0f;

    // Runtime
    // The finger is down (read by the converter).
    bool isInputting = false;
    MoveComponent* moveComponent = nullptr;
    SwingComponent* swingComponent = nullptr;
    // Called when input starts and when it stops.
    Platform::CallbackList<> OnStarted;
    Platform::CallbackList<> OnStopped;

    template <class V> void Visit(V& v) { v("cameraAngle", cameraAngle); }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        isInputting = false;
        moveComponent = nullptr;
        swingComponent = nullptr;
        OnStarted.Clear();
        OnStopped.Clear();
    }
};

} // namespace Tavrilo
