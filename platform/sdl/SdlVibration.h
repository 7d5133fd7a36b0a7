// The vibrator of windowed runs: the rumble of the first haptic device SDL finds (a gamepad, a phone's
// vibrator through SDL's Android glue). Without one it is not available and does nothing. A pattern's
// vibrate parts are started at their times by Pump, which the frame loop calls.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/device/Vibration.h"

struct _SDL_Haptic;

namespace Platform {

class Log;

class SdlVibration final : public Vibration {
public:
    // Opens the first haptic device with rumble, if there is one; the log says which.
    explicit SdlVibration(Log* log);
    ~SdlVibration() override;
    SdlVibration(const SdlVibration&) = delete;
    SdlVibration& operator=(const SdlVibration&) = delete;

    bool Available() const override { return haptic_ != nullptr; }
    void Vibrate(std::int64_t ms) override;
    // Patterns that repeat play once: the game sends none that repeat.
    void Vibrate(std::span<const std::int64_t> pattern, int repeat) override;
    // Starts the pattern parts that are due.
    void Pump();

private:
    struct Pulse {
        std::uint64_t startTicks;
        std::int64_t milliseconds;
    };
    void Rumble(std::int64_t ms);

    _SDL_Haptic* haptic_ = nullptr;
    bool subsystemStarted_ = false;
    std::vector<Pulse> pending_;
};

} // namespace Platform
