#include "prefs_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine::prefs_detail {
namespace {

// How long a write waits for another connection's lock (a second copy of the game on the same
// data folder) before it fails. Our own transactions hold the lock for microseconds.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string CreateSql() {
    return "BEGIN;"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
           " kind INTEGER NOT NULL CHECK(kind IN (" +
           std::to_string(kStoredInt) + ", " + std::to_string(kStoredFloat) + ", " +
           std::to_string(kStoredString) +
           ")),"
           " value) WITHOUT ROWID;"
           "PRAGMA user_version = " +
           std::to_string(kSchemaVersion) + ";COMMIT;";
}

struct Column {
    const char* name;
    const char* type;
    int notNull;
    int primaryKey;
};
constexpr Column kColumns[] = {
    {"key", "TEXT", 1, 1},
    {"kind", "INTEGER", 1, 0},
    {"value", "", 0, 0},
};

Opened Fail(int code, sqlite3* db) {
    Opened out;
    out.state = StateOf(code);
    out.reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return out;
}

Opened Fail(OpenState state, std::string reason) {
    Opened out;
    out.state = state;
    out.reason = std::move(reason);
    return out;
}

Statement Prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// Runs a statement that yields rows of one text column and collects them.
int Rows(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    int code = SQLITE_OK;
    Statement statement = Prepare(db, sql, code);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(Text(statement.get(), 0));
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// The b-trees and pages must be sound. quick_check reads every page but skips the costly
// index-versus-table comparison; a store is a few pages, so this is fast.
Opened CheckIntegrity(sqlite3* db) {
    std::vector<std::string> rows;
    if (int code = Rows(db, "PRAGMA quick_check(1)", rows); code != SQLITE_OK)
        return Fail(code, db);
    if (rows.size() != 1 || rows[0] != "ok")
        return Fail(OpenState::Damaged, "integrity check failed: " +
                                            (rows.empty() ? std::string("no answer") : rows[0]));
    return {OpenState::Ready, nullptr, {}};
}

// Ready when the file holds exactly our table (or nothing at all: `fresh` is then set).
Opened CheckSchema(sqlite3* db, bool& fresh) {
    std::vector<std::string> objects;
    if (int code = Rows(db, "SELECT type || ' ' || name FROM sqlite_master", objects);
        code != SQLITE_OK)
        return Fail(code, db);
    fresh = objects.empty();
    if (fresh) return {OpenState::Ready, nullptr, {}};
    auto wrong = [] {
        return Fail(OpenState::Damaged, "not a preference store: unexpected schema");
    };
    if (objects.size() != 1 || objects[0] != "table prefs") return wrong();

    std::vector<std::string> version;
    if (int code = Rows(db, "PRAGMA user_version", version); code != SQLITE_OK)
        return Fail(code, db);
    if (version.size() != 1 || version[0] != std::to_string(kSchemaVersion)) return wrong();

    int code = SQLITE_OK;
    Statement info = Prepare(db, "PRAGMA table_info(prefs)", code);
    if (code != SQLITE_OK) return Fail(code, db);
    size_t n = 0;
    while ((code = sqlite3_step(info.get())) == SQLITE_ROW) {
        if (n >= std::size(kColumns)) return wrong();
        const Column& c = kColumns[n++];
        if (Text(info.get(), 1) != c.name || Text(info.get(), 2) != c.type ||
            sqlite3_column_int(info.get(), 3) != c.notNull ||
            sqlite3_column_int(info.get(), 5) != c.primaryKey)
            return wrong();
    }
    if (code != SQLITE_DONE) return Fail(code, db);
    if (n != std::size(kColumns)) return wrong();
    return {OpenState::Ready, nullptr, {}};
}

// WAL: a commit appends to the log with one write and no rewrite of the file, readers never
// block the writer, and a process killed mid-write leaves the last whole commit. NORMAL sync:
// commits are not fsync'ed (a kill loses nothing: the bytes are in the system's cache; only an
// operating-system crash can drop the commits since the last checkpoint, which Save() forces).
Opened UseWal(sqlite3* db, const std::string& path) {
    std::vector<std::string> mode;
    if (int code = Rows(db, "PRAGMA journal_mode = WAL", mode); code != SQLITE_OK)
        return Fail(code, db);
    if (mode.size() != 1 || mode[0] != "wal")
        Log::Warning("Prefs: store " + path + " cannot use the WAL journal, using " +
                     (mode.empty() ? std::string("the default") : mode[0]));
    if (int code = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        code != SQLITE_OK)
        return Fail(code, db);
    return {OpenState::Ready, nullptr, {}};
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

}  // namespace

Opened OpenDatabase(const std::string& path) {
    const bool inMemory = path == ":memory:";
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);  // a failed open still returns a handle to close
    if (code != SQLITE_OK) return Fail(code, db.get());
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Until the file has passed the checks, closing must not checkpoint: that would copy the log
    // into a damaged file and delete the log, destroying what is about to be moved aside.
    // MarkSound lifts this.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite silently opens a file it may not write read-only; every Set would then fail.
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        return Fail(OpenState::Unusable, "the file cannot be written");

    if (Opened check = CheckIntegrity(db.get()); check.state != OpenState::Ready) return check;
    bool fresh = false;
    if (Opened check = CheckSchema(db.get(), fresh); check.state != OpenState::Ready) return check;
    if (!inMemory) {
        if (Opened wal = UseWal(db.get(), path); wal.state != OpenState::Ready) return wal;
    }
    if (fresh) {
        if (int c = sqlite3_exec(db.get(), CreateSql().c_str(), nullptr, nullptr, nullptr);
            c != SQLITE_OK) {
            Opened failed = Fail(c, db.get());
            // A table that cannot be created in an empty file is a place problem.
            failed.state = OpenState::Unusable;
            return failed;
        }
    }
    Opened out;
    out.state = OpenState::Ready;
    out.db = std::move(db);
    return out;
}

