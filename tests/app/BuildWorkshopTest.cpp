// End to end: the hero carries 20 wood (a stored document the test writes) and walks into the workshop's
// pay zone (tests/e2e/build-workshop.json), or walks in, out, in and out again before it is paid
// (tests/e2e/build-workshop-halfway.json); headless runs through the real input path, their traces, the
// stored document after the autosave and the next runs on that save.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HeadlessTrace.h"
#include "game/economy/ResTransactorComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/shell/Singleton.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

constexpr const char* BUILD_SCRIPT = "tests/e2e/build-workshop.json";
constexpr const char* HALFWAY_SCRIPT = "tests/e2e/build-workshop-halfway.json";

using TavriloTest::FramesOf;
using TavriloTest::TraceLine;

// Writes a document in which the player carries 20 wood and nothing else is stored.
void StoreTwentyWood(const TempDir& dir) {
    // The host lives only as long as this function, so it is gone before a run opens the same
    // folder. The function must return void, because ASSERT_TRUE leaves it with a plain return.
    TavriloTest::TestHost host({.dataDir = dir.Path()});
    ASSERT_TRUE(host.IsOpen());
    host->prefs().Set(Tavrilo::Singleton::SaveDataPath,
                      R"({"gameSaveData":{"resDatas":[{"id":"item.wood","count":20}]}})");
}

// Opens a fresh host on the folder, so the result is what the runs stored, not what one of them
// held in memory. Gives a null document when nothing is stored.
nlohmann::json Stored(const TempDir& dir) {
    TavriloTest::TestHost host({.dataDir = dir.Path()});
    const std::optional<std::string> stored = host->prefs().Get(Tavrilo::Singleton::SaveDataPath);
    return stored ? nlohmann::json::parse(*stored)["gameSaveData"] : nlohmann::json();
}

// The stored record of id in the list, or null.
nlohmann::json Record(const nlohmann::json& document, std::string_view list, std::string_view id) {
    for (const nlohmann::json& record : document[std::string(list)]) {
        if (record["id"] == std::string(id)) {
            return record;
        }
    }
    // A null record equals none of the expected values, and looking up a field in the returned
    // copy gives null again, so a missing record fails the comparison.
    return nullptr;
}

int Count(const std::vector<TraceLine>& trace, std::string_view field) {
    return static_cast<int>(FramesOf(trace, field).size());
}

} // namespace

// The payment frames serve as the timeline: comparing whole vectors of frames checks both how
// often an event was raised and that it fell on the same frames as the payments.
TEST(BuildWorkshop, StandingInThePayZonePaysTheWoodUnitByUnitRaisesTheWorkshopAndUnlocksTheNextBuildings) {
    TempDir dir;
    StoreTwentyWood(dir);
    // Twenty payments at least 6 frames apart span at least 19 * 6 = 114 frames, about 1.9 s; the
    // rest of the eleven seconds is for the walk and the autosave that is read below.
    const std::vector<TraceLine> trace = TavriloTest::RunTraced(BUILD_SCRIPT, 11.0, dir.Path());

    const std::vector<long> paid = FramesOf(trace, "OnDecreaseCollectorItem");
    // Has to stop the test on failure, since front() and back() below need a payment to exist.
    ASSERT_EQ(paid.size(), 20u) << "one unit a payment";
    EXPECT_EQ(FramesOf(trace, "OnBeatResDotPole"), paid) << "the price pole beats on every payment";
    EXPECT_EQ(FramesOf(trace, "OnBuildBuildingPartly"), paid);
    // A vector of one frame: raised exactly once, and on the frame of the last payment.
    EXPECT_EQ(FramesOf(trace, "OnBuildBuildingCompletely"), std::vector<long>{paid.back()});
    EXPECT_EQ(FramesOf(trace, "OnRemoveResDotPole_Completed"), std::vector<long>{paid.back()});
    // The same frame twice, one raise for either building unlocked.
    EXPECT_EQ(FramesOf(trace, "OnEnableResTransactorDetectable"),
              (std::vector<long>{paid.back(), paid.back()}))
        << "the sawmill and the smithy become detectable";
    EXPECT_EQ(Count(trace, "OnSpawnResDotPole"), 1);
    EXPECT_LT(FramesOf(trace, "OnShowResDotPole").front(), paid.front())
        << "the pole shows as the hero nears";
    EXPECT_EQ(Count(trace, "OnQuest_BuildingBuilt"), 1);
    // Starts at 1 to compare with the payment before, so 20 payments give 19 gaps. Only the lower
    // bound is checked; a slower pace would pass.
    for (std::size_t i = 1; i < paid.size(); ++i) {
        EXPECT_GE(paid[i] - paid[i - 1], 6) << "a tenth of a second apart, at 60 frames a second";
    }

    const nlohmann::json stored = Stored(dir);
    // Compares the whole record, so an extra field fails as well. The nested braces build an array
    // holding one object.
    EXPECT_EQ(Record(stored, "resTransactorDatas", "hub.workshop.pay"),
              (nlohmann::json{{"id", "hub.workshop.pay"},
                              {"resCountDatas", {{{"id", "item.wood"}, {"paidCount", 20}}}}}));
    EXPECT_EQ(Record(stored, "buildingBuilderDatas", "hub.workshop"),
              (nlohmann::json{{"id", "hub.workshop"}, {"ratio", 1.0}}));
    // The spent wood keeps its record with a count of 0; the record is not dropped.
    EXPECT_EQ(Record(stored, "resDatas", "item.wood")["count"], 0);

    // Runs the same walk on the save the first run left, so the hero reaches a workshop that is
    // already paid.
    const std::vector<TraceLine> again = TavriloTest::RunTraced(BUILD_SCRIPT, 6.0, dir.Path());
    EXPECT_EQ(Count(again, "OnSpawnResDotPole"), 0) << "the finished workshop has no price pole";
    EXPECT_EQ(Count(again, "OnDecreaseCollectorItem"), 0);
    EXPECT_EQ(Count(again, "OnBuildBuildingCompletely"), 0);
    EXPECT_EQ(Count(again, "OnEnableResTransactorDetectable"), 2) << "its unlocks run again at the start";
}

