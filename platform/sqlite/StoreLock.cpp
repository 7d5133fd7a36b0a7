/*
 * Holds an exclusive flock through an open file descriptor owned by one StoreLock at a time.
 * Acquire opens the file and tries the lock without waiting, then either records its own process
 * id or reads the holder's for the refusal message. An fd_ of -1 marks an object that owns
 * nothing.
 */
#include "platform/sqlite/StoreLock.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

namespace {

// The process id written by the current holder, or empty if the file holds none.
std::string ReadHolder(int fd) {
    char buffer[32] = {};
    const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    std::string holder = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) {
        holder.pop_back();
    }
    return holder;
}

// Call this only with the lock held. Truncating first matters when the earlier id was longer:
// "678" written over "12345" would otherwise leave a stray 5 on a second line.
void WriteHolder(int fd) {
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        // Only a diagnostic: a failed write leaves the lock itself intact.
        (void)!pwrite(fd, pid.data(), pid.size(), 0);
    }
}

} // namespace

StoreLockResult StoreLock::Acquire(const std::filesystem::path& path) {
    int fd = -1;
    do {
        // No O_TRUNC, since the file may hold the current holder's id. O_CLOEXEC keeps a program
        // started by the game from inheriting the descriptor and with it the lock.
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return {std::nullopt, "cannot open the lock file " + path.string() + ": " + std::strerror(errno)};
    }
    int locked = -1;
    do {
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved at once, because later calls may overwrite errno.
        const int error = errno;
        std::string message;
        if (error == EWOULDBLOCK) {
            const std::string holder = ReadHolder(fd);
            message = "it is in use by another running game" +
                      (holder.empty() ? std::string() : " (process " + holder + ")") +
                      "; close that game first, or give this one another data folder";
        } else {
            message = "cannot lock " + path.string() + ": " + std::strerror(error);
        }
        close(fd);
        return {std::nullopt, message};
    }
    WriteHolder(fd);
    return {StoreLock(fd), {}};
}

// The source gives up its descriptor, so destroying it does not close the file and drop the lock.
StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock::~StoreLock() {
    if (fd_ >= 0) {
        // Closing the last descriptor of the open file releases the lock.
        close(fd_);
    }
}

} // namespace Platform
