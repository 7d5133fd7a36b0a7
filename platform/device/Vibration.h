// The device's vibrator: vibrate for a number of milliseconds, or by a pattern of alternating wait and
// vibrate durations. Backends: SDL's haptic rumble in windowed builds (when a device has one), a recording
// sink in headless runs and tests; a desktop without a rumble device has none, and the game then sends no
// request at all.
#pragma once

#include <cstdint>
#include <span>

namespace Platform {

class Vibration {
public:
    virtual ~Vibration() = default;

    // Whether there is vibration hardware; requests to a backend without it do nothing.
    virtual bool Available() const = 0;
    // Vibrates for ms milliseconds.
    virtual void Vibrate(std::int64_t ms) = 0;
    // Vibrates by pattern: wait, vibrate, wait, vibrate ... in milliseconds; repeat is the index the pattern
    // loops back to, -1 to play it once.
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
};

} // namespace Platform
