// Shows the current quest on the quest panel: icon, title, "count/target" and a bar that moves to the
// count's share at fillSpeed. Progress pulses the panel; a completion opens it, flies the reward icons to
// the resource counters and calls the quest's reward callback once they have arrived.
// Serves: OnSpawnedEntity, OnShowQuestUI
// Raises: OnDelayInvoke; asks GetResCountFlyingIconTargetPos
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/progression/QuestUIComponent.h"
#include "game/progression/QuestUIData.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class QuestUISystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(QuestUISystem)

public:
    // The values of the panel's "int_state".
    enum class AnimationState : std::int32_t { Hidden = 0, Idle = 1, Completed = 2 };
    using QuestUIData = Tavrilo::QuestUIData;

    Platform::Handle<QuestUIComponent> component;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // The progress text: "{count}/{target}".
    static std::string FillText(std::int32_t currentCount, std::int32_t maxCount);

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnShowQuestUI(QuestUIData& data);

    void PlayCompleted(QuestUIComponent& panel, const QuestUIData& data);
};

} // namespace Tavrilo
