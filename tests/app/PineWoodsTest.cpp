// End to end: the second map. A stored document with the bridge finished loads "pine_woods" after the hub;
// the golem arena's branch restores from the stored branches, and the golem's death (raised through the
// bus) raises the shrine beside the arena, counts for the golem quest and leaves the arena empty in the next
// run.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// Whether the shrine's built-object switch (its glow) is on.
bool ShrineGlows(TavriloTest::TestHost& host) {
    const auto* shrine = host.ComponentNamed<Tavrilo::BuildingBuilderComponent>("Shrine");
    if (shrine == nullptr || shrine->objectsWhenBuilt.empty()) {
        return false;
    }
    const Platform::SceneObject* glow = shrine->objectsWhenBuilt.front().Get();
    return glow != nullptr && glow->ActiveInHierarchy();
}

nlohmann::json StoredDocument(TavriloTest::TestHost& host) {
    const auto stored = host->prefs().Get(Tavrilo::Singleton::SaveDataPath);
    return stored ? nlohmann::json::parse(*stored)["gameSaveData"] : nlohmann::json();
}

std::int32_t StoredQuestCount(const nlohmann::json& stored, const std::string& id) {
    for (const nlohmann::json& quest : stored.value("questDatas", nlohmann::json::array())) {
        if (quest.value("id", "") == id) {
            return quest.value("currentCount", 0);
        }
    }
    return 0;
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
    auto* shrine = host.ComponentNamed<Tavrilo::BuildingBuilderComponent>("Shrine");
    ASSERT_NE(shrine, nullptr);
    EXPECT_FALSE(shrine->isBuilt) << "a ruin while the golem stands";
    host.Bus().OnApplyDamageUntilDie.Raise(*golem);
    host.Frames(2);
    EXPECT_TRUE(golem->isDead);
    EXPECT_TRUE(shrine->isBuilt) << "the golem's death raises the shrine";
    EXPECT_TRUE(ShrineGlows(host));
    // The store the next run reads, as the autosave writes it.
    host.Manager()->SaveGameData();
    const nlohmann::json stored = StoredDocument(host);
    EXPECT_EQ(StoredQuestCount(stored, "q14_golem"), 1) << "the shrine counts for the golem quest";
    host.Close();
    host.Reopen();
    StartOn(host, nullptr);
    EXPECT_EQ(LoadedScenes(host).back(), "pine_woods");
    EXPECT_FALSE(ArenaHoldsTheGolem(host));
    EXPECT_TRUE(ShrineGlows(host)) << "the shrine stands built in the next run";
}
