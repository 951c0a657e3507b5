/*
 * Keeps preferences as typed values in values_ and mirrors each change in a SQLite table. Open
 * tries the file, falls back to a read-only copy or moves a damaged file aside, and ends with an
 * in-memory store as the last resort. Load must succeed before a store accepts writes: it prepares
 * the write statements and fills values_ from the table. After that, getters answer from values_
 * alone, while setters and deletes go through Commit and change values_ once the database has
 * accepted. Commit and Save share failing_, so a run of failures is logged once.
 */
#include "engine/prefs/prefs_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "prefs_database.h"

namespace engine {
namespace {

using prefs_detail::kStoredFloat;
using prefs_detail::kStoredInt;
using prefs_detail::kStoredString;

constexpr const char* kInMemoryNote = "playing with an in-memory store, nothing will be kept";

// Binds text by pointer and length: bytes are kept exactly (quotes, NUL, any UTF-8), and an
// empty view binds the empty string, not NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until Commit has
    // stepped the statement and cleared its bindings.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

// The view points into memory owned by the statement and dies at its next step, so Load copies it
// into a std::string at once.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);  // after column_text, as SQLite asks
    return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text), size)
                           : std::string_view();
}

}  // namespace

// persistent_ is worked out from the member path_, so path_ must be declared before it in the
// class.
PrefsStore::PrefsStore(prefs_detail::Db db, std::string path)
    : db_(std::move(db)), path_(std::move(path)), persistent_(!path_.empty()) {}

// Statements go before the connection they belong to.
PrefsStore::~PrefsStore() {
    set_.reset();
    delete_.reset();
    deleteAll_.reset();
    // sqlite3_close_v2 puts off the real close, and the checkpoint that goes with it, while any
    // statement is still alive.
    db_.reset();
}

// Does not return null. If OpenDatabase fails, the short circuit skips Load and the statements
// stay null, which Write, DeleteKey and DeleteAll check first.
std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    prefs_detail::Opened opened = prefs_detail::OpenDatabase(":memory:");
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(opened.db), {}));
    // Only a machine out of memory gets here; every write then fails and reads give defaults.
    if (opened.state != prefs_detail::OpenState::Ready || store->Load() != SQLITE_OK)
        Log::Error("Prefs: cannot create an in-memory store: " + opened.reason);
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(std::string_view pathView) {
    if (pathView.empty() || pathView == ":memory:") return InMemory();
    // Absolute, so that SQLite (built to accept "file:" URIs) reads it as a plain file name.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(pathView), ec);
    if (ec) absolute = std::filesystem::path(pathView);
    const std::string path = absolute.string();
    if (absolute.has_parent_path()) {
        std::error_code ignored;  // a folder that cannot be made shows up in the open below
        std::filesystem::create_directories(absolute.parent_path(), ignored);
    }

    // Runs at most twice. A damaged file is moved aside in the first pass, so the second finds
    // nothing at path and creates a new store; if that fails too, movedAside ends the loop with an
    // in-memory store.
    for (bool movedAside = false;; movedAside = true) {
        // Must come before OpenDatabase, which can create -wal and -shm files itself: MoveAside
        // renames the companions listed here and removes the others.
        const std::vector<std::string> companions = prefs_detail::Companions(path);
        prefs_detail::Opened opened = prefs_detail::OpenDatabase(path);
        if (opened.state == prefs_detail::OpenState::Ready) {
            std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(opened.db), path));
            const int code = store->Load();
            if (code == SQLITE_OK) {
                prefs_detail::MarkSound(store->db_.get());
                return store;
            }
            // Load may return an extended code, which StateOf reduces to its low byte: 779
            // (SQLITE_CORRUPT_INDEX) & 0xff is 11, SQLITE_CORRUPT, so the file counts as Damaged.
            opened.state = prefs_detail::StateOf(code);
            opened.reason = sqlite3_errmsg(store->db_.get());
        }  // a store that failed to load is closed here, its files untouched

        if (opened.state == prefs_detail::OpenState::Unusable && !movedAside) {
            // A folder (or file) the program may not write: the saved game is still the
            // player's, so it is read into memory and play goes on from it.
            std::unique_ptr<PrefsStore> copy = ReadOnlyCopy(path, opened.reason);
            if (copy) return copy;
        }
        if (opened.state != prefs_detail::OpenState::Damaged || movedAside) {
            Log::Error("Prefs: cannot use store " + path + " (" + opened.reason + "); " +
                       kInMemoryNote);
            return InMemory();
        }
        std::string error;
        const std::string movedTo = prefs_detail::MoveAside(path, companions, error);
        if (movedTo.empty()) {
            Log::Error("Prefs: store " + path + " is damaged (" + opened.reason +
                       ") and cannot be moved aside (" + error + "); " + kInMemoryNote);
            return InMemory();
        }
        Log::Warning("Prefs: store " + path + " is damaged (" + opened.reason + "); moved to " +
                     movedTo + ", starting empty");
    }
}

