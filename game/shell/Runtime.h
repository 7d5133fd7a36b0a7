// The frame loop. One frame, in the order the game was designed for:
//   1. the clocks advance (scaled frame time, capped), so everything below belongs to this frame;
//   2. scene loads and reloads requested last frame complete; new behaviours get Start;
//   3. application focus changes and pointer input callbacks;
//   4. zero or more fixed physics steps: FixedUpdate of behaviours (the game manager runs the fixed-step
//      systems), then the physics step with its trigger and contact callbacks, then (windowed runs) the
//      poses drawing interpolates between are recorded;
//   5. Update of behaviours (the game manager runs the master system, then the autosave countdown);
//   6. frame routines resume;
//   7. navigation agents advance, then animation controllers evaluate and deliver their named events;
//   8. objects destroyed this frame go; particles and trails advance.
// A windowed run draws the frame after RunFrame returns.
// With a profiler in the services each of these phases is timed (FrameProfiler).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Services.h"

namespace Tavrilo {

class Runtime {
public:
    // What the backends plug in; an empty hook is skipped.
    struct Hooks {
        // Delivers this frame's pointer events to the input actions.
        std::function<void()> deliverInput;
    };

    // services needs scenes, time and routines (physics and navigation are stepped when present); they
    // must outlive the runtime.
    Runtime(Platform::Services& services, Hooks hooks);

    // Replaces the hooks (a headless run plugs its input script in after the host is built).
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Runs one frame that took realElapsedSeconds (headless runs pass their fixed frame time).
    void RunFrame(float realElapsedSeconds);
    // The application gained or lost focus; delivered at the next frame's event step.
    void SetFocus(bool hasFocus);
    // Ends the run: every loaded scene is unloaded at once (the game ends first, while all of them are
    // whole; then their behaviours get OnDestroy).
    void Quit();

    // Frames begun so far (1 in the first frame, from its first step on).
    std::uint64_t FrameNumber() const { return frameNumber_; }
    Platform::Services& Services() const { return services_; }

private:
    Platform::Services& services_;
    Hooks hooks_;
    // Focus changes since the last frame, in order.
    std::vector<bool> focusChanges_;
    std::uint64_t frameNumber_ = 0;
};

} // namespace Tavrilo
