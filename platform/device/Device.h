// What the game reads about the device it runs on: the Android API level (read on every vibration request,
// since the pulse lengths depend on it), the operating system's description, and the quality level the
// platform renders at. The executable fills in the description (a phone's system text, the desktop's own)
// and may fix the level from the command line, in which case the game's own choice gives way to it.
// Desktops and headless runs report DESKTOP_API_LEVEL.
#pragma once

#include <optional>
#include <string>

namespace Platform {

class Device {
public:
    // A current Android level, so that desktop runs vibrate as a recent phone does.
    static constexpr int DESKTOP_API_LEVEL = 34;
    static constexpr int LOWEST_QUALITY = 0;
    static constexpr int HIGHEST_QUALITY = 2;

    virtual ~Device() = default;
    virtual int ApiLevel() const { return DESKTOP_API_LEVEL; }

    // The operating system's description, as "Android OS 13 / API-33 (...)" on a phone.
    std::string operatingSystem;
    // A level the user chose for this run (a command-line setting), if any.
    std::optional<int> chosenQuality;

    // The level the renderer applies (clamped to the known levels).
    int QualityLevel() const { return qualityLevel_; }
    // Sets the level; expensive changes (render targets) are applied at once or at the next frame alike.
    void SetQualityLevel(int index, bool applyExpensiveChanges);

private:
    int qualityLevel_ = 1;
};

} // namespace Platform
