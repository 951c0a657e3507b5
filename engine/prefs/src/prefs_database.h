#pragma once
// The SQLite file behind a PrefsStore: its one table, how it is opened and checked, and how a
// damaged file is moved aside. Internal to engine/prefs.
#include <string>
#include <vector>

#include "engine/prefs/prefs_store.h"

namespace engine::prefs_detail {

// The table, one row per key. `kind` says which of the kinds `value` holds; these codes are
// persisted and must never be renumbered. `value` has no declared type, so SQLite keeps what is
// bound (INTEGER, REAL or TEXT) without converting. A float NaN is stored as NULL.
inline constexpr int kSchemaVersion = 1;  // PRAGMA user_version of a sound store
inline constexpr int kStoredInt = 1;
inline constexpr int kStoredFloat = 2;
inline constexpr int kStoredString = 3;

inline constexpr const char* kSetSql =
    "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
inline constexpr const char* kLoadSql = "SELECT key, kind, value FROM prefs";
inline constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
inline constexpr const char* kDeleteAllSql = "DELETE FROM prefs";

enum class OpenState {
    Ready,     // sound (or new) store, table in place
    Damaged,   // not a database, fails the integrity check, or holds another schema
    Unusable,  // cannot be opened or written for another reason (folder, permissions, locks)
};

struct Opened {
    OpenState state = OpenState::Unusable;
    Db db;               // the open database when Ready
    std::string reason;  // why it is not Ready, for the log line
};

// Opens `path` (":memory:" for a private in-memory database), checks that it is a sound
// preference store, and creates the table in a new one. Files use the WAL journal. Until
// MarkSound, closing the database leaves its files exactly as they are.
Opened OpenDatabase(const std::string& path);
// An in-memory database holding a copy of the store at `path`, read without writing anything
// beside it (for a folder the program may not write). Checked as OpenDatabase checks.
Opened CopyIntoMemory(const std::string& path);

// Called once every row has been read: from now on closing checkpoints and removes the log.
void MarkSound(sqlite3* db);

// Damaged for the codes of bytes that are not a sound database, Unusable for the others.
OpenState StateOf(int code);

// The -wal, -shm and -journal files beside `path` that exist now.
std::vector<std::string> Companions(const std::string& path);

// Renames `path` to "<path>.damaged-<yyyyMMddHHmmss>" (local time; "-2", "-3", ... appended
// when taken) and each of `companions` (from Companions() before the file was opened) to that
// name plus its suffix. Companions that opening created are removed. Returns the new name of
// the main file, or an empty string with `error` set.
std::string MoveAside(const std::string& path, const std::vector<std::string>& companions,
                      std::string& error);

}  // namespace engine::prefs_detail
