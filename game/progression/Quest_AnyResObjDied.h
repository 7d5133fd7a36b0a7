// Quest_AnyResObjDied: the quest that counts the deaths of resource objects of any of several kinds; its
// arrow points at the nearest living one.
#pragma once

#include <string_view>
#include <vector>

#include "game/economy/ResObjID.h"
#include "game/progression/Quest.h"

namespace Tavrilo {

class Quest_AnyResObjDied final : public Quest {
public:
    static constexpr std::string_view TYPE_NAME = "Quest_AnyResObjDied";

    std::vector<Platform::AssetRef<ResObjID>> resObjIDs;

    void SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const override;
    void SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const override;

    template <class V> void Visit(V& v) {
        VisitQuest(v);
        v("resObjIDs", resObjIDs);
    }
    void Validate(Platform::FieldIssues& issues) { ValidateQuest(issues); }
};

} // namespace Tavrilo
