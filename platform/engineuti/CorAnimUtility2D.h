// Eased two-axis animations of a scene object as frame routines of a behaviour: its local scale, local
// position or world position moves in x and y to a target over duration seconds, z untouched. Each frame
// writes the eased value at the elapsed time, then adds the frame time; the routine ends once the elapsed
// time reaches duration, without a final write (so a duration of 0 or less writes nothing). The routine is
// started through RestartCoroutine: a routine passed as stopCoroutine is stopped before the new one reads
// its start values.
#pragma once

#include "platform/engineuti/EaseUtility.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/RoutineScheduler.h"

namespace Morvalt::EngineUti::CorAnimUtility2D {

using EaseType = EaseUtility::EaseType;

// Each animates transform, or go's own scene object when transform is null, and returns the new handle.
Platform::RoutineHandle ScalingTo(Platform::Behaviour& go, Platform::Vec2 targetScale, float duration,
                                  Platform::RoutineHandle stopCoroutine = {}, EaseType ease = EaseType::Sine,
                                  Platform::SceneObject* transform = nullptr);
Platform::RoutineHandle MovingLocallyTo(Platform::Behaviour& go, Platform::Vec2 targetPos, float duration,
                                        Platform::RoutineHandle stopCoroutine = {},
                                        EaseType ease = EaseType::Sine,
                                        Platform::SceneObject* transform = nullptr);
Platform::RoutineHandle MovingTo(Platform::Behaviour& go, Platform::Vec2 targetPos, float duration,
                                 Platform::RoutineHandle stopCoroutine = {}, EaseType ease = EaseType::Sine,
                                 Platform::SceneObject* transform = nullptr);

} // namespace Morvalt::EngineUti::CorAnimUtility2D
