/*
 * Stores each vibration request and passes it to the listener, if one is set; an empty pattern
 * marks a plain vibration.
 */
#include "platform/device/RecordingVibration.h"

namespace Platform {

std::int64_t RecordingVibration::Request::VibratingMilliseconds() const {
    if (pattern.empty()) {
        return milliseconds;
    }
    std::int64_t total = 0;
    // Odd entries are the vibrating ones: 0/60/50/60 adds up to 120.
    for (std::size_t i = 1; i < pattern.size(); i += 2) {
        total += pattern[i];
    }
    return total;
}

std::string RecordingVibration::Request::Describe() const {
    if (pattern.empty()) {
        return std::to_string(milliseconds) + "ms";
    }
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        text += (i == 0 ? "" : "/") + std::to_string(pattern[i]);
    }
    return text + "ms";
}

void RecordingVibration::Vibrate(std::int64_t ms) {
    Record({ms, {}, -1});
}

void RecordingVibration::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    // Copies the durations, since a span does not own them.
    Record({0, {pattern.begin(), pattern.end()}, repeat});
}

void RecordingVibration::Record(Request request) {
    requests_.push_back(std::move(request));
    if (onRequest) {
        // Passes the stored element, as request has been moved from.
        onRequest(requests_.back());
    }
}

} // namespace Platform
