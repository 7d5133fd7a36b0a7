/*
 * Turns counted events into progress, rewards and moves along the quest chain. A quest's handler
 * calls IncreaseCount, which raises the panel data when that quest is the current one and, at the
 * target, starts the delayed selection. The panel data carries a callback that leads back to
 * ApplyRewards, and the isRewardApplied flag set there is what lets SelectNextQuest walk on
 * through the main list. Load has to run before the quest entity spawns for stored progress to be
 * restored, and the entity has to be taken before StartGame for a first quest to be selected.
 */
#include "game/progression/QuestSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/QuestUIData.h"

namespace Tavrilo {

namespace {

// False for -1, the mark of a finished main chain, and for any index into an empty list.
bool IsInside(std::int32_t index, const std::vector<std::shared_ptr<QuestRuntime>>& runtimes) {
    return index >= 0 && static_cast<std::size_t>(index) < runtimes.size();
}

} // namespace

void QuestSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&QuestSystem::OnSpawnedEntity>(this);
    gameEvent->OnForceClearCurrentQuest.Attach<&QuestSystem::OnForceClearCurrentQuest>(this);
}

void QuestSystem::Load(GameData& gameData) {
    saveDatas = &gameData.Save().questDatas;
}

void QuestSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    QuestComponent* quests = Kelbrin::TakeFirstSpawned(component, entity);
    if (quests == nullptr) {
        return;
    }
    // Stored progress is matched by quest id, so reordering the list keeps it, while a quest whose
    // id has changed starts from its fresh runtime. Endgame runtimes are not restored, as Save
    // does not write them.
    if (saveDatas != nullptr) {
        for (const std::shared_ptr<QuestRuntime>& runtime : quests->questRuntimes) {
            const auto stored =
                std::find_if(saveDatas->begin(), saveDatas->end(), [&](const GameData::QuestData& d) {
                    return d.ID() == runtime->GetQuest().ID();
                });
            if (stored != saveDatas->end()) {
                runtime->currentCount = stored->CurrentCount();
                runtime->isRewardApplied = stored->IsRewardApplied();
            }
        }
    }
    // Main quests that count early are subscribed here. Endgame quests are not, whatever their
    // timing, and get their handler when SelectNextQuest picks them.
    for (const std::shared_ptr<QuestRuntime>& runtime : quests->questRuntimes) {
        if (runtime->GetQuest().SetupTiming() == Quest::SetupTime::OnGameStart) {
            SetUp(runtime);
        }
    }
}

void QuestSystem::StartGame() {
    if (component) {
        SelectNextQuest();
    }
}

void QuestSystem::SetUp(const std::shared_ptr<QuestRuntime>& runtime) {
    // A second subscription would count each event twice, and SelectNextQuest also calls this for
    // quests that were set up early.
    if (runtime->isSetupped) {
        return;
    }
    runtime->isSetupped = true;
    const std::weak_ptr<QuestRuntime> counted = runtime;
    runtime->GetQuest().SetupEvents(*gameEvent, [this, counted](std::int32_t increment) {
        if (const std::shared_ptr<QuestRuntime> held = counted.lock()) {
            IncreaseCount(*held, increment);
        }
    });
}

