// The analytics client of desktop and headless runs: a local sink, nothing leaves the machine. Each event
// is appended to a JSON-lines file in the data folder as {"event": name, "params": {key: value, ...}}, the
// parameters in the order sent. Events sent before Initialize wait for it. A file that cannot be written
// is reported once, as a warning (an error would come back as an analytics event of its own).
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace Platform {
class Log;
}

namespace Tavrilo::Host {

class LocalAnalytics final : public Platform::Analytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    LocalAnalytics(std::filesystem::path file, Platform::Log* log);

    void Initialize() override;
    void CustomEvent(std::string_view name, const Platform::AnalyticsParameters& parameters) override;

    bool IsInitialized() const { return initialized_; }
    const std::filesystem::path& File() const { return path_; }
    // Told the name of every event as it is written (the headless trace prints them).
    std::function<void(std::string_view name)> onEvent;

private:
    void Write(const std::string& name, const std::string& line);

    std::filesystem::path path_;
    Platform::Log* log_;
    std::ofstream file_;
    bool initialized_ = false;
    bool reportedFailure_ = false;
    // Events sent before Initialize: name and line.
    std::vector<std::pair<std::string, std::string>> waiting_;
};

} // namespace Tavrilo::Host
