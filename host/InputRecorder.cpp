/*
 * Listens to a pointer device and appends one script event for each device event it hears. The
 * recorder's own address is the key under which it registers and later removes its listener, so
 * the device is not left calling a destroyed recorder.
 */
#include "host/InputRecorder.h"

#include <algorithm>
#include <cmath>

namespace Tavrilo::Host {

InputRecorder::InputRecorder(Platform::PointerDevice& device, const Platform::Time& time)
    : device_(device), time_(time) {
    device_.AddListener(this, [this](const Platform::PointerEvent& event) { Record(event); });
}

InputRecorder::~InputRecorder() {
    device_.RemoveListeners(this);
}

float InputRecorder::EventTime(double frameClock) {
    const float t = static_cast<float>(std::max(frameClock, 0.0));
    // Rounding to float can land after the clock: 0.1 becomes about 0.1000000015, so the next
    // float down, about 0.0999999940, is used. A negative clock gives 0.
    return static_cast<double>(t) > frameClock ? std::nextafter(t, 0.0f) : t;
}

void InputRecorder::Record(const Platform::PointerEvent& event) {
    PointerEvent recorded;
    recorded.t = EventTime(time_.FrameClock());
    recorded.position = event.position;
    recorded.hasPosition = true;
    switch (event.kind) {
    case Platform::PointerEvent::Kind::Down:
        recorded.kind = PointerEvent::Kind::Press;
        break;
    case Platform::PointerEvent::Kind::Move:
        recorded.kind = PointerEvent::Kind::Move;
        break;
    case Platform::PointerEvent::Kind::Up:
    case Platform::PointerEvent::Kind::Cancel:
        recorded.kind = PointerEvent::Kind::Release;
        break;
    }
    script_.events.push_back(recorded);
}

} // namespace Tavrilo::Host
