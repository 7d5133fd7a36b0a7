// Turns haptic requests into vibrations of the device: a light and a medium pulse, and a double pulse for
// a success; the lengths follow the device's API level, read on every request (shorter pulses below level
// 28). A tiny request, an unknown kind, or a device without a vibrator gives nothing.
// Serves: onVibrate
// Raises: nothing
#pragma once

#include <array>
#include <cstdint>

#include "framework/haptics/HapticsType.h"
#include "framework/systems/AGameSystem.h"

namespace Kelbrin {

class HapticsSystem final : public AGameSystem {
    KELBRIN_SYSTEM(HapticsSystem)

public:
    // From this API level on the longer pulses are used.
    static constexpr int LONG_PULSE_API_LEVEL = 28;
    // Milliseconds, from and below LONG_PULSE_API_LEVEL.
    static constexpr std::int64_t LIGHT_MS = 40;
    static constexpr std::int64_t LIGHT_MS_OLD = 10;
    static constexpr std::int64_t MEDIUM_MS = 60;
    static constexpr std::int64_t MEDIUM_MS_OLD = 20;
    // Wait and vibrate durations of the success pulse, played once.
    static constexpr std::array<std::int64_t, 4> SUCCESS_PATTERN{0, 60, 50, 60};
    static constexpr std::array<std::int64_t, 4> SUCCESS_PATTERN_OLD{0, 20, 50, 20};

    void SetupEvents() override;

private:
    void OnVibrate(HapticsType type);
    int ApiLevel() const;
};

} // namespace Kelbrin
