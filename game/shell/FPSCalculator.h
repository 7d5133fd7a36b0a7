// FPSCalculator: the frame rate over the last whole second of unscaled frame time, for the console's info
// line. Each console keeps its own.
#pragma once

#include <string>

namespace Tavrilo {

class FPSCalculator {
public:
    // Seconds each reading covers.
    static constexpr float UPDATE_INTERVAL = 1.0f;

    // Counts a frame of unscaled deltaTime; once a second has passed the reading is renewed.
    void UpdateFPS(float unscaledDeltaTime);
    // Frames per second of the last reading; 0 before the first.
    float CurrentFPS() const { return currentFPS_; }
    // "{0:F0}fps": the reading without decimals.
    std::string GetFPSString() const;

private:
    float timePassed_ = 0.0f;
    int frameCount_ = 0;
    float currentFPS_ = 0.0f;
};

} // namespace Tavrilo
