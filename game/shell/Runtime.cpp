#include "game/shell/Runtime.h"

#include "platform/animation/AnimationWorld.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/PoseInterpolation.h"
#include "platform/render/ViewSimulation.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameProfiler.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "util/Assert.h"

namespace Tavrilo {

using Phase = Platform::FrameProfiler::Scope;

Runtime::Runtime(Platform::Services& services, Hooks hooks) : services_(services), hooks_(std::move(hooks)) {
    MORVALT_ASSERT(services.scenes != nullptr && services.time != nullptr && services.routines != nullptr,
                   "the frame loop needs the scenes, the clocks and the routine scheduler");
    services.scenes->SetServices(&services);
}

void Runtime::RunFrame(float realElapsedSeconds) {
    Platform::SceneManager& scenes = *services_.scenes;
    Platform::Time& time = *services_.time;
    Platform::FrameProfiler* profiler = services_.profiler;
    if (profiler != nullptr) {
        profiler->BeginFrame();
    }
    ++frameNumber_;

    // 1. Clocks, first: whatever runs in this frame (Start included) belongs to it, so a routine started
    // here and waiting for the next frame resumes in the next frame.
    time.BeginFrame(realElapsedSeconds);

    // 2. Loads requested last frame, then Start of what they brought.
    {
        Phase phase(profiler, "scene loads");
        scenes.CompletePendingLoads();
        scenes.RunPendingStarts();
    }

    // 3. Application events and pointer input.
    {
        Phase phase(profiler, "input");
        std::vector<bool> focusChanges;
        focusChanges.swap(focusChanges_);
        for (const bool hasFocus : focusChanges) {
            scenes.BroadcastFocus(hasFocus);
        }
        if (hooks_.deliverInput) {
            hooks_.deliverInput();
        }
    }

    // 4. Physics steps.
    while (time.BeginFixedStep()) {
        {
            Phase phase(profiler, "fixed updates");
            scenes.RunPendingStarts();
            scenes.FixedUpdateBehaviours(time.FixedDeltaTime());
        }
        if (services_.physics != nullptr) {
            Phase phase(profiler, "physics step");
            services_.physics->Step(time.FixedDeltaTime());
        }
        if (services_.poses != nullptr) {
            services_.poses->RecordStep(scenes);
        }
        time.EndFixedStep();
    }

    // 5. Frame updates.
    {
        Phase phase(profiler, "updates");
        scenes.RunPendingStarts();
        scenes.UpdateBehaviours(time.DeltaTime());
    }

    // 6. Frame routines.
    {
        Phase phase(profiler, "routines");
        services_.routines->Tick();
    }

    // 7. Navigation agents, then animation controllers, so that their poses win over this frame's
    // script writes.
    if (services_.navigation != nullptr) {
        Phase phase(profiler, "navigation");
        services_.navigation->Update(time.DeltaTime());
    }
    if (services_.animation != nullptr) {
        Phase phase(profiler, "animation");
        services_.animation->Update(scenes, time.DeltaTime());
    }

    // 8. End of frame.
    {
        Phase phase(profiler, "destroy");
        scenes.FlushDestroyed();
    }
    {
        Phase phase(profiler, "views");
        Platform::ViewSimulation::Step(scenes, time.DeltaTime());
        if (services_.poses != nullptr) {
            services_.poses->SetFraction(time.StepFraction());
        }
    }
    if (profiler != nullptr) {
        profiler->EndFrame();
    }
}

void Runtime::SetFocus(bool hasFocus) {
    focusChanges_.push_back(hasFocus);
}

void Runtime::Quit() {
    services_.scenes->UnloadAll();
}

} // namespace Tavrilo
