// What went wrong with the store's database file, told apart so that each gets the right answer: a damaged
// file is set aside and replaced by a new store (nothing is lost that could still be read, and nothing is
// written into it again); a full disk or a folder the game may not write in is reported as what it is, and
// the store, which may be healthy, is left alone.
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace Platform {

enum class StoreTrouble { Damaged, NoSpace, NoPermission, Other };

// The kind of the last failure of db, from SQLite's result code and the system's error number.
StoreTrouble TroubleOf(sqlite3* db);
// SQLite's words for the last failure of db, with the system's when it gave an error number.
std::string ErrorOf(sqlite3* db);

// A sentence for the player: the reason, and for a full disk or a missing permission on directory, what to
// do about it.
std::string ExplainTrouble(StoreTrouble trouble, const std::string& reason,
                           const std::filesystem::path& directory);

// Renames the database at path and its write-ahead log to "<path>.damaged-<n>" and "<path>.damaged-<n>-wal"
// (the first n not in use, so SQLite can still open the pair), and removes its shared-memory index. The new
// name, or empty with why in error when the file could not be moved.
std::filesystem::path SetDamagedStoreAside(const std::filesystem::path& path, std::string& error);

} // namespace Platform
