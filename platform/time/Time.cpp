#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

#include "util/Assert.h"

namespace Platform {

namespace {

// Slack when comparing the fixed-step clock with the frame clock: both sum float steps in double, and
// a step that is due by this little must not slip to the next frame.
constexpr double CLOCK_TOLERANCE = 1e-7;

} // namespace

void Time::BeginFrame(float realElapsedSeconds) {
    MORVALT_ASSERT(!inFixedStep_, "a frame began inside a physics step: EndFixedStep was not called");
    const float real = std::isfinite(realElapsedSeconds) ? std::max(realElapsedSeconds, 0.0f) : 0.0f;
    unscaledDeltaTime_ = std::min(real, MAXIMUM_DELTA_TIME);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    frameClock_ += deltaTime_;
    unscaledClock_ += unscaledDeltaTime_;
    ++frameCount_;
    fixedStepsThisFrame_ = 0;
}

bool Time::BeginFixedStep() {
    MORVALT_ASSERT(!inFixedStep_, "physics steps do not nest: EndFixedStep was not called");
    const double step = FIXED_DELTA_TIME;
    if (fixedClock_ + step > frameClock_ + CLOCK_TOLERANCE) {
        return false;
    }
    if (fixedStepsThisFrame_ == MAX_FIXED_STEPS_PER_FRAME) {
        // Drop the backlog but keep the fraction of a step, so the steps stay on their grid.
        fixedClock_ = frameClock_ - std::fmod(frameClock_ - fixedClock_, step);
        return false;
    }
    ++fixedStepsThisFrame_;
    fixedClock_ += step;
    inFixedStep_ = true;
    return true;
}

void Time::EndFixedStep() {
    MORVALT_ASSERT(inFixedStep_, "EndFixedStep without a BeginFixedStep that returned true");
    inFixedStep_ = false;
}

float Time::StepFraction() const {
    const double fraction = (frameClock_ - fixedClock_) / FIXED_DELTA_TIME;
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        return;
    }
    timeScale_ = std::max(scale, 0.0f);
}

} // namespace Platform
