/*
 * Serves preferences from an in-memory map that is filled once at open and written back in
 * batches. Open takes the lock, builds the store and runs Prepare; when that finds damage,
 * SetAside moves the files away and Prepare runs a second time on a fresh file. Set and Delete
 * touch just the map and the set of changed keys, which Flush turns into one transaction. Errors
 * are read from the connection itself, so Fail has to run before another call on db_ replaces
 * them.
 */
#include "platform/sqlite/SqlitePreferenceStore.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "platform/log/Log.h"
#include "platform/sqlite/StoreTrouble.h"

namespace Platform {

namespace {

// Bumped when the table layout changes; a file from a newer game is refused rather than rewritten.
constexpr int SCHEMA_VERSION = 1;
// How long a statement waits for a database another program (a backup tool) briefly holds.
constexpr int BUSY_TIMEOUT_MS = 2000;

constexpr const char* CREATE_SCHEMA = "BEGIN IMMEDIATE;"
                                      "CREATE TABLE IF NOT EXISTS preferences ("
                                      "  key TEXT PRIMARY KEY NOT NULL,"
                                      "  value TEXT NOT NULL"
                                      ") WITHOUT ROWID;"
                                      "PRAGMA user_version = 1;"
                                      "COMMIT;";
constexpr const char* UPSERT = "INSERT INTO preferences (key, value) VALUES (?1, ?2)"
                               " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* ERASE = "DELETE FROM preferences WHERE key = ?1";

// Steps a statement to its end and makes it ready for the next use; SQLITE_DONE, or the failure's code
// (the connection keeps its message).
int Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
    }
    // Resetting a failed statement repeats its error, so the connection keeps the message.
    sqlite3_reset(statement);
    // The bindings point into the caller's strings, so they are dropped before those strings can
    // change or go away.
    sqlite3_clear_bindings(statement);
    return rc;
}

// SQLITE_STATIC makes SQLite keep the pointer without copying: text must stay alive and unchanged
// until Run has cleared the bindings. The explicit length lets text with embedded zero bytes
// through whole.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), static_cast<sqlite3_uint64>(text.size()),
                        SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before the byte count because fetching may convert the value to UTF-8,
    // and the count must describe the converted form. A NULL column becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// The single text value of a pragma query, or nothing when it failed.
std::optional<std::string> QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    std::optional<std::string> value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        value = ColumnText(statement, 0);
    }
    // Finalizing after a failed step reports that step's error again, so the caller can still
    // fetch it with Fail.
    sqlite3_finalize(statement);
    return value;
}

} // namespace

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& directory,
                                                              Log& log) {
    if (directory.empty()) {
        return {nullptr,
                "No data folder for the preferences: set XDG_DATA_HOME or HOME, or pass --data-dir DIR"};
    }
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        return {nullptr, "Cannot create the data folder " + directory.string() + ": " + ec.message()};
    }
    std::filesystem::path path = directory / FILE_NAME;
    // The lock comes before any access to the database, since Prepare may write to the file and
    // SetAside may rename it, which must not happen under another running game.
    StoreLockResult locked = StoreLock::Acquire(path.string() + ".lock");
    if (!locked.lock) {
        return {nullptr, "Cannot open the preferences in " + directory.string() + ": " + locked.error};
    }
    // The constructor is private, so std::make_unique cannot reach it. From here the store owns
    // the lock, and each early return below releases it through the destructor.
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(std::move(path), std::move(*locked.lock), log));
    Failure failure = store->Prepare();
    if (failure.trouble == StoreTrouble::Damaged) {
        // An empty name means the files could not be moved; the first reason is then reported as
        // Other. A second Prepare that finds damage again is not retried.
        const std::string aside = store->SetAside(failure.reason);
        failure = aside.empty() ? Failure{StoreTrouble::Other, failure.reason} : store->Prepare();
    }
    if (!failure.reason.empty()) {
        return {nullptr, "Cannot open the preferences " + store->path_.string() + ": " +
                             ExplainTrouble(failure.trouble, failure.reason, directory)};
    }
    return {std::move(store), {}};
}

std::filesystem::path SqlitePreferenceStore::DefaultDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "tavrilo";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tavrilo";
    }
    // Open turns the empty path into a message that names the variables to set.
    return {};
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, StoreLock lock, Log& log)
    : path_(std::move(path)), lock_(std::move(lock)), log_(log) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // commit_ is null when Prepare stopped early; Open does not hand out such a store. lock_ is a
    // member, so it is released after this body, once the connection has been closed.
    if (commit_ != nullptr && !changed_.empty()) {
        Flush();
    }
    Close();
}

// Statements go first because sqlite3_close refuses a connection that still has some. Finalizing
// and closing accept null, so this also works on a half-prepared store, and the reset pointers let
// Prepare run again.
void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &upsert_, &erase_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // The last connection to close checkpoints the journal into the database file.
    sqlite3_close(db_);
    db_ = nullptr;
}

std::string SqlitePreferenceStore::SetAside(const std::string& reason) {
    // Closing must not checkpoint the log into the damaged file: the pair is kept as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
    // Damage may show up in ReadRows after some rows were loaded; the new store must not start
    // with them.
    values_.clear();
    std::string error;
    const std::filesystem::path aside = SetDamagedStoreAside(path_, error);
    if (aside.empty()) {
        log_.Error("The preferences in " + path_.string() + " are damaged (" + reason + ") and " + error);
        return {};
    }
    log_.Error("The preferences in " + path_.string() + " are damaged (" + reason + "): they are kept as " +
               aside.string() + " and a new store is started");
    return aside.string();
}

