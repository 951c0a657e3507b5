// Values of every kind, keys of every shape, deletion, and what reaches the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using namespace prefs_test;

struct KindCase {
    const char* name;
    Value value;
};

// Values at the edges of each kind, and strings that look like other kinds.
std::vector<KindCase> KindCases() {
    return {
        {"int", Int(42)},
        {"int zero", Int(0)},
        {"int min", Int(std::numeric_limits<int>::min())},
        {"int max", Int(std::numeric_limits<int>::max())},
        {"float", Float(3.25f)},
        {"float negative zero", Float(-0.0f)},
        {"float max", Float(std::numeric_limits<float>::max())},
        {"float denormal", Float(std::numeric_limits<float>::denorm_min())},
        {"float with no short decimal", Float(0.1f)},
        {"float infinity", Float(-std::numeric_limits<float>::infinity())},
        {"float nan", Float(std::numeric_limits<float>::quiet_NaN())},
        {"string", String("hello")},
        {"string empty", String("")},
        {"string that reads as a number", String("42")},
        {"string unicode", String("金币 🐠 Ölfisch")},
        {"string with nul and quotes", String(std::string("a\0'b\"", 5))},
        {"string long", String(std::string(200000, 'x'))},
        {"string base64 array", String("AwIB|abc")},
    };
}

const std::vector<Value>& PriorValues() {
    static const std::vector<Value> prior = {Value{}, Int(9), Float(9.5f), String("nine")};
    return prior;
}

// Each value round-trips in its own kind, reads as the default in the others, and replaces
// whatever the key held before, whatever its kind.
TEST(PrefsStore, EveryKindRoundTripsAndReplacesTheKeysPreviousKind) {
    for (const KindCase& c : KindCases()) {
        for (const Value& prior : PriorValues()) {
            SCOPED_TRACE(std::string(c.name) + ", key held kind " +
                         std::to_string(static_cast<int>(prior.kind)));
            auto store = PrefsStore::OpenInMemory();
            Set(*store, "key", prior);
            ASSERT_TRUE(Set(*store, "key", c.value));
            ExpectHolds(*store, "key", c.value);
            ExpectHolds(*store, "other", Value{});
        }
    }
}

// Defaults are the game's: 0, 0 and the empty string.
TEST(PrefsStore, AbsentKeysReadAsTheStandardDefaults) {
    auto store = PrefsStore::OpenInMemory();
    store->SetString("name", "x");
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetInt("name"), 0);
}

// Keys are exact byte strings: quotes and SQL are data, case and trailing bytes matter.
TEST(PrefsStore, KeysOfAnyShapeAreDistinctAndExact) {
    const std::vector<std::string> keys = {
        "GoldNum",
        "goldnum",
        "it's",
        "say \"hi\"",
        "'); DROP TABLE prefs; --",
        "?1",
        "%_*",
        "金币",
        "🐠fish3",
        "",
        " ",
        std::string("a\0b", 3),
        std::string(10000, 'k'),
    };
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        auto store = PrefsStore::Open(path);
        for (size_t i = 0; i < keys.size(); ++i)
            ASSERT_TRUE(store->SetInt(keys[i], static_cast<int>(i) + 100)) << i;
    }
    auto store = PrefsStore::Open(path);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE("key #" + std::to_string(i));
        ExpectHolds(*store, keys[i], Int(static_cast<int>(i) + 100));
    }
    EXPECT_FALSE(store->HasKey("a"));  // only "a\0b" was set
    EXPECT_FALSE(store->HasKey("Goldnum"));

    ASSERT_TRUE(store->DeleteKey("it's"));
    EXPECT_FALSE(store->HasKey("it's"));
    EXPECT_TRUE(store->HasKey("say \"hi\""));
    EXPECT_TRUE(store->HasKey("'); DROP TABLE prefs; --"));
}

TEST(PrefsStore, DeleteKeyAndDeleteAll) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        auto store = PrefsStore::Open(path);
        store->SetInt("a", 1);
        store->SetFloat("b", 2.0f);
        store->SetString("c", "3");

        EXPECT_TRUE(store->DeleteKey("b"));  // of any kind
        EXPECT_TRUE(store->DeleteKey("never set"));
        ExpectHolds(*store, "a", Int(1));
        ExpectHolds(*store, "b", Value{});
        ExpectHolds(*store, "c", String("3"));
    }
    {
        auto store = PrefsStore::Open(path);  // the deletion reached the file
        ExpectHolds(*store, "b", Value{});
        ExpectHolds(*store, "a", Int(1));
        EXPECT_TRUE(store->DeleteAll());
        ExpectHolds(*store, "a", Value{});
        ExpectHolds(*store, "c", Value{});
        EXPECT_TRUE(store->SetInt("after", 5));  // still usable
    }
    auto store = PrefsStore::Open(path);
    ExpectHolds(*store, "a", Value{});
    ExpectHolds(*store, "after", Int(5));
}

