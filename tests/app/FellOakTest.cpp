// End to end: the scripted walk of tests/e2e/fell-oak.json (press at the centre, drag left into the grove,
// slide the finger back and rest it there trembling until the oak ahead has fallen) through the real input
// path of a headless run; the stored document after the autosave, and a second run on that save.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HeadlessTrace.h"
#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/shell/Singleton.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

constexpr const char* FELL_OAK_SCRIPT = "tests/e2e/fell-oak.json";
// The oak the walk stops at: the second of the grove.
constexpr const char* OAK = "Oak_02";
constexpr const char* OAK_ID = "hub.tree.02";

using TavriloTest::FramesOf;
using TavriloTest::TraceLine;

// Runs the script headless for seconds (past the autosave at 10 s) and returns its trace.
std::vector<TraceLine> FellOak(const TempDir& dir, double seconds = 12.0) {
    return TavriloTest::RunTraced(FELL_OAK_SCRIPT, seconds, dir.Path());
}

// The stored healthDatas record of id, or null.
nlohmann::json StoredHealth(TavriloTest::TestHost& host, std::string_view id) {
    const std::optional<std::string> stored = host->prefs().Get(Tavrilo::Singleton::SaveDataPath);
    if (!stored) {
        ADD_FAILURE() << "nothing is stored";
        return nullptr;
    }
    const nlohmann::json document = nlohmann::json::parse(*stored);
    for (const nlohmann::json& record : document["gameSaveData"]["healthDatas"]) {
        if (record["id"] == std::string(id)) {
            return record;
        }
    }
    return nullptr;
}

Tavrilo::HealthComponent* FindHealth(TavriloTest::TestHost& host, std::string_view name) {
    for (Kelbrin::EntityComponent* holder : host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        Tavrilo::HealthComponent* health = nullptr;
        if (holder->GetSceneObject().name == name && holder->TryGetComponentRaw(health)) {
            return health;
        }
    }
    return nullptr;
}

} // namespace

TEST(FellOak, TheRopeAndTheCloseAttackFellTheOakHitByHitWithItsBarAndVibrationsAndTheAutosaveStoresIt) {
    TempDir dir;
    const std::vector<TraceLine> trace = FellOak(dir);

    const std::vector<long> hits = FramesOf(trace, "OnCheckImmunityThenApplyDamage");
    const std::vector<long> deaths = FramesOf(trace, "OnStartCooldownResObjRegeneration");
    ASSERT_EQ(deaths.size(), 1u) << "the oak fell once";
    ASSERT_GE(hits.size(), 3u) << "30 health: rope passes of 5 and close-attack strikes of 10";
    EXPECT_EQ(deaths.front(), hits.back()) << "the last hit fells it";
    // The bar comes with the first damage, follows every hit that leaves health, and goes with the K.O.; a
    // hit within the half second of immunity after the last damage leaves the bar as it is.
    std::vector<long> damaging;
    for (std::size_t i = 0; i + 1 < hits.size(); ++i) {
        if (damaging.empty() || hits[i] - damaging.back() >= 30) {
            damaging.push_back(hits[i]);
        }
    }
    EXPECT_EQ(FramesOf(trace, "OnSpawnHealthBar"), std::vector<long>{hits.front()});
    EXPECT_EQ(FramesOf(trace, "OnUpdateHealthBar"), damaging);
    EXPECT_EQ(FramesOf(trace, "OnRemoveHealthBar"), std::vector<long>{hits.back()});
    // Every hit asks for a light pulse, and the vibrator gets it with its length.
    EXPECT_EQ(FramesOf(trace, "onVibrate"), hits);
    EXPECT_EQ(FramesOf(trace, "vibrate=40ms"), hits);
    // The stump stays: no removal of the oak, and its regrowth has not come within the run.
    EXPECT_TRUE(FramesOf(trace, "OnResurrect").empty());

    TavriloTest::TestHost host({.dataDir = dir.Path()});
    ASSERT_TRUE(host.IsOpen());
    EXPECT_EQ(StoredHealth(host, OAK_ID), (nlohmann::json{{"id", OAK_ID}, {"currentHealth", 0}}))
        << "the autosave at 10 s stored the felled oak";
    EXPECT_EQ(StoredHealth(host, "hub.tree.01"), nullptr) << "an untouched oak is not stored";
}

TEST(FellOak, ASecondRunStartsWithTheOakFelledAndItGrowsBackAfterItsCooldown) {
    TempDir dir;
    FellOak(dir);

    TavriloTest::TestHost host({.dataDir = dir.Path()});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(3);
    Tavrilo::HealthComponent* oak = FindHealth(host, OAK);
    ASSERT_NE(oak, nullptr);
    EXPECT_TRUE(oak->isDead);
    EXPECT_FALSE(oak->model->ActiveSelf());
    EXPECT_TRUE(oak->modelAfterDied->ActiveSelf()) << "the stump shows";
    EXPECT_FALSE(oak->colliders[0]->IsEnabled());
    EXPECT_FALSE(FindHealth(host, "Oak_01")->isDead);

    host.Frames(24 * 60);
    EXPECT_TRUE(oak->isDead) << "the oak comes back 25 s after the start";
    host.Frames(2 * 60);
    EXPECT_EQ(host.recorder.Count("OnResurrect"), 1);
    EXPECT_FALSE(oak->isDead);
    EXPECT_EQ(oak->currentHealth, 30);
    EXPECT_TRUE(oak->model->ActiveSelf());
    host.Frames(3 * 60);
    EXPECT_FALSE(oak->modelAfterDied->ActiveSelf()) << "the stump goes once the oak has grown";
    EXPECT_EQ(oak->model->LocalScale(), Platform::Vec3::One());
}
