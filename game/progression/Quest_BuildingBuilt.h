// Quest_BuildingBuilt: the quest that counts finished buildings of one kind; its arrow points at the nearest
// unfinished one.
#pragma once

#include <string_view>

#include "game/progression/BuildingTag.h"
#include "game/progression/Quest.h"

namespace Tavrilo {

class Quest_BuildingBuilt final : public Quest {
public:
    static constexpr std::string_view TYPE_NAME = "Quest_BuildingBuilt";

    Platform::AssetRef<BuildingTag> buildingTag;

    void SetupEvents(Kelbrin::GameEvent& bus, IncreaseCallback increase) const override;
    void SpawnOrUpdateTutorialArrow(Kelbrin::GameEvent& bus) const override;

    template <class V> void Visit(V& v) {
        VisitQuest(v);
        v("buildingTag", buildingTag);
    }
    void Validate(Platform::FieldIssues& issues) { ValidateQuest(issues); }
};

} // namespace Tavrilo