SqlitePreferenceStore::Failure SqlitePreferenceStore::Fail() const {
    return {TroubleOf(db_), ErrorOf(db_)};
}

SqlitePreferenceStore::Failure SqlitePreferenceStore::Prepare() {
    // Even a failed open normally leaves a handle in db_, from which Fail reads the message and
    // which Close later releases.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return Fail();
    }
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    // The first statement reads the file: a file that is not a database fails here.
    const std::optional<std::string> version = QueryText(db_, "PRAGMA user_version");
    if (!version) {
        return Fail();
    }
    // A file just created reports 0 and passes, as does 1; a file reporting 2 is refused before
    // anything is written to it.
    if (std::atoi(version->c_str()) > SCHEMA_VERSION) {
        return {StoreTrouble::Other, "it was written by a newer version of the game"};
    }
    // Pages cut off or overwritten: before anything is written into the file.
    const std::optional<std::string> check = QueryText(db_, "PRAGMA integrity_check(1)");
    if (!check) {
        return Fail();
    }
    // A sound database answers with the single word ok. Other text describes the first problem
    // found, and it becomes the reason passed to SetAside.
    if (*check != "ok") {
        return {StoreTrouble::Damaged, *check};
    }
    const std::optional<std::string> journal = QueryText(db_, "PRAGMA journal_mode = WAL");
    if (journal != "wal") {
        Failure failure = Fail();
        failure.reason = "cannot switch it to write-ahead logging: " + failure.reason;
        return failure;
    }
    // The synchronous setting belongs to the connection and is not stored in the file, so it is
    // made at every open, and outside the schema's transaction.
    if (sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, CREATE_SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Fail();
    }
    // UPSERT and ERASE compile only once the table exists, so this follows CREATE_SCHEMA.
    if (sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, UPSERT, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, ERASE, -1, &erase_, nullptr) != SQLITE_OK) {
        return Fail();
    }
    return ReadRows();
}

SqlitePreferenceStore::Failure SqlitePreferenceStore::ReadRows() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM preferences", -1, &select, nullptr) != SQLITE_OK) {
        return Fail();
    }
    int rc = sqlite3_step(select);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(select)) {
        values_.insert_or_assign(ColumnText(select, 0), ColumnText(select, 1));
    }
    sqlite3_finalize(select);
    // The loop ends on any code but SQLITE_ROW, so only SQLITE_DONE proves that all rows were
    // read.
    return rc == SQLITE_DONE ? Failure{} : Fail();
}

std::optional<std::string> SqlitePreferenceStore::Get(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() ? std::optional<std::string>(it->second) : std::nullopt;
}

bool SqlitePreferenceStore::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Only the key is noted, not the value: three calls for one key before a Flush lead to a single
// write of the last value.
void SqlitePreferenceStore::Set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    changed_.emplace(key);
}

void SqlitePreferenceStore::Delete(std::string_view key) {
    // Deleting an absent key records nothing, so it causes no write.
    if (const auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        changed_.emplace(key);
    }
}

bool SqlitePreferenceStore::Flush() {
    if (changed_.empty()) {
        return true;
    }
    const Failure failure = WriteChanges();
    if (failure.reason.empty()) {
        // Cleared only after the commit succeeded; after a failure the next Flush writes the same
        // keys again. A failed checkpoint still counts as success, because the rows are already
        // committed to the log.
        changed_.clear();
        Checkpoint();
        return true;
    }
    // After some errors, such as a full disk, SQLite may roll back by itself, and a failed BEGIN
    // opens no transaction. Autocommit is 0 only while one is still open. The failure was copied
    // earlier because ROLLBACK replaces the connection's error.
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    log_.Warning("Preferences not written to " + path_.string() + ": " +
                 ExplainTrouble(failure.trouble, failure.reason, path_.parent_path()) +
                 "; the changes are kept for the next save");
    return false;
}

void SqlitePreferenceStore::Checkpoint() {
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        log_.Warning("Preferences in " + path_.string() +
                     " are in its log but not yet in the file: " + ErrorOf(db_));
    }
}

// Returning early leaves the transaction open; Flush rolls it back.
SqlitePreferenceStore::Failure SqlitePreferenceStore::WriteChanges() {
    if (Run(begin_) != SQLITE_DONE) {
        return Fail();
    }
    for (const std::string& key : changed_) {
        const auto it = values_.find(key);
        // The map decides what happens to a changed key. After Set("a", "1") and Delete("b"), a is
        // found and upserted, while b is missing and erased. A key set and deleted between two
        // flushes gives a DELETE that may match no row, which is still a success.
        sqlite3_stmt* statement = it != values_.end() ? upsert_ : erase_;
        BindText(statement, 1, key);
        if (it != values_.end()) {
            BindText(statement, 2, it->second);
        }
        if (Run(statement) != SQLITE_DONE) {
            return Fail();
        }
    }
    return Run(commit_) == SQLITE_DONE ? Failure{} : Fail();
}

} // namespace Platform
