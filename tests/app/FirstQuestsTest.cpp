// End to end: the scripted first quests of tests/e2e/first-quests.json from a fresh data folder. The hero
// fells three oaks of the grove (quest 1), sweeps up their wood once the gathering quest is current
// (quest 2), then opens the testers' console with five taps on its corner and clears the workshop quest
// (quest 3); the autosave stores the chain at quest 4, where a second run on that save continues.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/progression/QuestUIComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* FIRST_QUESTS_SCRIPT = "tests/e2e/first-quests.json";

nlohmann::json StoredQuests(TavriloTest::TestHost& host) {
    const std::optional<std::string> stored = host->prefs().Get("GameSave");
    return stored ? nlohmann::json::parse(*stored)["gameSaveData"]["questDatas"] : nlohmann::json();
}

// The ids of the "QuestCleared" milestones the analytics sink wrote, in order.
std::vector<std::string> ClearedQuests(const TavriloTest::TestHost& host) {
    std::vector<std::string> ids;
    std::ifstream lines(host.DataDir() / "analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "QuestCleared") {
            ids.push_back(event["params"]["id"]);
        }
    }
    return ids;
}

} // namespace

TEST(FirstQuests, TheHeroClearsTheFirstThreeQuestsAndTheNextRunContinuesAtTheFourth) {
    TavriloTest::TestHost host({.input = FIRST_QUESTS_SCRIPT});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    // Past the autosave at 60 s: the script ends at 54 s.
    host.Frames(61 * 60);

    const TavriloTest::BusRecorder& trace = host.recorder;
    EXPECT_TRUE(trace.Saw({"OnShowQuestUI", "OnQuest_ResObjDied", "OnQuest_ResObjDied", "OnQuest_ResObjDied",
                           "OnIncreaseCollectorItem", "OnAnalytics_Event_QuestCleared", "OnShowQuestUI",
                           "OnQuest_ResItemIncreased", "OnAnalytics_Event_QuestCleared",
                           "OnForceClearCurrentQuest", "OnAnalytics_Event_QuestCleared", "OnShowQuestUI"}));
    EXPECT_EQ(ClearedQuests(host),
              (std::vector<std::string>{"q01_chop_trees", "q02_gather_wood", "q03_workshop"}));
    const std::vector<std::int64_t> cleared = trace.FramesOf("OnAnalytics_Event_QuestCleared");
    const std::vector<std::int64_t> shown = trace.FramesOf("OnShowQuestUI");
    ASSERT_EQ(cleared.size(), 3u);
    EXPECT_EQ(shown.front(), 1) << "the first quest is on the panel from the first frame";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), cleared[0] + 60), 1)
        << "the next quest follows two seconds after the completion, one second after the reward";

    const nlohmann::json stored = StoredQuests(host);
    ASSERT_EQ(stored.size(), 14u);
    EXPECT_EQ(stored[0],
              (nlohmann::json{{"id", "q01_chop_trees"}, {"currentCount", 3}, {"isRewardApplied", true}}));
    EXPECT_EQ(stored[1]["id"], "q02_gather_wood");
    EXPECT_GE(stored[1]["currentCount"].get<int>(), 10);
    EXPECT_TRUE(stored[1]["isRewardApplied"].get<bool>());
    EXPECT_EQ(stored[2],
              (nlohmann::json{{"id", "q03_workshop"}, {"currentCount", 1}, {"isRewardApplied", true}}));
    EXPECT_EQ(stored[3],
              (nlohmann::json{{"id", "q04_rope"}, {"currentCount", 0}, {"isRewardApplied", false}}));

    host.Reopen();
    host->StartGame();
    host.Frames(5);
    const auto* panel = host.ComponentNamed<Tavrilo::QuestUIComponent>("quest_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text->GetText(), "Upgrade your rope");
    EXPECT_EQ(panel->fillText->GetText(), "0/1");
}
