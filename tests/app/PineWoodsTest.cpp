// End to end: the second map. A stored document with the bridge finished loads "pine_woods" after the hub;
// the woods' and the golem arena's branches restore from the stored branches, the hero walking in from the
// camp meets the entrance sign, and the golem's death (raised through the bus) raises the shrine beside the
// arena, counts for the golem quest and leaves the arena empty in the next run.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/event/GameEvent.h"
#include "game/combat/GEInvoker_BossActivator.h"
#include "game/combat/HealthComponent.h"
#include "game/economy/StaticDotPoleComponent.h"
#include "game/economy/StaticDotPoleShowerComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/shell/GameManager.h"
#include "game/shell/Singleton.h"
#include "tests/app/HubMap.h"
#include "tests/app/ScenePath.h"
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

// The woods' own branch (pines, rocks, torch stand, spring, sign, decor and path) and the arena's golem
// branch each follow the stored set; without a record both stand, as at a first start.
TEST(PineWoods, TheWoodsAndArenaBranchesRestoreFromTheStoredBranches) {
    struct Case {
        const char* stored;
        bool woods;
        bool golem;
    };
    const std::vector<Case> cases{
        {"", true, true},
        {R"(,"branchActivatorDatas":[{"id":"pine.branches","activeBranchesIDs":["pine_woods"]}])", true,
         false},
        {R"(,"branchActivatorDatas":[{"id":"pine.branches","activeBranchesIDs":["golem"]}])", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TavriloTest::TestHost host;
        ASSERT_TRUE(host.IsOpen());
        const std::string stored =
            std::string(R"({"gameSaveData":{"buildingBuilderDatas":[{"id":"hub.bridge","ratio":1.0}])") +
            c.stored + "}}";
        StartOn(host, stored.c_str());
        EXPECT_EQ(ArenaHoldsTheGolem(host), c.golem);
        for (const char* path :
             {"/Pines/Pine_3", "/Rocks/Rock_2", "/Camp/TorchStand", "/Camp/Spring/heal_zone",
              "/Woods/EntranceSign", "/WoodsDecor/path", "/WoodsDecor/pines_ne"}) {
            EXPECT_EQ(TavriloTest::ShownAt(host->scenes(), "pine_woods", path), c.woods) << path;
        }
    }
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

// End to end (tests/e2e/woods-sign.json): at the woods' first start the hero walks north from the camp
// across the finished bridge to the entrance sign; the woods' branch stands (a pine registered and standing),
// the sign shows its text once the hero is in its zone, and the autosave stores both branches as active.
TEST(PineWoods, AtAFirstStartTheWoodsStandAndTheEntranceSignGreetsTheHeroWalkingUpToIt) {
    TempDir dir;
    TavriloTest::TestHost host({.dataDir = dir.Path(), .input = "tests/e2e/woods-sign.json"});
    ASSERT_TRUE(host.IsOpen());
    StartOn(host, BRIDGE_BUILT);
    const auto* pine = host.ComponentNamed<Tavrilo::HealthComponent>("Pine_2");
    ASSERT_NE(pine, nullptr);
    EXPECT_TRUE(pine->owner != nullptr && !pine->isDead) << "the pine stands, registered";
    auto* sign = host.ComponentNamed<Tavrilo::StaticDotPoleShowerComponent>("EntranceSign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->currentDotPole.Get(), nullptr) << "no label while the hero is still in the camp";
    host.Frames(9 * 60);
    const Platform::Vec3 hero =
        TavriloTest::HubMapPoint(host.Bus().GetPlayer.Raise()->owner->gameObject->Position());
    EXPECT_GT(hero.z, 64.0f) << "the hero crossed the bridge";
    const Tavrilo::StaticDotPoleComponent* label = sign->currentDotPole.Get();
    ASSERT_NE(label, nullptr) << "the sign's label shows";
    ASSERT_NE(label->text.Get(), nullptr);
    EXPECT_EQ(label->text->GetText(), "Beware the Stone Golem");
    EXPECT_TRUE(label->owner->gameObject->ActiveInHierarchy());
    host.Frames(2 * 60);
    const nlohmann::json stored = StoredDocument(host);
    const nlohmann::json woods{{"id", "pine.branches"}, {"activeBranchesIDs", {"pine_woods", "golem"}}};
    const nlohmann::json& records = stored["branchActivatorDatas"];
    EXPECT_NE(std::find(records.begin(), records.end(), woods), records.end())
        << "the autosave at 10 s: " << records;
}
