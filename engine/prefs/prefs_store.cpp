/*
 * Keeps preferences in a SQLite table through four prepared statements that live as long as the
 * store. Open picks the database, moves a damaged file aside and falls back to memory when the
 * file cannot be used; Prepare must succeed before reads and writes do anything. Writes bind their
 * values and go through Commit, which runs the statement and turns its result into a bool. Reads
 * go through Find, which leaves get_ standing on the row while the caller takes the columns out
 * under a ResetOnExit. Both sides share failing_, which limits the log to one line per outage.
 */
#include "engine/prefs/prefs_store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/prefs_database.h"

namespace engine {
namespace {

using prefs_detail::kStoredFloat;
using prefs_detail::kStoredInt;
using prefs_detail::kStoredString;

constexpr const char* kInMemoryNote = "playing with an in-memory store, nothing will be kept";

// Binds text by pointer and length: bytes are kept exactly (quotes, NUL, any UTF-8), and an
// empty view binds the empty string, not NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must stay alive
    // until the statement has run and its bindings are cleared. A null pointer would bind NULL,
    // hence the literal for empty views.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

// A looked-up row stays readable until this resets the statement.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        // The statement is null when Prepare failed. Otherwise the reset also ends the read that a
        // row still holds open, which would get in the way of the checkpoint in Save, and makes
        // get_ ready for new bindings.
        if (statement_ == nullptr) return;
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// An unknown tag in the file becomes None, so HasKey reports such a row as absent.
PrefsKind KindOf(int stored) {
    switch (stored) {
        case kStoredInt: return PrefsKind::Int;
        case kStoredFloat: return PrefsKind::Float;
        case kStoredString: return PrefsKind::String;
        default: return PrefsKind::None;
    }
}

}  // namespace

// persistent_ must look at path_, because the parameter has been moved from by then. This relies
// on path_ being declared before persistent_, as members are initialised in declaration order.
PrefsStore::PrefsStore(prefs_detail::Db db, std::string path)
    : db_(std::move(db)), path_(std::move(path)), persistent_(!path_.empty()) {}

// Statements go before the connection they belong to.
PrefsStore::~PrefsStore() {
    set_.reset();
    get_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
}

// Returns a store even when the database could not be made, which lets Open promise never to
// return null. In that case the statements are null: writes return false and reads give defaults.
std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    prefs_detail::Opened opened = prefs_detail::OpenDatabase(":memory:");
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(opened.db), {}));
    // Only a machine out of memory gets here; the store then answers every Get with its default.
    if (opened.state != prefs_detail::OpenState::Ready || !store->Prepare())
        Log::Error("Prefs: cannot create an in-memory store: " + opened.reason);
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(std::string_view pathView) {
    if (pathView.empty() || pathView == ":memory:") return InMemory();
    const std::string path(pathView);
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ignored;  // a folder that cannot be made shows up in the open below
        std::filesystem::create_directories(parent, ignored);
    }

    prefs_detail::Opened opened = prefs_detail::OpenDatabase(path);
    if (opened.state == prefs_detail::OpenState::Damaged) {
        std::string error;
        const std::string movedTo = prefs_detail::MoveAside(path, error);
        if (movedTo.empty()) {
            Log::Error("Prefs: store " + path + " is damaged (" + opened.reason +
                       ") and cannot be moved aside (" + error + "); " + kInMemoryNote);
            return InMemory();
        }
        Log::Warning("Prefs: store " + path + " is damaged (" + opened.reason + "); moved to " +
                     movedTo + ", starting empty");
        // One retry only. If the fresh file cannot be opened either, control falls through to the
        // error below and the in-memory store.
        opened = prefs_detail::OpenDatabase(path);
    }
    if (opened.state == prefs_detail::OpenState::Ready) {
        std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(opened.db), path));
        if (store->Prepare()) return store;
        // The connection has moved into the store, so the message is fetched from there, and it is
        // copied before the store closes the connection at the end of this block.
        opened.reason = sqlite3_errmsg(store->db_.get());
    }
    Log::Error("Prefs: cannot use store " + path + " (" + opened.reason + "); " + kInMemoryNote);
    return InMemory();
}

// All or nothing: if one statement fails to compile, all four end up null. The other methods can
// therefore test just the statement they use.
bool PrefsStore::Prepare() {
    if (!db_) return false;
    auto prepare = [this](const char* sql, prefs_detail::Statement& out) {
        sqlite3_stmt* raw = nullptr;
        // The persistent flag tells SQLite that the statement will be kept and reused many times.
        // The -1 makes it read the SQL up to its terminating NUL.
        const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw,
                                            nullptr);
        out.reset(raw);
        return code == SQLITE_OK;
    };
    const bool ok = prepare(prefs_detail::kSetSql, set_) && prepare(prefs_detail::kGetSql, get_) &&
                    prepare(prefs_detail::kDeleteSql, delete_) &&
                    prepare(prefs_detail::kDeleteAllSql, deleteAll_);
    if (!ok) {
        set_.reset();
        get_.reset();
        delete_.reset();
        deleteAll_.reset();
    }
    return ok;
}

