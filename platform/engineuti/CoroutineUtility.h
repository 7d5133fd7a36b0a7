// Starting, restarting and stopping frame routines on a behaviour, and two ready-made routines: a delayed
// call and an endless per-frame call. The routines run on the scheduler of the owner's scene manager; with
// no scheduler nothing starts and the handles stay empty.
#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

namespace Morvalt::EngineUti::CoroutineUtility {

// The scheduler that runs go's routines, or null.
Platform::RoutineScheduler* SchedulerOf(const Platform::Behaviour& go);

// Stops stopCoroutine on go when it is a handle, then starts routine on go and returns its handle.
Platform::RoutineHandle RestartCoroutine(Platform::Behaviour& go, Platform::Routine routine,
                                         Platform::RoutineHandle stopCoroutine);
// Stops the routine when the handle names one; an empty handle does nothing.
void StopCoroutineIfExists(const Platform::Behaviour& go, Platform::RoutineHandle routine);

// A routine (not started) that waits delay seconds of scaled game time, then calls onFinished once.
Platform::Routine Delay(float delay, std::function<void()> onFinished);
// Starts Delay on go; the wait ends only with the owner's routines.
void StartDelay(Platform::Behaviour& go, float delay, std::function<void()> onFinished);

// A routine (not started) that calls onUpdate once per frame without end with a running time, which then
// becomes onUpdate's return value plus the frame's scaled delta time (so the callback can hold or rewind it).
Platform::Routine Update(std::function<float(float)> onUpdate);
// Starts Update on go.
void StartUpdate(Platform::Behaviour& go, std::function<float(float)> onUpdate);

} // namespace Morvalt::EngineUti::CoroutineUtility