// Returns null when the copy cannot be made or loaded, and Open then goes on to its own fallback.
// The empty path makes the store non-persistent, so later writes change only the copy in memory.
std::unique_ptr<PrefsStore> PrefsStore::ReadOnlyCopy(const std::string& path,
                                                    const std::string& why) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    prefs_detail::Opened copy = exists ? prefs_detail::CopyIntoMemory(path)
                                       : prefs_detail::OpenDatabase(":memory:");
    if (copy.state != prefs_detail::OpenState::Ready) return nullptr;
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(copy.db), {}));
    if (store->Load() != SQLITE_OK) return nullptr;
    store->readOnly_ = true;
    Log::Error("Prefs: the data folder of " + path + " cannot be written (" + why + "); " +
               (exists ? "the saved game was read, but " : "") +
               "progress cannot be kept this time");
    return store;
}

// On success the three write statements are ready and values_ mirrors the table. The reading
// statement is local and is finalized on return.
int PrefsStore::Load() {
    if (!db_) return SQLITE_MISUSE;
    auto prepare = [this](const char* sql, prefs_detail::Statement& out, unsigned flags) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db_.get(), sql, -1, flags, &raw, nullptr);
        out.reset(raw);
        return code;
    };
    prefs_detail::Statement load;
    int code = prepare(prefs_detail::kSetSql, set_, SQLITE_PREPARE_PERSISTENT);
    if (code == SQLITE_OK)
        code = prepare(prefs_detail::kDeleteSql, delete_, SQLITE_PREPARE_PERSISTENT);
    if (code == SQLITE_OK)
        code = prepare(prefs_detail::kDeleteAllSql, deleteAll_, SQLITE_PREPARE_PERSISTENT);
    if (code == SQLITE_OK) code = prepare(prefs_detail::kLoadSql, load, 0);
    // code is SQLITE_OK at the top of each turn and SQLITE_ROW inside it. Two rows give OK, ROW,
    // OK, ROW, OK, DONE; a failed prepare skips the loop and keeps its code for the cleanup below.
    while (code == SQLITE_OK && (code = sqlite3_step(load.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = load.get();
        std::string key(ColumnText(row, 0));
        switch (sqlite3_column_int(row, 1)) {
            case kStoredInt: {
                // Only a file edited by hand holds more than 32 bits here.
                const std::int64_t v = sqlite3_column_int64(row, 2);
                // Clamping avoids a wrapped value: a stored 3000000000 loads as 2147483647.
                values_.emplace(std::move(key), static_cast<int>(std::clamp<std::int64_t>(
                                                    v, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max())));
                break;
            }
            case kStoredFloat:
                // SQLite stores a NaN as NULL.
                values_.emplace(std::move(key),
                                sqlite3_column_type(row, 2) == SQLITE_NULL
                                    ? std::numeric_limits<float>::quiet_NaN()
                                    : static_cast<float>(sqlite3_column_double(row, 2)));
                break;
            case kStoredString:
                values_.emplace(std::move(key), std::string(ColumnText(row, 2)));
                break;
            default:
                break;  // the table's CHECK admits no other kind
        }
        code = SQLITE_OK;
    }
    if (code == SQLITE_DONE) return SQLITE_OK;
    // Rows read before the failure are dropped with the statements, so a half-loaded store can
    // neither answer with partial data nor write.
    set_.reset();
    delete_.reset();
    deleteAll_.reset();
    values_.clear();
    return code;
}

void PrefsStore::ReportFailure(const char* what, std::string_view key, int code) const {
    std::string line = std::string("Prefs: cannot ") + what;
    if (!key.empty()) line += " \"" + std::string(key) + "\"";
    line += std::string(" in store ") + (persistent_ ? path_ : std::string("(in memory)")) + ": " +
            sqlite3_errstr(code);
    Log::Error(line);
}

// Steps a bound statement once, then resets it and clears its bindings whatever happened.
bool PrefsStore::Commit(const char* what, std::string_view key, sqlite3_stmt* statement) {
    // None of these statements yields rows, so SQLITE_DONE is the one successful result.
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
        // Three failed writes log one line; a success clears failing_, so the next failure is
        // logged again.
        if (!failing_) ReportFailure(what, key, code);
        failing_ = true;
        return false;
    }
    failing_ = false;
    return true;
}

