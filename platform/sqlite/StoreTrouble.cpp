/*
 * Sorts SQLite failures into kinds, words them for the player and moves a damaged database out of
 * the way. TroubleOf and ErrorOf both read the last error kept on the connection, so they must be
 * called before it is used again.
 */
#include "platform/sqlite/StoreTrouble.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <sqlite3.h>

namespace Platform {

namespace fs = std::filesystem;

namespace {

// The system's error number behind the last failure of db; SQLite records one only for the failures of
// opening and reading or writing files, and keeps it after later failures of other kinds.
int SystemErrorOf(sqlite3* db) {
    // The low byte of an extended code is the primary one: SQLITE_IOERR_WRITE, 778, gives 10,
    // which is SQLITE_IOERR.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    return code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? sqlite3_system_errno(db) : 0;
}

} // namespace

StoreTrouble TroubleOf(sqlite3* db) {
    if (db == nullptr) {
        return StoreTrouble::Other;
    }
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const int system = SystemErrorOf(db);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        return StoreTrouble::Damaged;
    }
    // A full disk or an exhausted quota can also surface as a general I/O error, so the system's
    // number is checked too.
    if (code == SQLITE_FULL || system == ENOSPC || system == EDQUOT) {
        return StoreTrouble::NoSpace;
    }
    if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_AUTH || system == EACCES ||
        system == EPERM || system == EROFS) {
        return StoreTrouble::NoPermission;
    }
    return StoreTrouble::Other;
}

std::string ErrorOf(sqlite3* db) {
    // Opening leaves a null handle only when SQLite cannot allocate one.
    if (db == nullptr) {
        return "out of memory";
    }
    const int system = SystemErrorOf(db);
    return std::string(sqlite3_errmsg(db)) + (system != 0 ? std::string(": ") + std::strerror(system) : "");
}

std::string ExplainTrouble(StoreTrouble trouble, const std::string& reason, const fs::path& directory) {
    switch (trouble) {
    case StoreTrouble::NoSpace:
        return "the disk holding " + directory.string() + " is full (" + reason +
               "); free some space and start again, the store is left as it is";
    case StoreTrouble::NoPermission:
        return "the game may not write in " + directory.string() + " (" + reason +
               "); check the folder's permissions or pass another --data-dir, the store is left as it is";
    case StoreTrouble::Damaged:
    case StoreTrouble::Other:
        break;
    }
    return reason;
}

fs::path SetDamagedStoreAside(const fs::path& path, std::string& error) {
    std::error_code ec;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = path.string() + ".damaged-" + std::to_string(n);
        // Both names must be free, or an old log could end up beside a database it does not belong
        // to. With ".damaged-1" taken, n becomes 2.
        if (!fs::exists(aside, ec) && !fs::exists(aside.string() + "-wal", ec)) {
            break;
        }
    }
    // The database moves first, so a failure here leaves the log in place with it.
    fs::rename(path, aside, ec);
    if (ec) {
        error = "cannot move " + path.string() + " aside: " + ec.message();
        return {};
    }
    const fs::path wal = path.string() + "-wal";
    if (fs::exists(wal, ec)) {
        fs::rename(wal, aside.string() + "-wal", ec);
    }
    // SQLite rebuilds this index from the log, so nothing is lost with it. A missing file is not
    // an error.
    fs::remove(path.string() + "-shm", ec);
    return aside;
}

} // namespace Platform