Opened CopyIntoMemory(const std::string& path) {
    // "file:" URIs so the read can be asked not to write: mode=ro reads a WAL store whose
    // shared-memory file exists; immutable=1 reads the main file alone when nothing may be
    // made beside it (commits left in an unmerged log are then not seen).
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            escaped += '%';
            escaped += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            escaped += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            escaped += c;
        }
    }
    Opened last = Fail(OpenState::Unusable, "the file cannot be read");
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        const std::string uri = "file:" + escaped + query;
        sqlite3* raw = nullptr;
        const int code =
            sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Db source(raw);
        if (code != SQLITE_OK) {
            last = Fail(code, source.get());
            continue;
        }
        sqlite3_extended_result_codes(source.get(), 1);
        if (Opened check = CheckIntegrity(source.get()); check.state != OpenState::Ready) {
            last = std::move(check);
            continue;
        }
        bool fresh = false;
        if (Opened check = CheckSchema(source.get(), fresh); check.state != OpenState::Ready) {
            last = std::move(check);
            continue;
        }
        sqlite3* memoryRaw = nullptr;
        int c = sqlite3_open_v2(":memory:", &memoryRaw, SQLITE_OPEN_READWRITE, nullptr);
        Db memory(memoryRaw);
        if (c != SQLITE_OK) return Fail(c, memory.get());
        sqlite3_extended_result_codes(memory.get(), 1);
        sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", source.get(), "main");
        if (!backup) return Fail(sqlite3_errcode(memory.get()), memory.get());
        c = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (c != SQLITE_DONE) {
            last = Fail(c, source.get());
            continue;
        }
        if (fresh) {
            if (int made = sqlite3_exec(memory.get(), CreateSql().c_str(), nullptr, nullptr, nullptr);
                made != SQLITE_OK)
                return Fail(made, memory.get());
        }
        Opened out;
        out.state = OpenState::Ready;
        out.db = std::move(memory);
        return out;
    }
    return last;
}

void MarkSound(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// Damage is what SQLite reports for bytes that are not a sound database; everything else
// (cannot open, read-only, locked, out of space) is a property of the place, not the file.
OpenState StateOf(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenState::Damaged
                                                                 : OpenState::Unusable;
}

std::vector<std::string> Companions(const std::string& path) {
    std::vector<std::string> present;
    for (const char* suffix : kCompanionSuffixes)
        if (Exists(path + suffix)) present.push_back(suffix);
    return present;
}

std::string MoveAside(const std::string& path, const std::vector<std::string>& companions,
                      std::string& error) {
    namespace fs = std::filesystem;
    const std::string base = path + ".damaged-" + Stamp();
    std::string target = base;
    for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // A log or journal left beside the new, empty file would be replayed into it: each one goes
    // with the damaged file, or goes away.
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        if (!Exists(companion)) continue;
        const bool hadIt =
            std::find(companions.begin(), companions.end(), suffix) != companions.end();
        if (hadIt) fs::rename(companion, target + suffix, ec);
        if (!hadIt || ec) fs::remove(companion, ec);
        if (ec) {
            error = "cannot move " + companion + ": " + ec.message();
            return {};
        }
    }
    return target;
}

void CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace engine::prefs_detail
