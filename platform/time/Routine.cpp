/*
 * Notes in the promise when a suspended routine may resume.
 */
#include "platform/time/Routine.h"

#include "platform/time/Time.h"

namespace Platform {

void NextFrame::await_suspend(Routine::Frame frame) const noexcept {
    Routine::promise_type& p = frame.promise();
    p.suspendedInFrame = p.time->FrameCount();
    // Clears what an earlier WaitSeconds left set, or its old resumeAt would be tested again.
    p.waitsForSeconds = false;
}

void WaitSeconds::await_suspend(Routine::Frame frame) const noexcept {
    Routine::promise_type& p = frame.promise();
    p.suspendedInFrame = p.time->FrameCount();
    p.resumeAt = p.time->FrameClock() + static_cast<double>(seconds);
    p.waitsForSeconds = true;
}

} // namespace Platform
