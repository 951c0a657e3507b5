// The process-wide store behind the static calls.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using namespace prefs_test;

// Checks that the static Prefs calls act on whichever store is installed at that moment. Each test
// starts with a ScopedPrefsStore, so its writes stay out of the store that was there before.
// Prefs::Current gives access to the installed store itself, while Prefs::Install swaps it and
// passes ownership of the old one to the caller.
TEST(Prefs, StaticCallsReachTheInstalledStore) {
    ScopedPrefsStore scope;
    EXPECT_TRUE(Prefs::SetInt("GoldNum", 300));
    EXPECT_TRUE(Prefs::SetFloat("decorY", 1.5f));
    EXPECT_TRUE(Prefs::SetString("EggTime1", "2024/01/02 03:04:05"));
    EXPECT_EQ(Prefs::GetInt("GoldNum"), 300);
    EXPECT_EQ(Prefs::GetFloat("decorY"), 1.5f);
    EXPECT_EQ(Prefs::GetString("EggTime1"), "2024/01/02 03:04:05");
    EXPECT_EQ(Prefs::GetInt("EggTime1", 4), 4);  // another kind: the default
    EXPECT_EQ(Prefs::Kind("decorY"), PrefsKind::Float);
    EXPECT_TRUE(Prefs::Save());

    // Deleting changes what the store holds and does not replace the store, so this reference
    // still serves for the last check.
    const PrefsStore& store = Prefs::Current();
    ExpectHolds(store, "GoldNum", Int(300));
    EXPECT_TRUE(Prefs::DeleteKey("GoldNum"));
    EXPECT_FALSE(Prefs::HasKey("GoldNum"));
    EXPECT_TRUE(Prefs::DeleteAll());
    EXPECT_FALSE(store.HasKey("decorY"));
}

// Scopes nest: each test sees a fresh store and leaves the previous one as it found it.
TEST(Prefs, ScopedStoresNestAndPutThePreviousStoreBack) {
    ScopedPrefsStore outer;
    Prefs::SetInt("level", 1);
    const PrefsStore* outerStore = &Prefs::Current();
    {
        ScopedPrefsStore inner;
        EXPECT_NE(&Prefs::Current(), outerStore);
        EXPECT_FALSE(Prefs::HasKey("level"));
        Prefs::SetInt("level", 2);
    }
    EXPECT_EQ(&Prefs::Current(), outerStore);
    EXPECT_EQ(Prefs::GetInt("level"), 1);
}

TEST(Prefs, InstallHandsBackThePreviousStore) {
    ScopedPrefsStore scope;
    auto mine = PrefsStore::OpenInMemory();
    // Taken before the move, because mine is null afterwards and only the address can identify the
    // store.
    PrefsStore* raw = mine.get();
    std::unique_ptr<PrefsStore> previous = Prefs::Install(std::move(mine));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(&Prefs::Current(), raw);
    // The returned owner is a temporary: my store is compared with raw, then destroyed as this
    // statement ends, with the scope's store installed again.
    EXPECT_EQ(Prefs::Install(std::move(previous)).get(), raw);
}

// Used with nothing installed: an in-memory store appears, with one warning, and works.
TEST(Prefs, UseWithoutAStoreInstallsAnInMemoryOneWithOneWarning) {
    ScopedPrefsStore scope;
    // Empties the slot; saved keeps the scope's store alive until it is reinstalled on the last
    // line.
    std::unique_ptr<PrefsStore> saved = Prefs::Install(nullptr);
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("GoldNum", 9), 9);
    EXPECT_TRUE(Prefs::SetInt("GoldNum", 10));
    EXPECT_EQ(Prefs::GetInt("GoldNum"), 10);
    // Three calls, one line: the first read creates the store and the later ones reuse it.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_FALSE(Prefs::Current().IsPersistent());
    Prefs::Install(std::move(saved));
}

}  // namespace
}  // namespace engine