// The step's result is saved first, as it is what the caller must judge. Clearing the bindings
// drops the pointers into the caller's key and value, which may be gone after the call.
int PrefsStore::Run(sqlite3_stmt* statement) const {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

// Three failed writes in a row log one line. The next successful Commit or Save rearms the
// message; a successful read does not.
void PrefsStore::ReportFailure(const char* what, std::string_view key, int code) const {
    if (failing_) return;
    failing_ = true;
    std::string line = std::string("Prefs: cannot ") + what;
    if (!key.empty()) line += " \"" + std::string(key) + "\"";
    line += std::string(" in store ") + (persistent_ ? path_ : std::string("(in memory)")) + ": " +
            sqlite3_errstr(code);
    Log::Error(line);
}

// Expects a statement with its parameters already bound. SQLITE_DONE is the only success: outside
// an explicit transaction, the change is committed by then. A DELETE that matches no row also ends
// this way, so removing an absent key is no failure.
bool PrefsStore::Commit(const char* what, std::string_view key, sqlite3_stmt* statement) {
    const int code = Run(statement);
    if (code != SQLITE_DONE) {
        ReportFailure(what, key, code);
        return false;
    }
    failing_ = false;
    return true;
}

// The three setters share set_ and its parameter order: key, kind tag, value. The tag is what the
// getters compare before they read the value, so it must match the type bound third.
bool PrefsStore::SetInt(std::string_view key, int value) {
    if (!set_) return false;
    BindText(set_.get(), 1, key);
    sqlite3_bind_int(set_.get(), 2, kStoredInt);
    sqlite3_bind_int(set_.get(), 3, value);
    return Commit("write", key, set_.get());
}

// Widening to double is exact, so GetFloat's cast back gives the same float, even for a value like
// 0.1f.
bool PrefsStore::SetFloat(std::string_view key, float value) {
    if (!set_) return false;
    BindText(set_.get(), 1, key);
    sqlite3_bind_int(set_.get(), 2, kStoredFloat);
    // SQLite turns a NaN into NULL; GetFloat reads NULL back as NaN.
    sqlite3_bind_double(set_.get(), 3, static_cast<double>(value));
    return Commit("write", key, set_.get());
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (!set_) return false;
    BindText(set_.get(), 1, key);
    sqlite3_bind_int(set_.get(), 2, kStoredString);
    BindText(set_.get(), 3, value);
    return Commit("write", key, set_.get());
}

// On true the statement stays on its row, with the kind in column 0 and the value in column 1. The
// caller must hold a ResetOnExit, or the next bind on get_ is refused. A read error is logged and
// then looks like an absent key.
bool PrefsStore::Find(std::string_view key) const {
    if (!get_) return false;
    BindText(get_.get(), 1, key);
    const int code = sqlite3_step(get_.get());
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) ReportFailure("read", key, code);
    return false;
}

PrefsKind PrefsStore::Kind(std::string_view key) const {
    ResetOnExit reset(get_.get());
    return Find(key) ? KindOf(sqlite3_column_int(get_.get(), 0)) : PrefsKind::None;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    ResetOnExit reset(get_.get());
    if (!Find(key) || sqlite3_column_int(get_.get(), 0) != kStoredInt) return defaultValue;
    // Read as 64 bits so that the clamp sees the whole number. A stored 3000000000 comes back as
    // 2147483647; cut to 32 bits it would be -1294967296.
    const std::int64_t value = sqlite3_column_int64(get_.get(), 1);
    // Only a file edited by hand holds more than 32 bits here.
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    ResetOnExit reset(get_.get());
    if (!Find(key) || sqlite3_column_int(get_.get(), 0) != kStoredFloat) return defaultValue;
    if (sqlite3_column_type(get_.get(), 1) == SQLITE_NULL)
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(get_.get(), 1));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    ResetOnExit reset(get_.get());
    if (!Find(key) || sqlite3_column_int(get_.get(), 0) != kStoredString)
        return std::string(defaultValue);
    const unsigned char* text = sqlite3_column_text(get_.get(), 1);
    const int size = sqlite3_column_bytes(get_.get(), 1);  // after column_text, as SQLite asks
    // The explicit size keeps NUL bytes inside the text. The string is built before the guard
    // resets the statement, after which the text pointer is no longer valid.
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

bool PrefsStore::DeleteKey(std::string_view key) {
    if (!delete_) return false;
    BindText(delete_.get(), 1, key);
    return Commit("delete", key, delete_.get());
}

bool PrefsStore::DeleteAll() {
    if (!deleteAll_) return false;
    // There is nothing to bind, and the empty key makes a failure line leave out the quoted name.
    return Commit("delete everything", {}, deleteAll_.get());
}

bool PrefsStore::Save() {
    // An in-memory store reports success, so callers can save on pause or quit without asking
    // which kind they have.
    if (!persistent_ || !db_) return true;
    // PASSIVE never waits for other connections; it syncs the log, copies it into the file and
    // syncs that. With nothing new in the log it returns at once.
    const int code =
        sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        // The committed changes remain in the log after a failed checkpoint, so a later Save can
        // still bring them into the file.
        ReportFailure("save", {}, code);
        return false;
    }
    failing_ = false;
    return true;
}

}  // namespace engine
