/*
 * Feeds a prepared input script to the pointer device as the mouse, keeping its place between
 * calls.
 */
#include "app/ScriptedPointer.h"

#include "platform/input/PointerDevice.h"

namespace Tavrilo::App {

void ScriptedPointer::Deliver(double now) {
    // Stops at the first event not yet due, so events must be in time order. A long frame delivers
    // several at once.
    while (next_ < script_.events.size() && script_.events[next_].t <= now) {
        const PointerEvent& event = script_.events[next_++];
        // An event without a position happens where the pointer last was.
        if (event.hasPosition) {
            last_ = event.position;
        }
        switch (event.kind) {
        case PointerEvent::Kind::Press:
            device_.Press(Platform::PointerDevice::MOUSE_ID, last_);
            break;
        case PointerEvent::Kind::Move:
            device_.Move(Platform::PointerDevice::MOUSE_ID, last_);
            break;
        case PointerEvent::Kind::Release:
            device_.Release(Platform::PointerDevice::MOUSE_ID, last_);
            break;
        }
    }
}

} // namespace Tavrilo::App
