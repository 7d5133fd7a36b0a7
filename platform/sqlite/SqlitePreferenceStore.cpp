#include "platform/sqlite/SqlitePreferenceStore.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "platform/log/Log.h"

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

std::string ErrorOf(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// Steps a statement to its end and makes it ready for the next use; why it failed, or empty.
std::string Run(sqlite3* db, sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
    }
    std::string error = rc == SQLITE_DONE ? std::string() : ErrorOf(db);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), static_cast<sqlite3_uint64>(text.size()),
                        SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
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
    StoreLockResult locked = StoreLock::Acquire(path.string() + ".lock");
    if (!locked.lock) {
        return {nullptr, "Cannot open the preferences in " + directory.string() + ": " + locked.error};
    }
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(std::move(path), std::move(*locked.lock), log));
    if (std::string error = store->Prepare(); !error.empty()) {
        return {nullptr, "Cannot open the preferences " + store->path_.string() + ": " + error};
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
    return {};
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, StoreLock lock, Log& log)
    : path_(std::move(path)), lock_(std::move(lock)), log_(log) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (commit_ != nullptr && !changed_.empty()) {
        Flush();
    }
    for (sqlite3_stmt* statement : {begin_, commit_, upsert_, erase_}) {
        sqlite3_finalize(statement);
    }
    // The last connection to close checkpoints the journal into the database file.
    sqlite3_close(db_);
}

std::string SqlitePreferenceStore::Prepare() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return ErrorOf(db_);
    }
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    // The first statement reads the file: a file that is not a database fails here, unchanged.
    const std::optional<std::string> version = QueryText(db_, "PRAGMA user_version");
    if (!version) {
        return ErrorOf(db_) + " (it is not a preference store of this game; move it away to start afresh)";
    }
    if (std::atoi(version->c_str()) > SCHEMA_VERSION) {
        return "it was written by a newer version of the game";
    }
    const std::optional<std::string> journal = QueryText(db_, "PRAGMA journal_mode = WAL");
    if (journal != "wal") {
        return "cannot switch it to write-ahead logging: " + ErrorOf(db_);
    }
    if (sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, CREATE_SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return ErrorOf(db_);
    }
    if (sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, UPSERT, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, ERASE, -1, &erase_, nullptr) != SQLITE_OK) {
        return ErrorOf(db_);
    }
    return ReadRows();
}

std::string SqlitePreferenceStore::ReadRows() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM preferences", -1, &select, nullptr) != SQLITE_OK) {
        return ErrorOf(db_);
    }
    int rc = sqlite3_step(select);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(select)) {
        values_.insert_or_assign(ColumnText(select, 0), ColumnText(select, 1));
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? std::string() : ErrorOf(db_);
}

std::optional<std::string> SqlitePreferenceStore::Get(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() ? std::optional<std::string>(it->second) : std::nullopt;
}

bool SqlitePreferenceStore::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SqlitePreferenceStore::Set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    changed_.emplace(key);
}

void SqlitePreferenceStore::Delete(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        changed_.emplace(key);
    }
}

bool SqlitePreferenceStore::Flush() {
    if (changed_.empty()) {
        return true;
    }
    const std::string reason = WriteChanges();
    if (reason.empty()) {
        changed_.clear();
        return true;
    }
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    log_.Warning("Preferences not written to " + path_.string() + ": " + reason +
                 "; the changes are kept for the next save");
    return false;
}

std::string SqlitePreferenceStore::WriteChanges() {
    if (std::string error = Run(db_, begin_); !error.empty()) {
        return error;
    }
    for (const std::string& key : changed_) {
        const auto it = values_.find(key);
        sqlite3_stmt* statement = it != values_.end() ? upsert_ : erase_;
        BindText(statement, 1, key);
        if (it != values_.end()) {
            BindText(statement, 2, it->second);
        }
        if (std::string error = Run(db_, statement); !error.empty()) {
            return error;
        }
    }
    return Run(db_, commit_);
}

} // namespace Platform