// The database goes first, so a failed write leaves the old value in values_. The value may be
// moved only after Commit, because the bound text points into it.
bool PrefsStore::Write(std::string_view key, Value value) {
    if (!set_) return false;
    sqlite3_stmt* st = set_.get();
    BindText(st, 1, key);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(st, 2, kStoredInt);
        sqlite3_bind_int(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(st, 2, kStoredFloat);
        // Widening a float to double is exact, so the cast back in Load gives the same number.
        sqlite3_bind_double(st, 3, static_cast<double>(*f));  // a NaN becomes NULL
    } else {
        sqlite3_bind_int(st, 2, kStoredString);
        BindText(st, 3, std::get<std::string>(value));
    }
    if (!Commit("write", key, st)) return false;
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
    return true;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    return Write(key, value);
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

// Sorted by byte value, so "Zoom" comes before "audio".
std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

PrefsKind PrefsStore::Kind(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return PrefsKind::None;
    // These indexes follow the order of the alternatives in Value; reordering them there would
    // silently change the answers here.
    switch (it->second.index()) {
        case 0:
            return PrefsKind::Int;
        case 1:
            return PrefsKind::Float;
        default:
            return PrefsKind::String;
    }
}

// Kinds are not converted: after SetFloat("volume", 1.0f), GetInt("volume", 7) returns 7, just as
// for an absent key.
int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    const int* value = it != values_.end() ? std::get_if<int>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    const float* value = it != values_.end() ? std::get_if<float>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    const std::string* value =
        it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

// Deleting an absent key succeeds, since a DELETE that matches no row still ends in SQLITE_DONE.
bool PrefsStore::DeleteKey(std::string_view key) {
    if (!delete_) return false;
    BindText(delete_.get(), 1, key);
    if (!Commit("delete", key, delete_.get())) return false;
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    return true;
}

bool PrefsStore::DeleteAll() {
    if (!deleteAll_) return false;
    if (!Commit("delete everything", {}, deleteAll_.get())) return false;
    values_.clear();
    return true;
}

bool PrefsStore::Save() {
    // True here does not mean the values were kept: an in-memory store, including a read-only
    // copy, has no file to save to.
    if (!persistent_ || !db_) return true;
    // PASSIVE never waits for other connections; it syncs the log, copies it into the file and
    // syncs that. With nothing new in the log it returns at once.
    const int code =
        sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A store that could not switch to WAL has no log to merge, and the checkpoint call then
    // returns SQLITE_OK without doing anything.
    if (code != SQLITE_OK) {
        if (!failing_) ReportFailure("save", {}, code);
        failing_ = true;
        return false;
    }
    failing_ = false;
    return true;
}

}  // namespace engine
