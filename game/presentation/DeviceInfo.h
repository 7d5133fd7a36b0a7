// Reading the device's operating-system description.
#pragma once

#include <string_view>

namespace Tavrilo {

class DeviceInfo {
public:
    // The Android version in an operating-system description such as "Android OS 12 / API-31 (...)": the
    // text must contain "Android", and its third space-separated word must start, before any full stop,
    // with a whole number. On any failure version is 0 and the result false.
    static bool TryGetAndroidVersion(std::string_view operatingSystem, int& version);
};

} // namespace Tavrilo
