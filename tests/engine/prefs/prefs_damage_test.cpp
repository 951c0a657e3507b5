// Opening never crashes and never refuses: a damaged file is moved aside and the store starts
// empty; a place that cannot be written gives an in-memory store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using namespace prefs_test;

std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

bool IsCompanion(const std::string& name) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string s = suffix;
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
            return true;
    }
    return false;
}

// A real store with enough keys to span many pages, all checkpointed into the file.
void WriteRealStore(const std::string& path) {
    auto store = PrefsStore::Open(path);
    for (int i = 0; i < 2000; ++i)
        store->SetString("fish" + std::to_string(i), std::string(40, 'a' + i % 26));
    store->Save();
}

void WriteSqlite(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
    bool withCompanions;  // random -wal and -shm files lie beside it
};

std::vector<DamageCase> DamageCases() {
    return {
        {"random bytes", [](const std::string& p) { WriteBytes(p, RandomBytes(8192, 1)); }, false},
        {"random bytes with a log beside",
         [](const std::string& p) { WriteBytes(p, RandomBytes(8192, 2)); }, true},
        {"a few bytes of text", [](const std::string& p) { WriteBytes(p, "hello"); }, false},
        {"truncated real store",
         [](const std::string& p) {
             WriteRealStore(p);
             const std::string bytes = ReadBytes(p);
             WriteBytes(p, bytes.substr(0, bytes.size() / 2));
         },
         false},
        {"real store with pages overwritten",
         [](const std::string& p) {
             WriteRealStore(p);
             std::string bytes = ReadBytes(p);
             for (size_t i = 8192; i < 8192 + 4 * 4096 && i < bytes.size(); ++i) bytes[i] = 'Z';
             WriteBytes(p, bytes);
         },
         false},
        {"another program's database",
         [](const std::string& p) {
             WriteSqlite(p, "CREATE TABLE scores(name TEXT, points INTEGER)");
         },
         false},
        {"a prefs table of another shape",
         [](const std::string& p) {
             WriteSqlite(p,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                         "INSERT INTO prefs VALUES('fish1', 3)");
         },
         false},
    };
}

TEST(PrefsDamage, DamagedFileIsMovedAsideWithOneWarningAndTheStoreStartsEmpty) {
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("prefs.db");
        c.damage(path);
        if (c.withCompanions) {
            WriteBytes(path + "-wal", RandomBytes(5000, 3));
            WriteBytes(path + "-shm", RandomBytes(32768, 4));
        }
        const std::string original = ReadBytes(path);

        std::unique_ptr<PrefsStore> store;
        {
            LogCapture log;
            store = PrefsStore::Open(path);
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
            EXPECT_EQ(log.Count(path), 1) << log.Lines()[0].text;
        }
        EXPECT_TRUE(store->IsPersistent());
        ExpectHolds(*store, "fish1", Value{});

        // The damaged bytes are kept for whoever wants to look at them, companions included.
        const std::vector<std::string> moved = folder.NamesStartingWith("prefs.db.damaged-");
        ASSERT_EQ(moved.size(), c.withCompanions ? 3u : 1u);
        std::string aside;
        for (const std::string& name : moved)
            if (!IsCompanion(name)) aside = folder.File(name);
        EXPECT_EQ(ReadBytes(aside), original);
        if (c.withCompanions) {
            EXPECT_EQ(ReadBytes(aside + "-wal"), RandomBytes(5000, 3));
        }

        ASSERT_TRUE(store->SetInt("fish1", 5));
        store.reset();
        LogCapture log;
        store = PrefsStore::Open(path);
        EXPECT_TRUE(log.Lines().empty());
        ExpectHolds(*store, "fish1", Int(5));
    }
}

// Damage twice within a second: the second file gets a name of its own, nothing is overwritten.
TEST(PrefsDamage, EachDamagedFileKeepsItsOwnName) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    for (unsigned i = 0; i < 3; ++i) {
        WriteBytes(path, RandomBytes(4096, 10 + i));
        LogCapture log;
        PrefsStore::Open(path);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    std::vector<std::string> contents;
    for (const std::string& name : folder.NamesStartingWith("prefs.db.damaged-"))
        if (!IsCompanion(name)) contents.push_back(ReadBytes(folder.File(name)));
    ASSERT_EQ(contents.size(), 3u);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(std::count(contents.begin(), contents.end(), RandomBytes(4096, 10 + i)), 1);
}

// An empty file is a new database, not a damaged one.
TEST(PrefsDamage, EmptyFileIsANewStore) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    WriteBytes(path, "");
    LogCapture log;
    auto store = PrefsStore::Open(path);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_TRUE(folder.NamesStartingWith("prefs.db.damaged").empty());
}

// Places that cannot hold a file: one error line, and an in-memory store that works. Nothing
// is moved aside (the path may be someone's folder).
TEST(PrefsDamage, UnwritablePlaceFallsBackToMemoryWithOneError) {
    TempFolder folder;
    WriteBytes(folder.File("plain-file"), "not a folder");
    std::filesystem::create_directory(folder.File("a-folder"));
    const std::vector<std::string> paths = {
        folder.File("plain-file/prefs.db"),  // the parent is a file: no folder can be made
        folder.File("a-folder"),             // the path is a folder
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        LogCapture log;
        auto store = PrefsStore::Open(path);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Count(path), 1);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->SetString("name", "Mia"));
        ExpectHolds(*store, "name", String("Mia"));
        EXPECT_TRUE(store->Save());
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("a-folder")));
    EXPECT_EQ(ReadBytes(folder.File("plain-file")), "not a folder");
    EXPECT_TRUE(folder.NamesStartingWith("a-folder.damaged").empty());
}

}  // namespace
}  // namespace engine
