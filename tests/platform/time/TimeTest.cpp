/*
 * Feeds the clock made-up frame lengths and checks the frame time, the scaled and unscaled totals
 * and the physics steps that become due. BeginFrame moves the clock on, then BeginFixedStep and
 * EndFixedStep are called in pairs until no step is left. Between such a pair the clock reads as
 * physics time, outside it as frame time.
 */
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using Platform::Time;

namespace {

// Runs one frame and returns how many physics steps were due in it.
int StepsIn(Time& time, float realElapsed) {
    time.BeginFrame(realElapsed);
    int steps = 0;
    // Each true result opens a step that EndFixedStep has to close before the next is asked for.
    while (time.BeginFixedStep()) {
        ++steps;
        time.EndFixedStep();
    }
    return steps;
}

} // namespace

TEST(Time, FrameTimeIsScaledAndTheClocksAccumulate) {
    Time time;
    time.SetTimeScale(0.5f);
    time.BeginFrame(0.1f);
    time.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.Now(), 0.1f);
    EXPECT_FLOAT_EQ(time.UnscaledNow(), 0.2f);
    EXPECT_EQ(time.FrameCount(), 2u);
}

TEST(Time, ALongStallCountsAsTheMaximumFrameTime) {
    Time time;
    time.BeginFrame(5.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), Time::MAXIMUM_DELTA_TIME);
    // A negative length counts as zero, so the clock does not run back.
    time.BeginFrame(-1.0f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
}

TEST(Time, PhysicsStepsFollowTheScaledClockOnAFixedGrid) {
    Time time;
    // 0.05 s frames: 2, 3, 2, 3 ... steps of 0.02 s.
    EXPECT_EQ(StepsIn(time, 0.05f), 2);
    EXPECT_EQ(StepsIn(time, 0.05f), 3);
    // The first two frames gave 2 + 3 steps. The other 98 add 49 * 5 = 245, which makes 250, or 5
    // s of 0.02 s steps without drift.
    int total = 5;
    for (int i = 0; i < 98; ++i) {
        total += StepsIn(time, 0.05f);
    }
    EXPECT_EQ(total, 250);
    time.SetTimeScale(0.0f);
    EXPECT_EQ(StepsIn(time, 0.05f), 0);
    time.SetTimeScale(2.0f);
    // Doubled, the frame covers 0.1 s, which is five steps.
    EXPECT_EQ(StepsIn(time, 0.05f), 5);
}

TEST(Time, InsideAStepNowAndDeltaReadTheFixedClock) {
    Time time;
    time.BeginFrame(0.05f);
    ASSERT_TRUE(time.BeginFixedStep());
    // Now is the time of the step itself, the first 0.02 s on the grid, although the frame has
    // already reached 0.05 s.
    EXPECT_FLOAT_EQ(time.Now(), 0.02f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), Time::FIXED_DELTA_TIME);
    time.EndFixedStep();
    EXPECT_FLOAT_EQ(time.Now(), 0.05f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
}

TEST(Time, TheStepsOfOneFrameAreCappedAndTheBacklogDropped) {
    Time time;
    time.SetTimeScale(100.0f);
    EXPECT_EQ(StepsIn(time, 0.1f), Time::MAX_FIXED_STEPS_PER_FRAME);
    time.SetTimeScale(1.0f);
    // The frame before covered 10 s of scaled time, or 500 steps. Two steps for 0.04 s show that
    // none of the remainder was carried over.
    EXPECT_EQ(StepsIn(time, 0.04f), 2);
}

TEST(Time, ANonFiniteOrNegativeTimeScaleDoesNotRunTheClockBackwards) {
    Time time;
    time.SetTimeScale(-3.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.SetTimeScale(2.0f);
    time.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    // Not a number leaves the last good scale in place, whereas a negative one is set to zero.
    EXPECT_EQ(time.TimeScale(), 2.0f);
}

TEST(Time, TheStepFractionSaysHowFarTheFrameClockIsPastTheLastStep) {
    Time time;
    // 60 frames a second on 0.02 s steps: every sixth frame runs no step.
    const float expected[] = {5.0f / 6.0f, 4.0f / 6.0f, 3.0f / 6.0f, 2.0f / 6.0f,
                              1.0f / 6.0f, 0.0f,        5.0f / 6.0f};
    // In frame 2 the clock is at 0.0333 s: one step to 0.02 has run and 0.0133 / 0.02 = 4/6 is
    // left. In frame 6 it lands on 0.1 s, where the fifth step must still run despite rounding.
    const int steps[] = {0, 1, 1, 1, 1, 1, 0};
    for (int frame = 0; frame < 7; ++frame) {
        EXPECT_EQ(StepsIn(time, 1.0f / 60.0f), steps[frame]) << "frame " << frame + 1;
        EXPECT_NEAR(time.StepFraction(), expected[frame], 1e-4f) << "frame " << frame + 1;
    }
}