TEST(BuildWorkshop, ASecondRunStartsWithTheWorkshopFinishedAndItsUnlocksInPlace) {
    TempDir dir;
    StoreTwentyWood(dir);
    // The trace is dropped; this run matters only for the save it leaves in the folder.
    TavriloTest::RunTraced(BUILD_SCRIPT, 11.0, dir.Path());

    // No input script is given, so nothing walks the hero to the pay zone and the finished state
    // has to come from the save.
    TavriloTest::TestHost host({.dataDir = dir.Path()});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(3);
    const auto* workshop = host.ComponentNamed<Tavrilo::BuildingBuilderComponent>("Workshop");
    const auto* sawmill = host.ComponentNamed<Tavrilo::ResTransactorComponent>("Sawmill");
    const auto* smithy = host.ComponentNamed<Tavrilo::ResTransactorComponent>("Smithy");
    const auto* bridge = host.ComponentNamed<Tavrilo::ResTransactorComponent>("Bridge");
    ASSERT_TRUE(workshop != nullptr && sawmill != nullptr && smithy != nullptr && bridge != nullptr);
    EXPECT_TRUE(workshop->isBuilt);
    EXPECT_EQ(workshop->lastBuiltPart, 0) << "the finished look";
    EXPECT_TRUE(workshop->objectsWhenBuilt[0]->ActiveSelf()) << "the lantern";
    EXPECT_FALSE(workshop->objectsWhenNotBuilt[0]->ActiveSelf()) << "the scaffold sign";
    // The object named Workshop carries both the builder and the transactor, so the same name is
    // looked up with another component type. Its circle is switched off once the price is paid.
    EXPECT_FALSE(host.ComponentNamed<Tavrilo::ResTransactorComponent>("Workshop")
                     ->circle->GetSceneObject()
                     .ActiveSelf());
    EXPECT_TRUE(sawmill->isDetectable);
    EXPECT_TRUE(smithy->isDetectable);
    EXPECT_FALSE(bridge->isDetectable) << "the bridge waits for the sawmill";
}

TEST(BuildWorkshop, LeavingHalfwayKeepsWhatWasPaidAndTheNextRunCompletesItFromThere) {
    TempDir dir;
    StoreTwentyWood(dir);
    const std::vector<TraceLine> halfway = TavriloTest::RunTraced(HALFWAY_SCRIPT, 10.5, dir.Path());
    // The number of units paid depends on the timing of the walk, so it is not fixed here, and
    // later checks derive from it: with 8 paid, 12 wood are left and the next run makes 12
    // payments.
    const int paidFirst = Count(halfway, "OnDecreaseCollectorItem");
    ASSERT_GT(paidFirst, 0);
    ASSERT_LT(paidFirst, 20);
    // Two visits: paying stops at once on the way out (inside the pole's outer zone, so the pole stays) and
    // resumes on the way back in.
    const std::vector<long> paid = FramesOf(halfway, "OnDecreaseCollectorItem");
    // Finds the last payment of the first visit, the one followed by a pause of more than 60
    // frames: in 100, 106, 200 it points at 106.
    const auto gap = std::adjacent_find(paid.begin(), paid.end(), [](long a, long b) { return b - a > 60; });
    ASSERT_NE(gap, paid.end()) << "a second without payment between the visits";
    // Searches on from the first payment of the second visit; finding no further pause proves
    // there were just two. std::next needs the check above, as it must not step past the end.
    EXPECT_EQ(std::adjacent_find(std::next(gap), paid.end(), [](long a, long b) { return b - a > 60; }),
              paid.end());
    EXPECT_EQ(Count(halfway, "OnSpawnResDotPole"), 1);
    EXPECT_EQ(Count(halfway, "OnBuildBuildingCompletely"), 0);

    const nlohmann::json stored = Stored(dir);
    // The stored count has to agree with the payments seen in the trace, and the wood left has to
    // make up the rest of the 20, so no unit is lost or charged twice.
    EXPECT_EQ(Record(stored, "resTransactorDatas", "hub.workshop.pay")["resCountDatas"][0]["paidCount"],
              paidFirst);
    EXPECT_EQ(Record(stored, "resDatas", "item.wood")["count"], 20 - paidFirst);

    // Uses the script that stays in the zone, on the same folder, so it starts from the partly
    // paid price and the remaining wood, which is exactly enough.
    const std::vector<TraceLine> rest = TavriloTest::RunTraced(BUILD_SCRIPT, 11.0, dir.Path());
    EXPECT_EQ(Count(rest, "OnDecreaseCollectorItem"), 20 - paidFirst) << "the paid units stay paid";
    EXPECT_EQ(Count(rest, "OnBuildBuildingCompletely"), 1);
    EXPECT_EQ(Record(Stored(dir), "buildingBuilderDatas", "hub.workshop")["ratio"], 1.0);
}
