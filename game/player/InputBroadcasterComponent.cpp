/*
 * Builds the input actions over the pointer service and registers itself as their receiver, so
 * each tap or position callback leaves at once through the matching callback list.
 */
#include "game/player/InputBroadcasterComponent.h"

#include "platform/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

void InputBroadcasterComponent::Awake() {
    const Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices();
    // Returning here leaves input null, which is why OnEnable and OnDisable test it first.
    if (services == nullptr || services->pointer == nullptr) {
        return;
    }
    input = std::make_unique<TavriloInput>(*services->pointer);
    input->Player().AddCallbacks(this);
}

void InputBroadcasterComponent::OnEnable() {
    if (input != nullptr) {
        input->Enable();
    }
}

void InputBroadcasterComponent::OnDisable() {
    if (input != nullptr) {
        input->Disable();
    }
}

void InputBroadcasterComponent::OnTap(const Platform::InputContext& context) {
    if (context.phase == Platform::InputPhase::Started) {
        OnInputTap.Invoke();
    } else if (context.phase == Platform::InputPhase::Canceled) {
        OnInputReleaseTap.Invoke();
    }
}

// Positions go out whether or not a press is held; InputBroadcasterSystem drops those outside one.
void InputBroadcasterComponent::OnTapPos(const Platform::InputContext& context) {
    OnInputTapPos.Invoke(context.ReadVec2());
}

} // namespace Tavrilo