TEST(PrefsStore, EveryKindSurvivesReopening) {
    TempFolder folder;
    const std::string path = folder.File("nested/folders/prefs.db");  // made on open
    const std::vector<KindCase> cases = KindCases();
    {
        auto store = PrefsStore::Open(path);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Path(), path);
        for (const KindCase& c : cases) {
            Set(*store, c.name, String("replaced"));
            ASSERT_TRUE(Set(*store, c.name, c.value)) << c.name;
        }
    }
    LogCapture log;
    auto store = PrefsStore::Open(path);
    EXPECT_TRUE(log.Lines().empty());
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectHolds(*store, c.name, c.value);
    }
}

// What is set is in the file at once: another connection reads it while the store is still
// open and nothing was saved. The file is one table in the WAL journal.
TEST(PrefsStore, EverySetIsCommittedToTheFileAtOnce) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    auto store = PrefsStore::Open(path);
    ASSERT_TRUE(store->SetString("it's", "there"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto scalar = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string out = "<none>";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(scalar("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(scalar("SELECT group_concat(name) FROM sqlite_master"), "prefs");
    EXPECT_EQ(scalar("SELECT value FROM prefs WHERE key = 'it''s'"), "there");

    ASSERT_TRUE(store->SetInt("it's", 7));  // a later set replaces it in the file too
    EXPECT_EQ(scalar("SELECT value FROM prefs WHERE key = 'it''s'"), "7");
    sqlite3_close(db);
}

// After Save the main file alone holds everything: the log has been copied into it.
TEST(PrefsStore, SaveCheckpointsTheLogIntoTheFile) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    auto store = PrefsStore::Open(path);
    for (int i = 0; i < 50; ++i) store->SetInt("fish" + std::to_string(i), i);
    ASSERT_TRUE(store->Save());
    ASSERT_TRUE(store->Save());  // again, with nothing new: harmless

    const std::string copy = folder.File("copy.db");
    WriteBytes(copy, ReadBytes(path));  // without its -wal
    auto copied = PrefsStore::Open(copy);
    ExpectHolds(*copied, "fish49", Int(49));
    ExpectHolds(*copied, "fish0", Int(0));
}

// A relative path names a file beside the working folder, even one that reads like a URI.
TEST(PrefsStore, RelativePathsAreFileNamesNotUris) {
    TempFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    {
        auto store = PrefsStore::Open("file:odd?mode=memory.db");
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Path(), folder.File("file:odd?mode=memory.db"));
        store->SetInt("k", 1);
    }
    std::filesystem::current_path(before);
    ExpectHolds(*PrefsStore::Open(folder.File("file:odd?mode=memory.db")), "k", Int(1));
}

TEST(PrefsStore, InMemoryStoresAreSeparateAndKeepNothing) {
    for (const char* path : {"", ":memory:"}) {
        SCOPED_TRACE(std::string("path \"") + path + "\"");
        auto a = PrefsStore::Open(path);
        auto b = PrefsStore::Open(path);
        EXPECT_FALSE(a->IsPersistent());
        EXPECT_TRUE(a->Path().empty());
        a->SetInt("k", 1);
        ExpectHolds(*a, "k", Int(1));
        ExpectHolds(*b, "k", Value{});
        EXPECT_TRUE(a->Save());
        EXPECT_EQ(PrefsStore::Open(path)->GetInt("k", kIntDefault), kIntDefault);
    }
}

// A write the database refuses (here a trigger added behind the store's back) reports false,
// keeps the previous value, and logs one line per run of failures.
TEST(PrefsStore, RefusedWritesReturnFalseWithOneLinePerOutage) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    auto store = PrefsStore::Open(path);
    ASSERT_TRUE(store->SetInt("GoldNum", 10));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    auto exec = [db](const char* sql) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");

    LogCapture log;
    EXPECT_FALSE(store->SetInt("GoldNum", 20));
    EXPECT_FALSE(store->SetString("GoldNum", "x"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("GoldNum"), 1);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    ExpectHolds(*store, "GoldNum", Int(10));

    exec("DROP TRIGGER refuse");
    EXPECT_TRUE(store->SetInt("GoldNum", 30));
    ExpectHolds(*store, "GoldNum", Int(30));
    exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(store->SetInt("GoldNum", 40));
    EXPECT_EQ(log.Lines().size(), 2u);  // a new outage, a new line
    sqlite3_close(db);
}

}  // namespace
}  // namespace engine
