/*
 * Turns vibration requests into rumbles on one SDL haptic device chosen at construction. A single
 * pulse starts at once, while a pattern becomes timed pulses in pending_, which Pump plays and
 * removes as they fall due. Later parts therefore start only if Pump keeps being called.
 */
#include "platform/sdl/SdlVibration.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "platform/log/Log.h"

namespace Platform {

namespace {

// Full strength: the pulses are short and the game tells them apart by length.
constexpr float RUMBLE_STRENGTH = 1.0f;

} // namespace

SdlVibration::SdlVibration(Log* log) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        if (log != nullptr) {
            log->Info(std::string("no vibration: ") + SDL_GetError());
        }
        return;
    }
    subsystemStarted_ = true;
    for (int i = 0; i < SDL_NumHaptics() && haptic_ == nullptr; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic == nullptr) {
            continue;
        }
        // SDL can play a rumble only after its initialisation has succeeded; a device failing
        // either test is closed and the search goes on.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            haptic_ = haptic;
            if (log != nullptr) {
                log->Info(std::string("vibration on ") + SDL_HapticName(i));
            }
        } else {
            SDL_HapticClose(haptic);
        }
    }
}

SdlVibration::~SdlVibration() {
    if (haptic_ != nullptr) {
        SDL_HapticClose(haptic_);
    }
    // Tracked apart from haptic_, because the subsystem may run without a usable device.
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void SdlVibration::Rumble(std::int64_t ms) {
    // A negative length would become a huge one in the unsigned cast.
    if (haptic_ != nullptr && ms > 0) {
        SDL_HapticRumblePlay(haptic_, RUMBLE_STRENGTH, static_cast<Uint32>(ms));
    }
}

void SdlVibration::Vibrate(std::int64_t ms) {
    Rumble(ms);
}

void SdlVibration::Vibrate(std::span<const std::int64_t> pattern, int /*repeat*/) {
    if (haptic_ == nullptr) {
        return;
    }
    // Entries alternate between pause and pulse, starting with a pause. At tick 1000, {100, 50,
    // 200, 80} queues 50 ms at 1100 and 80 ms at 1350.
    std::uint64_t at = SDL_GetTicks64();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::int64_t ms = std::max<std::int64_t>(pattern[i], 0);
        if (i % 2 == 1) {
            pending_.push_back({at, ms});
        }
        at += static_cast<std::uint64_t>(ms);
    }
    // Starts a pulse after a leading pause of 0 without waiting for the next frame.
    Pump();
}

void SdlVibration::Pump() {
    const std::uint64_t now = SDL_GetTicks64();
    // The test also plays the pulse, then returns true to drop it; a pulse reached late still runs
    // its full length.
    std::erase_if(pending_, [this, now](const Pulse& pulse) {
        if (pulse.startTicks > now) {
            return false;
        }
        Rumble(pulse.milliseconds);
        return true;
    });
}

} // namespace Platform
