/*
 * Bridges the broadcaster's callback lists to the event bus, keeping isTapping from press to
 * release as the filter for positions.
 */
#include "game/player/InputBroadcasterSystem.h"

#include "framework/event/GameEvent.h"

namespace Tavrilo {

InputBroadcasterSystem::~InputBroadcasterSystem() {
    // The callbacks added in SetupEvents capture this, so they must not stay in the lists once the
    // system is gone.
    if (InputBroadcasterComponent* broadcaster = component.Get()) {
        broadcaster->OnInputTap.Remove(this);
        broadcaster->OnInputReleaseTap.Remove(this);
        broadcaster->OnInputTapPos.Remove(this);
    }
}

void InputBroadcasterSystem::SetupEvents() {
    if (!component) {
        return;
    }
    component->OnInputTap.Add(this, [this] { OnInputTap(); });
    component->OnInputReleaseTap.Add(this, [this] { OnInputReleaseTap(); });
    component->OnInputTapPos.Add(this, [this](Platform::Vec2 pos) { OnInputTapPos(pos); });
}

void InputBroadcasterSystem::OnInputTap() {
    isTapping = true;
    gameEvent->OnInputTap.Raise();
}

void InputBroadcasterSystem::OnInputReleaseTap() {
    isTapping = false;
    gameEvent->OnInputReleaseTap.Raise();
}

void InputBroadcasterSystem::OnInputTapPos(Platform::Vec2 pos) {
    // For position, press, position, release, position, only the middle position is raised.
    if (isTapping) {
        gameEvent->OnInputTapPos.Raise(pos);
    }
}

} // namespace Tavrilo
