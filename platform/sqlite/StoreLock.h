// Keeps a second running game away from a preference store: an exclusive advisory lock (flock) on a lock
// file beside the database, held for as long as the store is open. The kernel releases it when the
// holding process ends in any way, so a crash or a kill never leaves the store locked, and the lock does
// not depend on SQLite's own locking, which a second connection in WAL mode would pass.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

struct StoreLockResult;

class StoreLock {
public:
    // Takes the lock on path (created if missing) without waiting. The holder's process id is written
    // into the file, so that a refused open can say who holds it.
    static StoreLockResult Acquire(const std::filesystem::path& path);

    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&&) = delete;
    ~StoreLock();

private:
    explicit StoreLock(int fd) : fd_(fd) {}

    int fd_;
};

struct StoreLockResult {
    std::optional<StoreLock> lock;
    // Why the lock was not taken; empty when it was.
    std::string error;
};

} // namespace Platform
