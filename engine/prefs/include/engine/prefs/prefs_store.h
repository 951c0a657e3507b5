#pragma once
// One preference store: a key-value table of the player's settings and progress.
//
// Values are int, float or string. Keys are case-sensitive byte strings (any UTF-8, quotes
// included; they are only ever bound as SQL parameters). A key holds one kind at a time: a Set
// of another kind replaces the value and its kind. A Get of a key that is absent, or that holds
// another kind, returns the caller's default (GetInt of a float key is the default, never a
// conversion); HasKey is true whatever the kind.
//
// A file store is a SQLite database (one table, WAL journal). Every Set, DeleteKey and DeleteAll
// is its own transaction, committed before the call returns, so a crash or a kill of the process
// right after it loses nothing. Commits are not fsync'ed one by one: an operating-system crash or
// a power cut can lose the changes since the last Save(), never the file itself. Save() is a WAL
// checkpoint with a sync; it is cheap when nothing changed, so calling it often is harmless.
//
// Reads never touch the file: every row is loaded when the store opens, and each write updates
// that copy once the database has committed it, so a Get costs a hash lookup and game code may
// read in every frame. The store is therefore the only writer of its file while it is open (one
// game per data folder); another program's changes are seen at the next open.
//
// Opening never fails: a damaged file is moved aside and the store starts empty (one warning);
// a folder or file that cannot be written gives an in-memory copy of what the file holds (one
// error) so the game still plays from the player's save, keeping nothing.
//
// Main thread only, like the rest of the engine's game-facing state.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace prefs_detail {
struct CloseDb {
    void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
}  // namespace prefs_detail

enum class PrefsKind { None, Int, Float, String };

class PrefsStore {
  public:
    // Opens (or creates) the store at `path`; an empty path or ":memory:" gives an in-memory
    // store. Missing parent folders are created. Never returns null.
    static std::unique_ptr<PrefsStore> Open(std::string_view path);
    static std::unique_ptr<PrefsStore> OpenInMemory() { return Open({}); }

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Writes return false (with one error line per run of failures) when the value could not be
    // stored; the store then still holds the previous value.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);  // NaN is kept as a quiet NaN
    bool SetString(std::string_view key, std::string_view value);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // The kind the key holds now, None when absent (for tools that show any value).
    PrefsKind Kind(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Kind(key) != PrefsKind::None; }
    // Every key held, sorted (for tools that compare whole stores).
    std::vector<std::string> Keys() const;

    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Makes everything set so far durable against a power cut too. No-op in memory.
    bool Save();

    // False for an in-memory store, including the fallback after a folder could not be written.
    bool IsPersistent() const { return persistent_; }
    // True when the store's file could not be written: it was read into memory (when there was
    // one), play goes on from it and nothing set is kept past this run.
    bool IsReadOnlyCopy() const { return readOnly_; }
    // The file the store lives in, made absolute; empty when in memory.
    const std::string& Path() const { return path_; }

  private:
    // Alternatives in the order of PrefsKind after None.
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    PrefsStore(prefs_detail::Db db, std::string path);
    static std::unique_ptr<PrefsStore> InMemory();
    // The store at `path` read into memory (empty when there is no file), or null.
    static std::unique_ptr<PrefsStore> ReadOnlyCopy(const std::string& path, const std::string& why);
    // Prepares the statements and reads every row; returns the SQLite result code.
    int Load();
    bool Commit(const char* what, std::string_view key, sqlite3_stmt* statement);
    bool Write(std::string_view key, Value value);
    void ReportFailure(const char* what, std::string_view key, int code) const;

    prefs_detail::Db db_;
    prefs_detail::Statement set_;
    prefs_detail::Statement delete_;
    prefs_detail::Statement deleteAll_;
    Values values_;  // every committed row
    std::string path_;
    bool persistent_ = false;
    bool readOnly_ = false;
    // Set after a failure was logged, cleared by the next success: one line per outage.
    bool failing_ = false;
};

}  // namespace engine
