// Quest_ResItemIncreased: the quest that counts the units of one resource item added to the collector; its
// arrow points at the nearest living resource object that drops it, else at the nearest finished building
// that makes it.
#pragma once

#include <string_view>
#include <vector>

#include "game/economy/ResItem.h"
#include "game/economy/ResObjID.h"
#include "game/progression/BuildingTag.h"
#include "game/progression/Quest.h"

namespace Tavrilo {

class Quest_ResItemIncreased final : public Quest {
public:
    static constexpr std::string_view TYPE_NAME = "Quest_ResItemIncreased";

    Platform::AssetRef<ResItem> resItem;
    std::vector<Platform::AssetRef<ResObjID>> resObjsWithResItem;
    std::vector<Platform::AssetRef<BuildingTag>> buildingsWithResItem;

    void SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const override;
    void SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const override;

    template <class V> void Visit(V& v) {
        VisitQuest(v);
        v("resItem", resItem);
        v("resObjsWithResItem", resObjsWithResItem);
        v("buildingsWithResItem", buildingsWithResItem);
    }
    void Validate(Platform::FieldIssues& issues) { ValidateQuest(issues); }
};

} // namespace Tavrilo
