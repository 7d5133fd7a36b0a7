// The log: the game's own diagnostics and the log-message notification that the console and the
// analytics bridge listen to. Messages are UTF-8 and delivered synchronously on the main thread.
#pragma once

#include <cstdint>
#include <deque>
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
    // Names one registered listener, for removing it; 0 is never used.
    using ListenerId = std::uint64_t;

    // With echo, every message is also printed to stderr as "[Type] message".
    explicit Log(bool echo = true) : echo_(echo) {}

    // Delivers the message to every listener registered when the write began, in registration order.
    // The stack trace is empty unless the writer has one (an exception or assert report).
    void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
    void Info(std::string_view message) { Write(LogType::Log, message); }
    void Warning(std::string_view message) { Write(LogType::Warning, message); }
    void Error(std::string_view message) { Write(LogType::Error, message); }

    // Registers a listener for every later message. A listener that lives shorter than the log (one
    // owned by a scene) removes itself with RemoveListener before it goes.
    ListenerId OnMessage(Listener listener);
    // The listener gets no further messages, not even the rest of a write under way; nothing for an
    // id already removed.
    void RemoveListener(ListenerId id);

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool removed = false;
    };

    void EraseRemoved();

    bool echo_;
    // A deque: registering during a write keeps the running listener where it is.
    std::deque<Entry> listeners_;
    ListenerId nextId_ = 1;
    // Writes under way (a listener may write); removed entries are erased once none is.
    int writing_ = 0;
};

// Records every message written to a log, for tests that assert on expected diagnostics.
class LogRecorder {
public:
    struct Entry {
        LogType type;
        std::string message;
        std::string stackTrace;
    };

    explicit LogRecorder(Log& log) : log_(log) {
        id_ = log.OnMessage([this](std::string_view condition, std::string_view stackTrace, LogType type) {
            entries.push_back({type, std::string(condition), std::string(stackTrace)});
        });
    }
    ~LogRecorder() { log_.RemoveListener(id_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Whether a message of that type containing text was written.
    bool Contains(LogType type, std::string_view text) const;

    std::vector<Entry> entries;

private:
    Log& log_;
    Log::ListenerId id_ = 0;
};

} // namespace Platform
