// Runs the quest chain: sets up the quest entity's runtimes from the save document, selects the current
// quest (the main list in order, skipping rewarded quests, then the endgame list round and round), counts
// through the quests' own handlers, shows the panel, pays the rewards, and points the tutorial arrow at the
// current quest's target every few seconds. A completion selects the next quest 2 seconds later.
// Serves: OnSpawnedEntity, OnForceClearCurrentQuest (and the quests' counting handlers)
// Raises: OnShowQuestUI, OnDelayInvoke, OnIncreaseCollectorItem, OnAnalytics_Event_QuestCleared,
//         OnRemoveTutorialArrow (and through the quests OnSpawnTutorialArrow); asks GetPlayer
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/progression/QuestComponent.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class QuestSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(QuestSystem)

public:
    // The document's questDatas, from Load.
    std::vector<GameData::QuestData>* saveDatas = nullptr;
    Platform::Handle<QuestComponent> component;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnForceClearCurrentQuest();

    void SelectNextQuest();
    void SetUp(const std::shared_ptr<QuestRuntime>& runtime);
    void IncreaseCount(QuestRuntime& runtime, std::int32_t increment);
    void ApplyRewards(QuestRuntime& runtime);
    void ShowQuestUI(const std::shared_ptr<QuestRuntime>& runtime, bool selectNextWhenComplete);
    // Schedules SelectNextQuest unless one is already pending, so a quest counted past its target moves
    // the chain on once.
    void ScheduleSelectNextQuest();
    bool IsCurrent(const QuestRuntime& runtime) const;
    // The runtime the chain is at now: the main quest, else the selected endgame quest, else null.
    std::shared_ptr<QuestRuntime> CurrentRuntime() const;

    std::shared_ptr<Kelbrin::EventInvokerSystem::DelayedEvent> pendingSelect_;
};

} // namespace Tavrilo
