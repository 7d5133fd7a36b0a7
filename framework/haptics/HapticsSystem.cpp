/*
 * Answers an onVibrate request with at most one call to the vibration service, after OnVibrate has
 * dropped what cannot be played and ApiLevel has selected the set of durations.
 */
#include "framework/haptics/HapticsSystem.h"

#include "framework/event/GameEvent.h"
#include "platform/Services.h"
#include "platform/device/Device.h"
#include "platform/device/Vibration.h"

namespace Kelbrin {

void HapticsSystem::SetupEvents() {
    gameEvent->onVibrate.Attach<&HapticsSystem::OnVibrate>(this);
}

// Falls back to the desktop level when the services or the device are absent, so the comparison in
// OnVibrate always has a value.
int HapticsSystem::ApiLevel() const {
    return services != nullptr && services->device != nullptr ? services->device->ApiLevel()
                                                              : Platform::Device::DESKTOP_API_LEVEL;
}

void HapticsSystem::OnVibrate(HapticsType type) {
    Platform::Vibration* vibration = services != nullptr ? services->vibration : nullptr;
    if (type == HapticsType::Tiny || vibration == nullptr || !vibration->Available()) {
        return;
    }
    const bool isLong = ApiLevel() >= LONG_PULSE_API_LEVEL;
    switch (type) {
    case HapticsType::Light:
        vibration->Vibrate(isLong ? LIGHT_MS : LIGHT_MS_OLD);
        break;
    case HapticsType::Medium:
        vibration->Vibrate(isLong ? MEDIUM_MS : MEDIUM_MS_OLD);
        break;
    case HapticsType::Success:
        // The pattern lasts 0 + 60 + 50 + 60 = 170 ms, or 0 + 20 + 50 + 20 = 90 ms below the
        // threshold level.
        vibration->Vibrate(isLong ? SUCCESS_PATTERN : SUCCESS_PATTERN_OLD, -1);
        break;
    case HapticsType::Tiny:
        break;
    }
}

} // namespace Kelbrin
