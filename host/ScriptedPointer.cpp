#include "host/ScriptedPointer.h"

namespace Tavrilo::Host {

void ScriptedPointer::Deliver(double gameTime) {
    // The slack keeps an event at t = 0.5 from slipping a frame behind a clock that summed to 0.4999999.
    constexpr double SLACK = 1e-6;
    while (next_ < script_.events.size() && script_.events[next_].t <= gameTime + SLACK) {
        const PointerEvent& event = script_.events[next_++];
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

} // namespace Tavrilo::Host
