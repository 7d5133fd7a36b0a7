// The lookout's coin pickups are placed once per save: a pickup the stored document marks collected stays
// away in the next run, the others wait to be collected.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/shell/Singleton.h"
#include "tests/kit/TestHost.h"

TEST(LookoutPickups, ACollectedCoinStaysAwayInTheNextRunAndTheOthersWait) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->prefs().Set(
        Tavrilo::Singleton::SaveDataPath,
        R"({"gameSaveData":{"resDropDatas":[{"id":"hub.lookout.coin.2","isCollected":true}]}})");
    host->StartGame();
    host.Frames(5);
    std::map<std::string, bool> shown;
    const Platform::Scene* hub = host->scenes().ByName("hub");
    ASSERT_NE(hub, nullptr);
    for (int r = 0; r < hub->RootCount(); ++r) {
        const Platform::SceneObject& root = hub->RootAt(r);
        for (int c = 0; root.name == "Lookout" && c < root.ChildCount(); ++c) {
            shown[root.Child(c)->name] = root.Child(c)->ActiveInHierarchy();
        }
    }
    const std::map<std::string, bool> expected{{"Chest", true},   {"Crate", true},  {"Coin_1", true},
                                               {"Coin_2", false}, {"Coin_3", true}, {"Coin_4", true},
                                               {"Coin_5", true},  {"Coin_6", true}};
    EXPECT_EQ(shown, expected);
}
