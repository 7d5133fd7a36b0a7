// The preference store on SQLite: one database file in the game's data folder, in WAL mode with full
// synchronous commits, holding one table of key-value rows. All rows are read at open; changes are held
// in memory and written at Flush in one transaction through prepared statements, then checkpointed into the
// database file, so a crash or kill at any moment leaves the rows of the last completed flush, and losing
// the log file as well loses at most that flush. A lock file beside the database refuses a second open while
// the store is held (StoreLock). A database found damaged at open is set aside under a new name, logged, and
// replaced by a new store; a full disk or a missing permission is reported as such and the file left alone
// (StoreTrouble).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"
#include "platform/sqlite/StoreLock.h"
#include "platform/sqlite/StoreTrouble.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class Log;

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // The database file inside the data folder; its lock file has ".lock" appended.
    static constexpr std::string_view FILE_NAME = "preferences.sqlite3";

    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;
        // A sentence for the player when the store could not be opened; empty when it was.
        std::string error;
    };

    // Opens the store in directory, creating the folder and the database if needed. Fails, touching
    // nothing, when another running game holds the store, a newer game wrote it, or the disk or the
    // folder's permissions do not let the game use it.
    static OpenResult Open(const std::filesystem::path& directory, Log& log);
    // The user's data folder for the game: $XDG_DATA_HOME/tavrilo (when absolute), else
    // $HOME/.local/share/tavrilo; empty when neither variable is usable.
    static std::filesystem::path DefaultDirectory();

    // Flushes pending changes (a normal shutdown keeps them), then closes and releases the lock.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const override;
    bool Has(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    bool Flush() override;

    const std::filesystem::path& DatabasePath() const { return path_; }

private:
    // What kind of failure, and why; an empty reason is success.
    struct Failure {
        StoreTrouble trouble = StoreTrouble::Other;
        std::string reason;
    };

    SqlitePreferenceStore(std::filesystem::path path, StoreLock lock, Log& log);

    // The connection's last failure.
    Failure Fail() const;
    // Opens the database, checks that it is whole, sets it up and reads its rows.
    Failure Prepare();
    Failure ReadRows();
    // Writes changed_ in one transaction.
    Failure WriteChanges();
    // Moves the damaged database aside (logged); the new name, or empty when it could not be moved.
    std::string SetAside(const std::string& reason);
    // Moves the log's contents into the database file and empties the log, so that a kill followed by the
    // loss of the log file loses nothing written so far.
    void Checkpoint();
    void Close();

    std::filesystem::path path_;
    StoreLock lock_;
    Log& log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::map<std::string, std::string, std::less<>> values_;
    // Keys set or deleted since the last successful flush.
    std::set<std::string, std::less<>> changed_;
};

} // namespace Platform