void QuestSystem::SelectNextQuest() {
    QuestComponent* quests = component.Get();
    if (quests == nullptr) {
        return;
    }
    std::shared_ptr<QuestRuntime> next;
    if (IsInside(quests->currentQuestIndex, quests->questRuntimes)) {
        auto index = static_cast<std::size_t>(quests->currentQuestIndex);
        // The search starts at the current index, not the one after it: a finished quest is passed
        // because its reward has been applied. With flags true, true, false from index 0 it stops
        // at 2. If the reward takes longer than the 2 seconds before selection, the same quest is
        // picked again and its panel replayed.
        while (index < quests->questRuntimes.size() && quests->questRuntimes[index]->isRewardApplied) {
            ++index;
        }
        if (index < quests->questRuntimes.size()) {
            quests->currentQuestIndex = static_cast<std::int32_t>(index);
            next = quests->questRuntimes[index];
        } else {
            quests->currentQuestIndex = -1;
        }
    } else {
        quests->currentQuestIndex = -1;
    }
    if (next == nullptr) {
        // An empty endgame list has nothing to select.
        if (quests->questRuntimesEndgame.empty()) {
            return;
        }
        // The endgame index starts at -1, so the first pass gives 0. With two quests it goes on to
        // 1 and then 2, which is outside and wraps to 0. The list is rebuilt there so that the
        // repeated quests begin at count 0, unrewarded and without a handler.
        ++quests->currentQuestIndexEndgame;
        if (!IsInside(quests->currentQuestIndexEndgame, quests->questRuntimesEndgame)) {
            quests->currentQuestIndexEndgame = 0;
            quests->questRuntimesEndgame = QuestComponent::FreshRuntimes(quests->questListEndgame.Get());
        }
        next = quests->questRuntimesEndgame[static_cast<std::size_t>(quests->currentQuestIndexEndgame)];
    }
    SetUp(next);
    // True covers a quest already at its target when selected, through early counting or a
    // restored save. No further event may come for it, so the reward callback has to move the
    // chain on.
    ShowQuestUI(next, true);
}

void QuestSystem::ShowQuestUI(const std::shared_ptr<QuestRuntime>& runtime, bool selectNextWhenComplete) {
    const Quest& quest = runtime->GetQuest();
    const std::weak_ptr<QuestRuntime> rewarded = runtime;
    Kelbrin::Callback onApplyReward = [this, rewarded, selectNextWhenComplete] {
        const std::shared_ptr<QuestRuntime> held = rewarded.lock();
        if (held == nullptr) {
            return;
        }
        ApplyRewards(*held);
        if (selectNextWhenComplete && held->currentCount >= held->GetQuest().TargetCount()) {
            ScheduleSelectNextQuest();
        }
    };
    // The panel gets the first reward while ApplyRewards pays the whole list. The test for an
    // empty list is needed because front on an empty vector is undefined.
    const ResCount reward = quest.rewards.empty() ? ResCount() : quest.rewards.front();
    QuestUIData data(quest.Icon(), quest.Title(), runtime->currentCount, quest.TargetCount(), reward,
                     std::move(onApplyReward));
    gameEvent->OnShowQuestUI.Raise(data);
}

void QuestSystem::IncreaseCount(QuestRuntime& runtime, std::int32_t increment) {
    if (runtime.isRewardApplied) {
        return;
    }
    // The count is not capped: adding 5 to 8 of 10 gives 13, which still passes the target test
    // below. Once the reward is applied it stays frozen.
    runtime.currentCount += increment;
    if (!IsCurrent(runtime)) {
        return;
    }
    // False, because a completion is scheduled right below and does not wait for the reward
    // callback.
    ShowQuestUI(CurrentRuntime(), false);
    if (runtime.currentCount >= runtime.GetQuest().TargetCount()) {
        ScheduleSelectNextQuest();
    }
}

bool QuestSystem::IsCurrent(const QuestRuntime& runtime) const {
    const std::shared_ptr<QuestRuntime> current = CurrentRuntime();
    return current != nullptr && current.get() == &runtime;
}

std::shared_ptr<QuestRuntime> QuestSystem::CurrentRuntime() const {
    const QuestComponent* quests = component.Get();
    if (quests == nullptr) {
        return nullptr;
    }
    if (IsInside(quests->currentQuestIndex, quests->questRuntimes)) {
        return quests->questRuntimes[static_cast<std::size_t>(quests->currentQuestIndex)];
    }
    // Until SelectNextQuest has set -1, an index outside the main list, such as 0 with an empty
    // list, gives null rather than an endgame quest.
    if (quests->currentQuestIndex == -1 &&
        IsInside(quests->currentQuestIndexEndgame, quests->questRuntimesEndgame)) {
        return quests->questRuntimesEndgame[static_cast<std::size_t>(quests->currentQuestIndexEndgame)];
    }
    return nullptr;
}

