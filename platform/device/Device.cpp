/*
 * Keeps the quality level within the known range: 5 becomes 2.
 */
#include "platform/device/Device.h"

#include <algorithm>

namespace Platform {

void Device::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    qualityLevel_ = std::clamp(index, LOWEST_QUALITY, HIGHEST_QUALITY);
}

} // namespace Platform
