// Quest_ResObjDied: the quest that counts the deaths of one kind of resource object; its arrow points at the
// nearest living one.
#pragma once

#include <string_view>

#include "game/economy/ResObjID.h"
#include "game/progression/Quest.h"

namespace Tavrilo {

class Quest_ResObjDied final : public Quest {
public:
    static constexpr std::string_view TYPE_NAME = "Quest_ResObjDied";

    Platform::AssetRef<ResObjID> resObjID;

    void SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const override;
    void SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const override;

    template <class V> void Visit(V& v) {
        VisitQuest(v);
        v("resObjID", resObjID);
    }
    void Validate(Platform::FieldIssues& issues) { ValidateQuest(issues); }
};

} // namespace Tavrilo