void QuestSystem::ScheduleSelectNextQuest() {
    // The event is kept so that its isInvoked flag can be read. A quest going from 10 to 11 of 10
    // during the delay asks again, and a second selection would push the endgame index one quest
    // too far.
    if (pendingSelect_ != nullptr && !pendingSelect_->isInvoked) {
        return;
    }
    pendingSelect_ = std::make_shared<Kelbrin::EventInvokerSystem::DelayedEvent>(
        QuestComponent::DELAY_SELECT_QUEST, [this] { SelectNextQuest(); });
    gameEvent->OnDelayInvoke.Raise(pendingSelect_);
}

// A reward is paid once: a completed quest counted again before its reward replays the presentation, whose
// callback then finds the reward applied.
void QuestSystem::ApplyRewards(QuestRuntime& runtime) {
    if (runtime.isRewardApplied) {
        return;
    }
    // Set before the payment is raised, so that a count which the payment itself brings to this
    // quest returns at once in IncreaseCount.
    runtime.isRewardApplied = true;
    const Quest& quest = runtime.GetQuest();
    const PlayerComponent* player = gameEvent->GetPlayer.Raise();
    ResCollectorComponent* collector = player != nullptr && player->owner != nullptr
                                           ? player->owner->GetComponent<ResCollectorComponent>()
                                           : nullptr;
    if (collector != nullptr) {
        for (const ResCount& reward : quest.rewards) {
            if (const ResItem* item = reward.item.Get()) {
                gameEvent->OnIncreaseCollectorItem.Raise(*collector, *item, reward.count);
            }
        }
    }
    gameEvent->OnAnalytics_Event_QuestCleared.Raise(quest.ID());
}

void QuestSystem::OnForceClearCurrentQuest() {
    const std::shared_ptr<QuestRuntime> current = CurrentRuntime();
    if (current != nullptr) {
        // Adds just what is lacking, 7 at 3 of 10, so that a forced clear takes the usual path
        // through panel, reward and selection.
        IncreaseCount(*current, current->GetQuest().TargetCount() - current->currentCount);
    }
}

void QuestSystem::OnUpdate(float deltaTime) {
    QuestComponent* quests = component.Get();
    if (quests == nullptr) {
        return;
    }
    quests->updateTutorialArrowCooldown -= deltaTime;
    if (quests->updateTutorialArrowCooldown > 0.0f) {
        return;
    }
    // Restarts from the full duration without carrying over the overshoot, so a long frame leads
    // to one refresh and not to several in a row.
    quests->updateTutorialArrowCooldown = quests->updateTutorialArrowCooldownDuration;
    if (!IsInside(quests->currentQuestIndex, quests->questRuntimes)) {
        // The main chain is over: the endgame has no arrow, so the last one must not keep pointing at a
        // goal already reached.
        gameEvent->OnRemoveTutorialArrow.Raise();
        return;
    }
    const Quest& quest =
        quests->questRuntimes[static_cast<std::size_t>(quests->currentQuestIndex)]->GetQuest();
    if (quest.UseTutorialArrow()) {
        quest.SpawnOrUpdateTutorialArrow(*gameEvent);
    } else {
        gameEvent->OnRemoveTutorialArrow.Raise();
    }
}

void QuestSystem::Save(GameData& gameData) {
    const QuestComponent* quests = component.Get();
    if (quests == nullptr) {
        return;
    }
    std::vector<GameData::QuestData>& stored = gameData.Save().questDatas;
    // The list is rewritten whole from the main runtimes, which drops entries whose quest has left
    // the chain. Without a component the method returns before this, and the stored progress
    // survives.
    stored.clear();
    for (const std::shared_ptr<QuestRuntime>& runtime : quests->questRuntimes) {
        stored.emplace_back(runtime->GetQuest().ID(), runtime->currentCount, runtime->isRewardApplied);
    }
}

} // namespace Tavrilo
