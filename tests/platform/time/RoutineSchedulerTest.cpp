/*
 * Drives coroutines through the scheduler frame by frame and reads their progress from the strings
 * they leave in their owner. Start runs a routine up to its first wait, and a later Tick resumes
 * it once the frame or the scaled time it waits for has come. A routine also ends when it is
 * stopped, when its owner is switched off or destroyed, or when it throws. The clock must begin a
 * new frame before each Tick, because the scheduler resumes a routine at most once per frame.
 */
#include "platform/time/RoutineScheduler.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

using Platform::NextFrame;
using Platform::Routine;
using Platform::RoutineHandle;
using Platform::WaitSeconds;

namespace {

class Owner : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Owner)

public:
    std::vector<std::string> steps;

    // A step is noted before each wait, so Frames(2) needs two resumes after Start: one for "frame
    // 1" and one for "done".
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("frame " + std::to_string(i));
            co_await NextFrame();
        }
        steps.push_back("done");
    }
    Routine Wait(float seconds) {
        steps.push_back("wait");
        co_await WaitSeconds(seconds);
        steps.push_back("waited");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

// Members are built in this order and destroyed in reverse: the scheduler needs the clock and the
// log first, and the references at the end each come from the member above. The scenes, with the
// owners in them, go before the scheduler does.
struct RoutineSchedulerTest : ::testing::Test {
    // One frame of the loop as far as routines see it.
    void Frame(float deltaTime) {
        time.BeginFrame(deltaTime);
        routines.Tick();
    }

    Platform::Log log{false};
    Platform::LogRecorder recorder{log};
    Platform::Time time;
    Platform::RoutineScheduler routines{time, &log};
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
    Platform::SceneObject& object = scene.CreateObject("o");
    Owner& owner = object.AddBehaviour<Owner>();
};

using Steps = std::vector<std::string>;

} // namespace

TEST_F(RoutineSchedulerTest, FirstStepRunsInsideStartAndEachWaitResumesNextFrame) {
    Frame(0.1f);
    const RoutineHandle handle = routines.Start(owner, owner.Frames(2));
    EXPECT_EQ(owner.steps, (Steps{"frame 0"}));
    routines.Tick();
    EXPECT_EQ(owner.steps, (Steps{"frame 0"})) << "a second tick in the same frame does not resume";
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(owner.steps, (Steps{"frame 0", "frame 1", "done"}));
    EXPECT_FALSE(routines.IsRunning(handle));
}

TEST_F(RoutineSchedulerTest, SecondsWaitCountsScaledTimeAndHoldsWhileTheClockIsStopped) {
    routines.Start(owner, owner.Wait(0.3f));
    Frame(0.1f);
    Frame(0.1f);
    time.SetTimeScale(0.0f);
    Frame(0.1f);
    // By now 0.3 s of real time have passed but only 0.2 s of scaled time, so the wait holds; the
    // next frame brings the scaled sum to 0.3.
    EXPECT_EQ(owner.steps, (Steps{"wait"}));
    time.SetTimeScale(1.0f);
    Frame(0.1f);
    EXPECT_EQ(owner.steps, (Steps{"wait", "waited"}));
}

TEST_F(RoutineSchedulerTest, StoppedRoutinesAndThoseOfSwitchedOffOrDestroyedOwnersNeverResume) {
    Owner& second = object.AddBehaviour<Owner>();
    Platform::SceneObject& other = scene.CreateObject("other");
    Owner& third = other.AddBehaviour<Owner>();
    const RoutineHandle stopped = routines.Start(owner, owner.Frames(3));
    routines.Start(second, second.Frames(3));
    routines.Start(third, third.Frames(3));
    // Three endings are tried at once: Stop for the first routine, switching off for the second
    // and destruction for the third.
    routines.Stop(stopped);
    // Switched off and on again before the routine could resume: it ends all the same.
    object.SetActive(false);
    object.SetActive(true);
    scenes.Destroy(other);
    // From here on third and other must not be read; the tick below only has to get past the
    // routine they left.
    scenes.FlushDestroyed();
    Frame(0.1f);
    EXPECT_EQ(owner.steps, (Steps{"frame 0"}));
    EXPECT_EQ(second.steps, (Steps{"frame 0"}));
    EXPECT_FALSE(routines.IsRunning(stopped));
}

TEST_F(RoutineSchedulerTest, StartOnASwitchedOffOwnerIsRefusedWithAWarning) {
    object.SetActive(false);
    const RoutineHandle handle = routines.Start(owner, owner.Frames(1));
    EXPECT_FALSE(handle);
    // The call to Frames only creates the coroutine. Its body waits for Start, so a refused
    // routine leaves no step behind.
    EXPECT_TRUE(owner.steps.empty());
    EXPECT_TRUE(recorder.Contains(Platform::LogType::Warning, "switched off"));
}

TEST_F(RoutineSchedulerTest, ARoutineThatThrowsEndsAndIsLoggedAsAnException) {
    const RoutineHandle handle = routines.Start(owner, owner.Throws());
    // The throw happens inside this Tick, which must catch it; otherwise it would leave the test
    // body.
    Frame(0.1f);
    EXPECT_FALSE(routines.IsRunning(handle));
    EXPECT_TRUE(recorder.Contains(Platform::LogType::Exception, "boom"));
}
