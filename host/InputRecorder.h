// Records the primary pointer of a played session as an input script: every press, move and release that
// reaches the pointer device (the mouse, a finger or a script), at the game time of the frame that
// delivered it, in screen units. Replayed by a ScriptedPointer into the same game at the same frame times,
// each event lands in the frame it was recorded in. A canceled press (the focus went) is recorded as a
// release where the pointer was.
#pragma once

#include "host/InputScript.h"
#include "platform/input/PointerDevice.h"
#include "platform/time/Time.h"

namespace Tavrilo::Host {

class InputRecorder {
public:
    // Records from now on; the device and the clock must outlive the recorder.
    InputRecorder(Platform::PointerDevice& device, const Platform::Time& time);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // What was recorded so far.
    const InputScript& Script() const { return script_; }

    // The latest float time at or before the frame clock: a script event at it is delivered in that frame,
    // never in the next one.
    static float EventTime(double frameClock);

private:
    void Record(const Platform::PointerEvent& event);

    Platform::PointerDevice& device_;
    const Platform::Time& time_;
    InputScript script_;
};

} // namespace Tavrilo::Host
