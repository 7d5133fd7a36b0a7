#include "platform/log/Log.h"

#include <cstdio>

namespace Platform {

std::string_view LogTypeName(LogType type) {
    switch (type) {
    case LogType::Log:
        return "Log";
    case LogType::Warning:
        return "Warning";
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message) {
    if (echo_) {
        const std::string_view name = LogTypeName(type);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
    }
    // Indexed: a listener may register another listener.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i](message, {}, type);
    }
}

bool LogRecorder::Contains(LogType type, std::string_view text) const {
    for (const Entry& e : entries) {
        if (e.type == type && e.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace Platform
