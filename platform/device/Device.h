// What the game reads about the device it runs on: the Android API level, read on every vibration request
// (the pulse lengths depend on it). Desktops and headless runs report DESKTOP_API_LEVEL.
#pragma once

namespace Platform {

class Device {
public:
    // A current Android level, so that desktop runs vibrate as a recent phone does.
    static constexpr int DESKTOP_API_LEVEL = 34;

    virtual ~Device() = default;
    virtual int ApiLevel() const { return DESKTOP_API_LEVEL; }
};

} // namespace Platform
