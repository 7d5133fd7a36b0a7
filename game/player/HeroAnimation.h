// The hero's animation controller, authored in code until content carries it: idle and run blended by
// "flo_walkSpeed" (the run's footfalls emit "walkVFX_R" and "walkVFX_L"), the one-shot states
// "release", "jumpSwing" and "damaged" on layer 0, the close-attack strike loop on "boo_closeAttack"
// (emitting "attack") and the rope arm raised by "flo_swingRatio". Paths name the skin's parts.
#pragma once

#include "platform/animation/AnimationControllerAsset.h"

namespace Tavrilo::HeroAnimation {

// The process-wide controller asset (built once, never changed).
const Platform::AnimationControllerAsset& Controller();

} // namespace Tavrilo::HeroAnimation
