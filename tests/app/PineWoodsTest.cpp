// End to end: the second map. A stored document with the bridge finished loads "pine_woods" after the hub;
// the golem arena's branch restores from the stored branches, and the golem's death (raised through the
// bus) leaves the arena empty in the next run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "game/combat/GEInvoker_BossActivator.h"
#include "game/combat/HealthComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/shell/GameManager.h"
#include "game/shell/Singleton.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

constexpr const char* BRIDGE_BUILT =
    R"({"gameSaveData":{"buildingBuilderDatas":[{"id":"hub.bridge","ratio":1.0}]}})";

std::vector<std::string> LoadedScenes(TavriloTest::TestHost& host) {
    std::vector<std::string> names;
    for (int i = 0; i < host->scenes().LoadedCount(); ++i) {
        names.push_back(host->scenes().LoadedAt(i).Name());
    }
    return names;
}

// Whether the arena shows its golem and its entrance trigger.
bool ArenaHoldsTheGolem(TavriloTest::TestHost& host) {
    const auto* golem = host.ComponentNamed<Tavrilo::HealthComponent>("Golem");
    return golem != nullptr && golem->owner != nullptr && golem->owner->gameObject->ActiveInHierarchy();
}

void StartOn(TavriloTest::TestHost& host, const char* stored) {
    if (stored != nullptr) {
        host->prefs().Set(Tavrilo::Singleton::SaveDataPath, stored);
    }
    host->StartGame();
    host.Frames(5);
}

} // namespace

TEST(PineWoods, TheFinishedBridgeLoadsTheWoodsAfterTheHubStoredOrFinishedInPlay) {
    const std::vector<std::string> withBridge{"base", "hub", "pine_woods"};
    const std::vector<std::string> withoutBridge{"base", "hub"};
    {
        TavriloTest::TestHost host;
        ASSERT_TRUE(host.IsOpen());
        StartOn(host, BRIDGE_BUILT);
        EXPECT_EQ(LoadedScenes(host), withBridge);
        EXPECT_TRUE(ArenaHoldsTheGolem(host));
    }
    {
        TavriloTest::TestHost host;
        ASSERT_TRUE(host.IsOpen());
        StartOn(host, R"({"gameSaveData":{"buildingBuilderDatas":[{"id":"hub.bridge","ratio":0.7}]}})");
        EXPECT_EQ(LoadedScenes(host), withoutBridge);
        auto* bridge = host.ComponentNamed<Tavrilo::BuildingBuilderComponent>("Bridge");
        ASSERT_NE(bridge, nullptr);
        host.Bus().OnBuildBuildingCompletely.Raise(*bridge);
        host.Frames(2);
        EXPECT_EQ(LoadedScenes(host), withBridge) << "finished in play";
    }
}

TEST(PineWoods, TheArenaBranchRestoresFromTheStoredBranches) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    StartOn(host, R"({"gameSaveData":{"buildingBuilderDatas":[{"id":"hub.bridge","ratio":1.0}],
        "branchActivatorDatas":[{"id":"pine.branches","activeBranchesIDs":[]}]}})");
    EXPECT_FALSE(ArenaHoldsTheGolem(host));
}

TEST(PineWoods, TheWokenGolemsDeathLeavesTheArenaEmptyInTheNextRun) {
    TempDir dir;
    TavriloTest::TestHost host({.dataDir = dir.Path()});
    ASSERT_TRUE(host.IsOpen());
    StartOn(host, BRIDGE_BUILT);
    auto* golem = host.ComponentNamed<Tavrilo::HealthComponent>("Golem");
    ASSERT_NE(golem, nullptr);
    EXPECT_FALSE(golem->canBeDamaged) << "stoned until the arena wakes it";
    const auto activators = host->scenes().FindObjectsOfType<Tavrilo::GEInvoker_BossActivator>();
    ASSERT_EQ(activators.size(), 1u);
    activators.front()->InvokeGE();
    host.Frames(2 * 60);
    EXPECT_TRUE(golem->canBeDamaged) << "awake a moment after the player walks in";
    host.Bus().OnApplyDamageUntilDie.Raise(*golem);
    host.Frames(2);
    EXPECT_TRUE(golem->isDead);
    // The store the next run reads, as the autosave writes it.
    host.Manager()->SaveGameData();
    host.Close();
    host.Reopen();
    StartOn(host, nullptr);
    EXPECT_EQ(LoadedScenes(host).back(), "pine_woods");
    EXPECT_FALSE(ArenaHoldsTheGolem(host));
}
