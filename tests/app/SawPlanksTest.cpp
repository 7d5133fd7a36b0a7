// End to end: the scripted feeding of tests/e2e/saw-planks.json (the walk from the camp into the built
// sawmill's hopper with twelve wood, a rest while the wood is paid in, a walk away) through the real input
// path of a headless run; the converter's stored queue after the autosave, and a restart on that save in
// which the same walk collects the planks waiting on the shelf and those still to come.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResConverterComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* SAW_SCRIPT = "tests/e2e/saw-planks.json";
// The sawmill built and paid for, and twelve wood.
constexpr const char* STORED_WOOD = R"({"gameSaveData":{
    "resDatas":[{"id":"item.wood","count":12}],
    "resTransactorDatas":[{"id":"hub.sawmill.pay","resCountDatas":[{"id":"item.wood","paidCount":25},
                                                                   {"id":"item.stone","paidCount":6}]}],
    "buildingBuilderDatas":[{"id":"hub.sawmill","ratio":1.0}]}})";

std::int32_t Carried(TavriloTest::TestHost& host, const std::string& itemId) {
    const auto* collector = host.ComponentNamed<Tavrilo::ResCollectorComponent>("Player");
    for (const auto& record : collector->currentItems) {
        if (record->item->ID() == itemId) {
            return record->count;
        }
    }
    return 0;
}

// The tokens standing in the shelf's slots.
int TokensOnShelf(const Tavrilo::ResConverterComponent& converter) {
    int tokens = 0;
    const Platform::SceneObject& shelf = *converter.fakeResDropParent.Get();
    for (int s = 0; s < shelf.ChildCount(); ++s) {
        for (int c = 0; c < shelf.Child(s)->ChildCount(); ++c) {
            tokens += shelf.Child(s)->Child(c)->ActiveSelf() ? 1 : 0;
        }
    }
    return tokens;
}

} // namespace

TEST(SawPlanks, WoodPaidIntoTheHopperTurnsIntoPlanksThatWaitOnTheShelfAcrossARestartAndReachTheCounter) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->prefs().Set("GameSave", STORED_WOOD);
    host->StartGame();
    host.PlayInput(SAW_SCRIPT);
    // Past the autosave at 10 s, with the hero away from the hopper since 7 s.
    host.Frames(10 * 60 + 30);

    const TavriloTest::BusRecorder& trace = host.recorder;
    EXPECT_TRUE(trace.Saw({"OnActivateResConverter", "OnSpawnStaticDotPoleCustom", "OnDecreaseCollectorItem",
                           "OnRemoveStaticDotPole"}))
        << "the paid-for sawmill works, and its label shows while the hero is near";
    EXPECT_EQ(trace.Count("OnDecreaseCollectorItem"), 12) << "every wood is paid in, one unit at a time";
    EXPECT_EQ(Carried(host, "item.wood"), 0);
    const auto* converter = host.ComponentNamed<Tavrilo::ResConverterComponent>("Sawmill");
    ASSERT_NE(converter, nullptr);
    // Twelve wood buy 16 s of running time, a plank per 4 s: the first is made after the hero has left, so
    // it waits at the sawmill.
    EXPECT_EQ(Carried(host, "item.plank"), 0);
    EXPECT_GT(converter->currentUnconvertedCount, 0) << "the queue is still burning";
    EXPECT_GE(converter->currentConvertedCount, 1) << "a plank waits for the hero";
    EXPECT_EQ(TokensOnShelf(*converter), converter->currentConvertedCount);
    const nlohmann::json stored = nlohmann::json::parse(*host->prefs().Get("GameSave"));
    const nlohmann::json& record = stored["gameSaveData"]["resConverterDatas"].at(0);
    EXPECT_EQ(record["id"], "hub.sawmill.conv");
    const int storedWaiting = record["currentConvertedCount"];
    const int storedQueue = record["currentUnconvertedCount"];
    EXPECT_EQ(storedWaiting, converter->currentConvertedCount) << "nothing was made between 10 s and now";
    EXPECT_GT(storedQueue, 0);

    // A restart on that save: the queue and the waiting planks come back, the planks as tokens on the shelf.
    host.Reopen();
    host.recorder.Clear();
    host->StartGame();
    host.Frames(2);
    const auto* restored = host.ComponentNamed<Tavrilo::ResConverterComponent>("Sawmill");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->currentUnconvertedCount, storedQueue);
    EXPECT_EQ(restored->currentConvertedCount, storedWaiting);
    EXPECT_EQ(TokensOnShelf(*restored), storedWaiting);
    const int before = Carried(host, "item.plank");

    // The same walk: standing in the hopper takes the waiting planks in one hand-over, their tokens flying
    // to the hero, and each plank made while it stands there.
    host.PlayInput(SAW_SCRIPT);
    host.Frames(6 * 60);
    EXPECT_GE(host.recorder.Count("OnCollectResDrop"), storedWaiting) << "every token flies to the hero";
    EXPECT_GE(Carried(host, "item.plank"), before + storedWaiting + 1);
    EXPECT_EQ(host.recorder.Count("OnDecreaseCollectorItem"), 0) << "no wood is left to pay";
}
