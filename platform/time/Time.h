// The game's clocks: the scaled frame clock, the fixed-step clock of the physics steps, the unscaled
// clock, the time scale and the frame-rate target. The frame loop advances them once per frame with the
// real elapsed time (or a fixed frame time in headless runs); nothing inside a frame reads the wall clock.
//
// One frame, as the loop drives it:
//   time.BeginFrame(realElapsed);                       // unscaled = min(real, 1/3 s), scaled = x scale
//   while (time.BeginFixedStep()) { ...; time.EndFixedStep(); }   // the physics steps due by now
//   ... updates, routines (they read DeltaTime and Now) ...
#pragma once

#include <cstdint>

namespace Platform {

class Time {
public:
    // The physics step, in scaled seconds.
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    // The longest frame the clocks count; a longer stall is counted as this much, so it cannot spiral.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
    // At most this many physics steps run in one frame; a backlog beyond it is dropped.
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 17;

    // Starts a frame that took realElapsedSeconds of real time (negative or non-finite counts as 0).
    void BeginFrame(float realElapsedSeconds);

    // Whether another physics step is due by the frame clock; if so the step begins: the fixed-step
    // clock moves one step on and Now() and DeltaTime() read it until EndFixedStep.
    bool BeginFixedStep();
    void EndFixedStep();
    bool InFixedStep() const { return inFixedStep_; }

    // The scaled frame time; inside a physics step the fixed step.
    float DeltaTime() const { return inFixedStep_ ? FIXED_DELTA_TIME : deltaTime_; }
    // The frame time before scaling (capped like the scaled one).
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return FIXED_DELTA_TIME; }
    float MaximumDeltaTime() const { return MAXIMUM_DELTA_TIME; }

    // Scaled seconds since start: the game's "now". Inside a physics step (and its trigger and contact
    // callbacks) the fixed-step clock, which is at the end of the step being simulated; else the frame clock.
    float Now() const { return static_cast<float>(inFixedStep_ ? fixedClock_ : frameClock_); }
    // The scaled frame clock at full precision, for schedulers that compare times over long runs.
    double FrameClock() const { return frameClock_; }
    // Unscaled seconds since start: for counters that must keep going while the game is paused.
    float UnscaledNow() const { return static_cast<float>(unscaledClock_); }
    // Scaled seconds since the last load that replaced every scene (since start before the first one): the
    // "now" of the sound system's repeat guard and of vertex animations.
    float TimeSinceSceneLoad() const { return static_cast<float>(Now() - sceneLoadedAt_); }
    // A replacing scene load completes now; the scene manager calls it.
    void MarkSceneLoaded() { sceneLoadedAt_ = frameClock_; }
    // How far the frame clock has run past the last physics step, in steps (0 up to 1); drawing places
    // physics-driven objects between their last two step poses by it.
    float StepFraction() const;
    // Frames begun so far; 0 before the first BeginFrame.
    std::uint64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Scales the frame time and with it the number of physics steps per real second (the step stays
    // 0.02 s). Negative values count as 0 (the game clock stops); a non-finite value is ignored.
    void SetTimeScale(float scale);

    // Frames per second the window backend paces to; 0 or less: not set (the backend's own pacing).
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

private:
    double frameClock_ = 0.0;
    double fixedClock_ = 0.0;
    double unscaledClock_ = 0.0;
    double sceneLoadedAt_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
    int fixedStepsThisFrame_ = 0;
    bool inFixedStep_ = false;
    int targetFrameRate_ = 0;
};

} // namespace Platform
