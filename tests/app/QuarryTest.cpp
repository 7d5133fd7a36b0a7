// End to end: the fenced quarry of the hub. Scripted walks (tests/e2e/walk*.json) at its fence from outside
// and inside stop at the fence, and only the gate lets a hero with rope level 1 in; a hero holding still
// beside a quarry rock (tests/e2e/hold.json) smashes it into its four stone, the autosave stores it, and it
// stands again after its cooldown once the hero has stepped away. Navmesh agents keep to their side of the
// fence and off the rocks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HeldSwing.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* ROPE_LEVEL_1 = R"({"gameSaveData":{"upgradeDatas":[{"id":"upgrade.rope","level":1}]}})";

Platform::SceneObject& Hero(TavriloTest::TestHost& host) {
    return *host.Bus().GetPlayer.Raise()->owner->gameObject;
}

// Starts a run on the stored document and stands the hero on the map-local point.
void StartAt(TavriloTest::TestHost& host, const char* stored, Platform::Vec3 map) {
    host->prefs().Set(Tavrilo::Singleton::SaveDataPath, stored);
    host->StartGame();
    host.Frames(5);
    TavriloTest::StandAt(Hero(host), map);
    host.Frame();
}

// A navmesh agent of the hub, standing on the map-local point.
Platform::NavAgent& Probe(TavriloTest::TestHost& host, Platform::Vec3 map) {
    Platform::SceneObject& probe = host->scenes().ByName("hub")->CreateObject("probe");
    probe.SetPosition(TavriloTest::HubWorldPoint(map));
    return probe.AddBehaviour<Platform::NavAgent>();
}

struct FenceWalk {
    const char* what;
    Platform::Vec3 start;
    const char* script;
    const char* stored;
    TavriloTest::HubArea end;
};

} // namespace

TEST(Quarry, TheFenceKeepsTheHeroOutsideOrInsideAndOnlyTheOpenedGateLetsItThrough) {
    using TavriloTest::WALK_EAST;
    using TavriloTest::WALK_NORTH;
    using TavriloTest::WALK_SOUTH;
    using TavriloTest::WALK_WEST;
    const char* none = R"({"gameSaveData":{}})";
    // The fence stands 0.4 m thick round the inside x 14..32, z 16..36; the gate boulder fills z 15.8..17.4.
    const FenceWalk walks[] = {
        {"from the south beside the gate", {25, 0, 12}, WALK_NORTH, ROPE_LEVEL_1, {24.5f, 25.5f, 13, 15.6f}},
        {"from the west", {10, 0, 26}, WALK_EAST, ROPE_LEVEL_1, {12, 13.6f, 25.5f, 26.5f}},
        {"from the north", {24, 0, 40}, WALK_SOUTH, ROPE_LEVEL_1, {23.5f, 24.5f, 36.4f, 38}},
        {"from the east", {35, 0, 26}, WALK_WEST, ROPE_LEVEL_1, {32.4f, 34, 25.5f, 26.5f}},
        {"out to the east", {30, 0, 26}, WALK_EAST, none, {30.5f, 32, 25.5f, 26.5f}},
        {"out to the north", {30, 0, 26}, WALK_NORTH, none, {29.5f, 30.5f, 34, 36}},
        {"out to the west", {16, 0, 24}, WALK_WEST, none, {14, 15.5f, 23.5f, 24.5f}},
        {"out through the closed gate", {18, 0, 20}, WALK_SOUTH, none, {17.5f, 18.5f, 17.4f, 19}},
        {"in at the closed gate", {18, 0, 12}, WALK_NORTH, none, {17.5f, 18.5f, 13, 15.8f}},
        {"in at the gate with rope level 1",
         {18, 0, 12},
         WALK_NORTH,
         ROPE_LEVEL_1,
         {16.5f, 19.5f, 17.5f, 36}},
    };
    for (const FenceWalk& walk : walks) {
        TavriloTest::TestHost host;
        ASSERT_TRUE(host.IsOpen());
        StartAt(host, walk.stored, walk.start);
        host.PlayInput(walk.script);
        host.Frames(4 * 60);
        const Platform::Vec3 end = TavriloTest::HubMapPoint(Hero(host).Position());
        EXPECT_TRUE(walk.end.Holds(end)) << walk.what << ": ends at " << end.x << ", " << end.z;
    }
}

TEST(Quarry, AQuarryRockBreaksIntoFourStoneIsStoredBrokenAndStandsAgainAfterItsCooldownOnceLeft) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(5);
    Tavrilo::HealthComponent* rock = TavriloTest::HoldStillBeside(host, "Rock_03", {26, 0, 22.4f});
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(rock->isDead) << "held still beside it for twelve seconds";
    EXPECT_EQ(host.recorder.Count("OnDropRes"), 4) << "one stone per ten health";
    EXPECT_FALSE(rock->model->ActiveSelf());
    EXPECT_TRUE(rock->modelAfterDied->ActiveSelf()) << "the rubble shows";
    EXPECT_FALSE(host.ComponentNamed<Tavrilo::HealthComponent>("Rock_02")->isDead);

    host.Frames(8 * 60);
    EXPECT_EQ(TavriloTest::StoredHealths(host),
              nlohmann::json::array({{{"id", "hub.rock.03"}, {"currentHealth", 0}}}))
        << "the autosave at 20 s";

    // A rock stands again only once nobody stands where it would grow.
    TavriloTest::StandAt(Hero(host), {24, 0, 27});
    host.Frames(36 * 60);
    EXPECT_FALSE(rock->isDead) << "forty seconds after it broke";
    EXPECT_EQ(rock->currentHealth, 40);
    EXPECT_TRUE(rock->model->ActiveSelf());
}

TEST(Quarry, TheNavmeshKeepsAgentsOnTheirSideOfTheFenceAndOffTheRocks) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(3);
    struct Trip {
        const char* what;
        Platform::Vec3 from, to;
        bool endsInside;
    };
    const TavriloTest::HubArea inside{14, 32, 16, 36};
    const Trip trips[] = {
        {"in from the south", {24, 0, 12}, {24, 0, 26}, false},
        {"out to the south", {24, 0, 26}, {24, 0, 12}, true},
        {"in through the closed gate", {18, 0, 12}, {18, 0, 19}, false},
        {"out to the west", {20, 0, 26}, {8, 0, 26}, true},
    };
    for (const Trip& trip : trips) {
        Platform::NavAgent& agent = Probe(host, trip.from);
        agent.speed = 8.0f;
        agent.ParamsChanged();
        ASSERT_TRUE(agent.IsOnNavMesh()) << trip.what;
        agent.SetDestination(TavriloTest::HubWorldPoint(trip.to));
        host.Frames(5 * 60);
        const Platform::Vec3 end = TavriloTest::HubMapPoint(agent.Position());
        EXPECT_EQ(inside.Holds(end), trip.endsInside) << trip.what << ": ends at " << end.x << ", " << end.z;
        EXPECT_GT(Platform::Vec3::Distance(end, trip.from), 1.0f) << trip.what << ": the agent walked";
    }
    // An agent sent onto a rock stops at its side.
    Platform::NavAgent& agent = Probe(host, {26, 0, 20});
    agent.SetDestination(TavriloTest::HubWorldPoint({26, 0, 24}));
    host.Frames(5 * 60);
    EXPECT_GT(Platform::Vec3::Distance(TavriloTest::HubMapPoint(agent.Position()), {26, 0, 24}), 0.9f);
}
