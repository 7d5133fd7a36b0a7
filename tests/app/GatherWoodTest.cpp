// End to end: the scripted gathering of tests/e2e/gather-wood.json (the walk into the grove and the
// trembling hold of the oak felling, then a sweep of the finger round the half ring below the oak where
// its drops land, then a rest) through the real input path of a headless run; the stored document after
// the next autosave, and the counter of a second run on that save.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/economy/ResCountUIComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* GATHER_SCRIPT = "tests/e2e/gather-wood.json";

nlohmann::json StoredItems(TavriloTest::TestHost& host) {
    const std::optional<std::string> stored = host->prefs().Get("GameSave");
    return stored ? nlohmann::json::parse(*stored)["gameSaveData"]["resDatas"] : nlohmann::json();
}

} // namespace

TEST(GatherWood, TheHeroFellsAnOakWalksOverItsWoodAndTheNextRunStartsWithItOnTheCounter) {
    TavriloTest::TestHost host({.input = GATHER_SCRIPT});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    // Past the autosave at 20 s: the one at 10 s comes while the drops are still being swept up.
    host.Frames(21 * 60);

    const TavriloTest::BusRecorder& trace = host.recorder;
    EXPECT_TRUE(trace.Saw({"OnDropResByHealth", "OnDropRes", "OnSetTrueResDropCanBeCollected",
                           "OnIncreaseCollectorItem", "OnSpawnPopUpPanel_Special", "OnCollectResDrop",
                           "OnSpawnPopUpPanel"}));
    EXPECT_EQ(trace.Count("OnDropRes"), 6) << "an oak drops six wood over its life";
    EXPECT_EQ(trace.Count("OnSetTrueResDropCanBeCollected"), 12) << "six wood and the lookout's six coins";
    EXPECT_EQ(trace.Count("OnCollectResDrop"), 6) << "the sweep picked up every drop";
    EXPECT_EQ(trace.Count("OnIncreaseCollectorItem"), 6);
    EXPECT_EQ(trace.Count("OnSpawnPopUpPanel_Special"), 1) << "the first wood is new";
    EXPECT_EQ(trace.Count("OnSpawnPopUpPanel"), 5);
    ASSERT_FALSE(trace.FramesOf("OnSpawnPopUpPanel").empty());
    EXPECT_LT(trace.FramesOf("OnSpawnPopUpPanel_Special").front(),
              trace.FramesOf("OnSpawnPopUpPanel").front());
    EXPECT_EQ(StoredItems(host), (nlohmann::json::array({{{"id", "item.wood"}, {"count", 6}}})));

    host.Reopen();
    host->StartGame();
    host.Frames(5);
    const auto* counters = host.ComponentNamed<Tavrilo::ResCountUIComponent>("counters");
    ASSERT_NE(counters, nullptr);
    ASSERT_EQ(counters->panels.size(), 2u) << "the wood's panel and the coin's";
    const Tavrilo::ResCountPanelComponent* wood = counters->panels.front().Get();
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(wood->item, nullptr);
    EXPECT_EQ(wood->item->ID(), "item.wood");
    EXPECT_EQ(wood->countText->GetText(), "6");
}
