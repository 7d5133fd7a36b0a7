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

struct Walk {
    const char* what;
    const char* stored;
    Platform::Vec3 start;
    const char* script;
    // Where the walk ends: the map-local x and z lie within these ranges.
    float minX, maxX, minZ, maxZ;
    // Whether the bridge is finished in play before the walk.
    bool finishInPlay = false;
};

} // namespace

TEST(RiverCrossing, OnlyTheFinishedBridgeTakesTheHeroOverTheRiverIntoTheWoodsAndTheirEdgeKeepsItIn) {
    const Walk walks[] = {
        {"north from the pay zone, no bridge",
         NO_BRIDGE,
         {0, 0, 54},
         "tests/e2e/walk-north.json",
         -0.5f,
         0.5f,
         56.0f,
         58.0f},
        {"north from the pay zone over the bridge",
         BRIDGE_BUILT,
         {0, 0, 54},
         "tests/e2e/walk-north.json",
         -0.5f,
         0.5f,
         70.0f,
         100.0f},
        {"north from the pay zone, no bridge yet",
         BRIDGE_UNFINISHED,
         {0, 0, 54},
         "tests/e2e/walk-north.json",
         -0.5f,
         0.5f,
         56.0f,
         58.0f},
        {"north from the pay zone over the bridge finished in play",
         BRIDGE_UNFINISHED,
         {0, 0, 54},
         "tests/e2e/walk-north.json",
         -0.5f,
         0.5f,
         70.0f,
         100.0f,
         true},
        {"north beside the bridge",
         BRIDGE_BUILT,
         {8, 0, 54},
         "tests/e2e/walk-north.json",
         7.5f,
         8.5f,
         56.0f,
         58.0f},
        {"west in the woods",
         BRIDGE_BUILT,
         {-20, 0, 70},
         "tests/e2e/walk-west.json",
         -29.0f,
         -28.0f,
         69.5f,
         70.5f},
        {"east in the woods", BRIDGE_BUILT, {20, 0, 66}, "tests/e2e/walk.json", 28.0f, 29.0f, 65.5f, 66.5f},
        {"south in the woods beside the bridge",
         BRIDGE_BUILT,
         {-8, 0, 68},
         "tests/e2e/walk-south.json",
         -8.5f,
         -7.5f,
         64.0f,
         65.0f},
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
        EXPECT_TRUE(end.x >= walk.minX && end.x <= walk.maxX && end.z >= walk.minZ && end.z <= walk.maxZ)
            << walk.what << ": ends at " << end.x << ", " << end.z;
    }
}
