/*
 * Finds the scheduler behind a behaviour and starts or stops routines on it. StartDelay and
 * StartUpdate wrap their callback in a coroutine and pass it to RestartCoroutine with an empty
 * handle, so nothing is stopped first. They drop the returned handle; a caller who wants to stop
 * the routine later passes Delay or Update to RestartCoroutine itself.
 */
#include "platform/engineuti/CoroutineUtility.h"

#include <utility>

#include "platform/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Morvalt::EngineUti::CoroutineUtility {

// Any missing link, be it scene, services or scheduler, ends in null, which the callers test.
Platform::RoutineScheduler* SchedulerOf(const Platform::Behaviour& go) {
    const Platform::Scene* scene = go.GetSceneObject().GetScene();
    const Platform::Services* services = scene != nullptr ? scene->Manager().GetServices() : nullptr;
    return services != nullptr ? services->routines : nullptr;
}

Platform::RoutineHandle RestartCoroutine(Platform::Behaviour& go, Platform::Routine routine,
                                         Platform::RoutineHandle stopCoroutine) {
    Platform::RoutineScheduler* scheduler = SchedulerOf(go);
    if (scheduler == nullptr) {
        return {};
    }
    if (stopCoroutine) {
        scheduler->Stop(stopCoroutine);
    }
    return scheduler->Start(go, std::move(routine));
}

void StopCoroutineIfExists(const Platform::Behaviour& go, Platform::RoutineHandle routine) {
    Platform::RoutineScheduler* scheduler = SchedulerOf(go);
    if (scheduler != nullptr && routine) {
        scheduler->Stop(routine);
    }
}

// The callback is taken by value so that it lives in the coroutine frame across the wait.
Platform::Routine Delay(float delay, std::function<void()> onFinished) {
    co_await Platform::WaitSeconds(delay);
    onFinished();
}

void StartDelay(Platform::Behaviour& go, float delay, std::function<void()> onFinished) {
    RestartCoroutine(go, Delay(delay, std::move(onFinished)), {});
}

Platform::Routine Update(std::function<float(float)> onUpdate) {
    const Platform::Time& time = co_await Platform::RoutineTime();
    float runningTime = 0.0f;
    for (;;) {
        // The callback runs before the time is added, so its first argument is 0. If it returns
        // its argument and frames last 0.02, it sees 0, 0.02, 0.04.
        runningTime = onUpdate(runningTime) + time.DeltaTime();
        co_await Platform::NextFrame();
    }
}

void StartUpdate(Platform::Behaviour& go, std::function<float(float)> onUpdate) {
    RestartCoroutine(go, Update(std::move(onUpdate)), {});
}

} // namespace Morvalt::EngineUti::CoroutineUtility
