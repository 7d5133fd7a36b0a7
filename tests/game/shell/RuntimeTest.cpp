/*
 * Checks the order in which one frame calls into behaviours, using a recorder that writes each
 * call to a shared list. The tests run frames of chosen lengths and compare the list, clearing it
 * between frames to see one frame at a time.
 */
#include "game/shell/Runtime.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/time/RoutineScheduler.h"
#include "tests/game/shell/SmallGame.h"

namespace {

std::vector<std::string> calls;

// Records the platform's calls, and a routine step after each frame's updates.
class Recorder final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Recorder)

public:
    Platform::RoutineScheduler* routines = nullptr;

    void Start() override {
        calls.emplace_back("Start");
        // The routine waits before its first entry, so the frame that starts it records no
        // "Routine".
        routines->Start(*this, EveryFrame());
    }
    void FixedUpdate(float dt) override {
        // Adding a half rounds to the nearest millisecond, so a product just under 20 isn't cut to
        // 19.
        calls.push_back("Fixed " + std::to_string(int(dt * 1000.0f + 0.5f)));
    }
    void Update(float) override { calls.emplace_back("Update"); }
    void OnApplicationFocus(bool hasFocus) override { calls.emplace_back(hasFocus ? "Focus" : "FocusLost"); }

private:
    Platform::Routine EveryFrame() {
        for (;;) {
            co_await Platform::NextFrame();
            calls.emplace_back("Routine");
        }
    }
};

struct RuntimeTest : ::testing::Test {
    RuntimeTest() {
        // The list is global and would otherwise keep the calls of the test before.
        calls.clear();
        Platform::Scene& scene = host->scenes().CreateScene("test");
        scene.CreateObject("recorder").AddBehaviour<Recorder>().routines = host->services().routines;
    }
    TavriloTest::TestHost host{TavriloTest::SmallGame()};
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(RuntimeTest, AFrameStartsBehavioursThenStepsPhysicsThenUpdatesThenResumesRoutines) {
    // With steps of 20 ms, 50 ms give two and leave 10 ms. The next 10 ms complete a third, and
    // the 10 ms after that are too few for another.
    host->RunFrame(0.05f);
    EXPECT_EQ(calls, (Calls{"Start", "Fixed 20", "Fixed 20", "Update"}));
    calls.clear();
    host->RunFrame(0.01f);
    EXPECT_EQ(calls, (Calls{"Fixed 20", "Update", "Routine"})) << "0.06 s: the third step is due";
    calls.clear();
    host->RunFrame(0.01f);
    EXPECT_EQ(calls, (Calls{"Update", "Routine"}));
    EXPECT_EQ(host->runtime().FrameNumber(), 3u);
}

TEST_F(RuntimeTest, FocusChangesReachBehavioursAtTheNextFrameInTheOrderTheyHappened) {
    // This frame gets Start out of the way. Both frames together last 10 ms, so no physics step
    // appears in the list.
    host->RunFrame(0.005f);
    calls.clear();
    host->runtime().SetFocus(false);
    host->runtime().SetFocus(true);
    EXPECT_TRUE(calls.empty());
    host->RunFrame(0.005f);
    EXPECT_EQ(calls, (Calls{"FocusLost", "Focus", "Update", "Routine"}));
}
