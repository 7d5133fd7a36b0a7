// End to end: the river between the hub and the pine woods. A hero walking north (tests/e2e/walk-north.json)
// from the bridge's pay zone is stopped at the river until the bridge is built, and walks over the finished
// bridge into the woods, whether it was finished before the run or in it; beside the crossing the river stops
// it either way, and the woods' edge keeps it in.
#include <gtest/gtest.h>

#include "HubMap.h"
#include "framework/event/GameEvent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/shell/Singleton.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* NO_BRIDGE = R"({"gameSaveData":{}})";
constexpr const char* BRIDGE_BUILT =
    R"({"gameSaveData":{"buildingBuilderDatas":[{"id":"hub.bridge","ratio":1.0}]}})";
// Most of the way: the last payment finishes it in play.
constexpr const char* BRIDGE_UNFINISHED =
    R"({"gameSaveData":{"buildingBuilderDatas":[{"id":"hub.bridge","ratio":0.7}]}})";

using TavriloTest::HubArea;
using TavriloTest::WALK_EAST;
using TavriloTest::WALK_NORTH;
using TavriloTest::WALK_SOUTH;
using TavriloTest::WALK_WEST;

// Against the river's south bank, north of the pay zone (near radius 1.8 round z 54); in the woods.
constexpr HubArea AT_THE_CROSSING{-0.5f, 0.5f, 56.0f, 58.0f};
constexpr HubArea IN_THE_WOODS{-0.5f, 0.5f, 70.0f, 100.0f};

struct Walk {
    const char* what;
    const char* stored;
    Platform::Vec3 start;
    const char* script;
    HubArea end;
    // Whether the bridge is finished in play before the walk.
    bool finishInPlay = false;
};

} // namespace

TEST(RiverCrossing, OnlyTheFinishedBridgeTakesTheHeroOverTheRiverIntoTheWoodsAndTheirEdgeKeepsItIn) {
    const Walk walks[] = {
        {"from the pay zone, no bridge", NO_BRIDGE, {0, 0, 54}, WALK_NORTH, AT_THE_CROSSING},
        {"from the pay zone over the bridge", BRIDGE_BUILT, {0, 0, 54}, WALK_NORTH, IN_THE_WOODS},
        {"from the pay zone, unfinished", BRIDGE_UNFINISHED, {0, 0, 54}, WALK_NORTH, AT_THE_CROSSING},
        {"finished in play", BRIDGE_UNFINISHED, {0, 0, 54}, WALK_NORTH, IN_THE_WOODS, true},
        {"beside the bridge", BRIDGE_BUILT, {8, 0, 54}, WALK_NORTH, {7.5f, 8.5f, 56.0f, 58.0f}},
        {"woods, west", BRIDGE_BUILT, {-20, 0, 70}, WALK_WEST, {-30.0f, -29.0f, 69.5f, 70.5f}},
        {"woods, east", BRIDGE_BUILT, {20, 0, 66}, WALK_EAST, {29.0f, 30.0f, 65.5f, 66.5f}},
        {"woods, south by the bridge", BRIDGE_BUILT, {-8, 0, 68}, WALK_SOUTH, {-8.5f, -7.5f, 64.0f, 65.0f}},
    };
    for (const Walk& walk : walks) {
        TavriloTest::TestHost host;
        ASSERT_TRUE(host.IsOpen());
        host->prefs().Set(Tavrilo::Singleton::SaveDataPath, walk.stored);
        host->StartGame();
        host.Frames(5);
        if (walk.finishInPlay) {
            auto* bridge = host.ComponentNamed<Tavrilo::BuildingBuilderComponent>("Bridge");
            ASSERT_NE(bridge, nullptr);
            host.Bus().OnBuildBuildingCompletely.Raise(*bridge);
            host.Frames(2);
        }
        Platform::SceneObject& hero = *host.Bus().GetPlayer.Raise()->owner->gameObject;
        TavriloTest::StandAt(hero, walk.start);
        host.PlayInput(walk.script);
        host.Frames(4 * 60);
        const Platform::Vec3 end = TavriloTest::HubMapPoint(hero.Position());
        EXPECT_TRUE(walk.end.Holds(end)) << walk.what << ": ends at " << end.x << ", " << end.z;
    }
}
