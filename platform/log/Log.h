// The log: the game's own diagnostics and the log-message notification that the console and the
// analytics bridge listen to. Messages are UTF-8 and delivered synchronously on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogType { Log, Warning, Error, Assert, Exception };

// "Log", "Warning", "Error", "Assert" or "Exception".
std::string_view LogTypeName(LogType type);

class Log {
public:
    using Listener =
        std::function<void(std::string_view condition, std::string_view stackTrace, LogType type)>;

    // With echo, every message is also printed to stderr as "[Type] message".
    explicit Log(bool echo = true) : echo_(echo) {}

    void Write(LogType type, std::string_view message);
    void Info(std::string_view message) { Write(LogType::Log, message); }
    void Warning(std::string_view message) { Write(LogType::Warning, message); }
    void Error(std::string_view message) { Write(LogType::Error, message); }

    // Registers a listener for every later message; listeners are called in registration order.
    // Stack traces are empty.
    void OnMessage(Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    bool echo_;
    std::vector<Listener> listeners_;
};

// Records every message written to a log, for tests that assert on expected diagnostics.
class LogRecorder {
public:
    struct Entry {
        LogType type;
        std::string message;
    };

    explicit LogRecorder(Log& log) {
        log.OnMessage([this](std::string_view condition, std::string_view, LogType type) {
            entries.push_back({type, std::string(condition)});
        });
    }
    // Whether a message of that type containing text was written.
    bool Contains(LogType type, std::string_view text) const;

    std::vector<Entry> entries;
};

} // namespace Platform
