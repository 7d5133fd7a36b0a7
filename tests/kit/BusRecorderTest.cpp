// The recorder other tests lean on: order with gaps, counts, frames and arguments, and failures that say
// what was missing.
#include "tests/kit/BusRecorder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"

using TavriloTest::BusRecorder;

namespace {

// Each OnInputTap raise makes the attached handler raise OnInputTapPos with (1, 2), so one tap
// gives two recorded raises, one nested in the other.
struct BusRecorderTest : ::testing::Test {
    BusRecorderTest() {
        // Reads the member at each raise, so a test moves to another frame by assigning to it.
        recorder.SetFrameSource([this] { return frame; });
        recorder.Observe(bus);
        bus.OnInputTap.Attach([this] { bus.OnInputTapPos.Raise(Platform::Vec2(1.0f, 2.0f)); });
    }
    // Declared before the bus and so destroyed after it, since the bus holds an observer bound to
    // the recorder.
    BusRecorder recorder;
    Kelbrin::GameEvent bus;
    std::int64_t frame = 1;
};

} // namespace

TEST_F(BusRecorderTest, SawFindsFieldsInOrderWithOthersBetweenAndNamesTheMissingOne) {
    bus.OnInputTap.Raise();
    frame = 2;
    bus.OnReloadGame.Raise();
    bus.OnInputTap.Raise();
    // The outer raise is recorded before its handlers run, so OnInputTapPos follows the tap that
    // caused it.
    EXPECT_EQ(recorder.Fields(), (std::vector<std::string>{"OnInputTap", "OnInputTapPos", "OnReloadGame",
                                                           "OnInputTap", "OnInputTapPos"}));
    EXPECT_EQ(recorder.Fields({"OnReloadGame", "OnInputTapPos"}),
              (std::vector<std::string>{"OnInputTapPos", "OnReloadGame", "OnInputTapPos"}));
    EXPECT_TRUE(recorder.Saw({"OnInputTap", "OnReloadGame", "OnInputTapPos"}));
    EXPECT_FALSE(recorder.Saw({"OnReloadGame", "OnReloadGame"})) << "a field raised once is not seen twice";
    // The first two names are found, the reload and the second tap; the failure must then name the
    // third, for which no raise is left.
    const ::testing::AssertionResult backwards = recorder.Saw({"OnReloadGame", "OnInputTap", "OnReloadGame"});
    EXPECT_FALSE(backwards);
    EXPECT_NE(std::string(backwards.message()).find("OnReloadGame was not raised after"), std::string::npos)
        << backwards.message();
    EXPECT_EQ(recorder.Count("OnInputTapPos"), 2);
    EXPECT_EQ(recorder.Count("GetPlayer"), 0);
    EXPECT_EQ(recorder.FramesOf("OnInputTap"), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(BusRecorderTest, ArgumentsComeBackByRaiseAndIndexAndAMissOrAWrongTypeFails) {
    bus.OnInputTap.Raise();
    bus.OnInputTapPos.Raise(Platform::Vec2(5.0f, 6.0f));
    // Raise 0 is the handler's (1, 2) from the tap; the direct raise is number 1.
    EXPECT_EQ(recorder.Argument<Platform::Vec2>("OnInputTapPos", 1, 0), Platform::Vec2(5.0f, 6.0f));
    EXPECT_EQ(recorder.ArgumentsOf<Platform::Vec2>("OnInputTapPos", 0),
              (std::vector<Platform::Vec2>{{1.0f, 2.0f}, {5.0f, 6.0f}}));
    // Raises count from 0, so 2 asks for a third one and the message says 3.
    EXPECT_NONFATAL_FAILURE(recorder.Argument<Platform::Vec2>("OnInputTapPos", 2, 0),
                            "raised 2 times, not 3");
    EXPECT_NONFATAL_FAILURE(recorder.Argument<Platform::Vec2>("OnInputTap", 0, 0),
                            "has 0 recorded arguments");
    // The expected text stops before the type names, because what type_info::name() returns
    // differs between compilers.
    EXPECT_NONFATAL_FAILURE(recorder.Argument<float>("OnInputTapPos", 0, 0),
                            "argument 0 of OnInputTapPos is");

    recorder.Clear();
    recorder.Detach();
    // The handler still runs and raises OnInputTapPos, yet neither raise may reach the list.
    bus.OnInputTap.Raise();
    EXPECT_TRUE(recorder.Raises().empty());
    EXPECT_FALSE(bus.HasRaiseTrace());
}
