/*
 * Runs a phase's clock, clamped at its duration, with a flag set before the callback so that
 * completion is reported once.
 */
#include "game/combat/SplitAnimationState.h"

#include <algorithm>

#include "game/combat/SplitAnimationComponent.h"

namespace Tavrilo {

void SplitAnimationState_Split::OnUpdate(float deltaTime) {
    Time = std::min(Time + deltaTime, Duration);
    if (!IsDone && Time >= Duration) {
        IsDone = true;
        if (OnDone) {
            OnDone();
        }
    }
}

void SplitAnimationState_Shrink::OnUpdate(float deltaTime) {
    // With Duration 1, Time 0.9 and a step of 0.2, the pieces get the curve's value at 0.9, then
    // Time clamps to 1 and OnDone runs.
    const float scale = ScaleCurve.Evaluate(Time / Duration);
    for (const SplitAnimationComponent::PartInitialData& part : Component->partsInitialData) {
        part.ScaleTo(scale);
    }
    Time = std::min(Time + deltaTime, Duration);
    if (!IsDone && Time >= Duration) {
        IsDone = true;
        if (OnDone) {
            OnDone();
        }
    }
}

} // namespace Tavrilo
