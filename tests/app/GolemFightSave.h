// The stored document the golem fight starts from: every quest before the golem's done, the bridge
// finished and both upgrades bought at their top level, so the pine woods load after the hub.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace TavriloTest {

inline std::string StoredAtTheLastQuest() {
    const std::vector<std::pair<const char*, int>> done{
        {"q01_chop_trees", 3}, {"q02_gather_wood", 10}, {"q03_workshop", 1},  {"q04_rope", 1},
        {"q05_rocks", 3},      {"q06_sawmill", 1},      {"q07_planks", 4},    {"q08_smithy", 1},
        {"q09_gauntlets", 1},  {"q10_nest", 1},         {"q11_rope_post", 1}, {"q12_chest", 1},
        {"q13_bridge", 1}};
    nlohmann::json quests = nlohmann::json::array();
    for (const auto& [id, count] : done) {
        quests.push_back({{"id", id}, {"currentCount", count}, {"isRewardApplied", true}});
    }
    const nlohmann::json stored{
        {"gameSaveData",
         {{"upgradeDatas",
           {{{"id", "upgrade.rope"}, {"level", 4}}, {{"id", "upgrade.gauntlets"}, {"level", 4}}}},
          {"buildingBuilderDatas", {{{"id", "hub.bridge"}, {"ratio", 1.0}}}},
          {"questDatas", quests}}}};
    return stored.dump();
}

} // namespace TavriloTest
