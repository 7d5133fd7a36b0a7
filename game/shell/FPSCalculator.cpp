/*
 * Counts frames and adds up their unscaled time until at least a second has passed, then divides
 * one by the other: 40 frames over 1.25 seconds give 32.
 */
#include "game/shell/FPSCalculator.h"

#include "util/TextFormat.h"

namespace Tavrilo {

void FPSCalculator::UpdateFPS(float unscaledDeltaTime) {
    timePassed_ += unscaledDeltaTime;
    frameCount_ += 1;
    if (timePassed_ >= UPDATE_INTERVAL) {
        currentFPS_ = static_cast<float>(frameCount_) / timePassed_;
        timePassed_ = 0.0f;
        frameCount_ = 0;
    }
}

std::string FPSCalculator::GetFPSString() const {
    return Morvalt::GenericUti::FormatFixed(currentFPS_, 0) + "fps";
}

} // namespace Tavrilo
