// Shows a message one second after the start of the scene that follows a death of the player, through
// the inter-scene runtime (which outlives the reload). The flag clears only once the message is shown,
// so a reload within that second shows it again in the next scene. Keeps the first registered component
// until it is destroyed.
// Serves: OnSpawnedEntity, OnSetIntersceneRuntimeIsDeadRecently
// Raises: OnDelayInvoke, OnSpawnPopUpPanel_Message
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/PopUpParameter.h"
#include "game/shell/IntersceneManagerComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class IntersceneManagerSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(IntersceneManagerSystem)

public:
    // Seconds from StartGame to the death message.
    static constexpr float MESSAGE_DELAY = 1.0f;

    void SetupEvents() override;
    void StartGame() override;

    static PopUpParameter_Special GetPopUpParameter(const IntersceneManagerComponent::Message& message);

    Platform::Handle<IntersceneManagerComponent> component;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSetIntersceneRuntimeIsDeadRecently();
    void ShowDeadRecentlyMessage();
};

} // namespace Tavrilo
