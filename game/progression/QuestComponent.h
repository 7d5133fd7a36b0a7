// QuestComponent: the quest chain, with the main and endgame quest lists and the quest that is current.
// Authored in content and reset when its entity is registered. Runtimes are shared: the counting handlers a
// quest subscribes hold theirs weakly, so an endgame runtime dropped at a wrap is never written to again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "game/progression/Quest.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldChecks.h"

namespace Tavrilo {

// The progress of one quest of the chain.
class QuestRuntime {
public:
    explicit QuestRuntime(const Quest& quest) : quest_(&quest) {}

    const Quest& GetQuest() const { return *quest_; }
    std::int32_t currentCount = 0;
    // Its counting handler is subscribed.
    bool isSetupped = false;
    bool isRewardApplied = false;

private:
    const Quest* quest_;
};

class QuestComponent final : public Kelbrin::ComponentOf<QuestComponent> {
    KELBRIN_COMPONENT(QuestComponent)

public:
    // Seconds from a completion to the selection of the next quest.
    static constexpr float DELAY_SELECT_QUEST = 2.0f;

    // Properties
    Platform::AssetRef<QuestList> questList;
    // Repeats without end after the main chain; needs at least one quest.
    Platform::AssetRef<QuestList> questListEndgame;
    float updateTutorialArrowCooldownDuration = 2.0f;

    // Runtime
    // Index into questRuntimes; -1 once the main chain is done.
    std::int32_t currentQuestIndex = 0;
    std::vector<std::shared_ptr<QuestRuntime>> questRuntimes;
    std::int32_t currentQuestIndexEndgame = 0;
    std::vector<std::shared_ptr<QuestRuntime>> questRuntimesEndgame;
    float updateTutorialArrowCooldown = 0.0f;

    template <class V> void Visit(V& v) {
        v("questList", questList);
        v("questListEndgame", questListEndgame);
        v("updateTutorialArrowCooldownDuration", updateTutorialArrowCooldownDuration);
    }
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequirePositive(updateTutorialArrowCooldownDuration, 2.0f,
                                  "updateTutorialArrowCooldownDuration", issues);
    }

    // Fresh runtimes for both lists, the main chain at its first quest and the endgame before its first.
    void ResetRuntimeData() {
        currentQuestIndex = 0;
        questRuntimes = FreshRuntimes(questList.Get());
        currentQuestIndexEndgame = -1;
        questRuntimesEndgame = FreshRuntimes(questListEndgame.Get());
        updateTutorialArrowCooldown = updateTutorialArrowCooldownDuration;
    }

    // One new runtime per quest of list, in list order; quests left empty in the list are skipped.
    static std::vector<std::shared_ptr<QuestRuntime>> FreshRuntimes(const QuestList* list) {
        std::vector<std::shared_ptr<QuestRuntime>> runtimes;
        if (list != nullptr) {
            for (const Platform::AssetRef<Quest>& quest : list->Quests()) {
                if (quest) {
                    runtimes.push_back(std::make_shared<QuestRuntime>(*quest));
                }
            }
        }
        return runtimes;
    }
};

} // namespace Tavrilo
