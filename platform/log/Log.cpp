#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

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

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    if (echo_) {
        const std::string_view name = LogTypeName(type);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
    }
    // Indexed up to the size at the start: a listener may register another, which waits for the next
    // message, or remove one (itself included), which is marked here and erased after the last write.
    ++writing_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!listeners_[i].removed) {
            listeners_[i].listener(message, stackTrace, type);
        }
    }
    if (--writing_ == 0) {
        EraseRemoved();
    }
}

Log::ListenerId Log::OnMessage(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Log::RemoveListener(ListenerId id) {
    for (Entry& e : listeners_) {
        e.removed = e.removed || e.id == id;
    }
    if (writing_ == 0) {
        EraseRemoved();
    }
}

void Log::EraseRemoved() {
    std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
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
