// The vibrator of headless runs and tests: keeps every request in order, with its durations, and tells a
// listener of each one as it arrives (the headless trace prints them).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/device/Vibration.h"

namespace Platform {

class RecordingVibration final : public Vibration {
public:
    struct Request {
        // A plain vibration's length; 0 for a pattern.
        std::int64_t milliseconds = 0;
        // A pattern's wait and vibrate durations; empty for a plain vibration.
        std::vector<std::int64_t> pattern;
        int repeat = -1;

        // Milliseconds of vibration the request asks for (a pattern's vibrate parts, played once).
        std::int64_t VibratingMilliseconds() const;
        // "40ms" for a plain vibration, "0/60/50/60ms" for a pattern.
        std::string Describe() const;
    };

    bool Available() const override { return true; }
    void Vibrate(std::int64_t ms) override;
    void Vibrate(std::span<const std::int64_t> pattern, int repeat) override;

    const std::vector<Request>& Requests() const { return requests_; }
    void Clear() { requests_.clear(); }

    // Called with each request after it is recorded.
    std::function<void(const Request&)> onRequest;

private:
    void Record(Request request);

    std::vector<Request> requests_;
};

} // namespace Platform
