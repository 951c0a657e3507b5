// A process killed with SIGKILL runs no destructor and no exit handler: what it set must
// already be in the file. Each test forks a child that opens the store itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using namespace prefs_test;

// Waits for the child and tells whether SIGKILL ended it.
bool DiedOfSigkill(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(PrefsDurability, ValuesSetJustBeforeSigkillAreInTheStore) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        auto store = PrefsStore::Open(path);
        store->SetInt("GoldNum", 1);
        store->SetString("gone", "soon");
    }

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child never returns into the test framework: it dies here, store still open.
        auto store = PrefsStore::Open(path);
        store->SetInt("GoldNum", 1234);
        store->SetFloat("decorX3", -1.75f);
        store->SetString("EggTime1", "2024/05/06 07:08:09");
        store->DeleteKey("gone");
        raise(SIGKILL);
        _exit(1);
    }
    ASSERT_TRUE(DiedOfSigkill(child));
    // The child had no chance to checkpoint: its commits are only in the log.
    EXPECT_TRUE(std::filesystem::exists(path + "-wal"));

    LogCapture log;
    auto store = PrefsStore::Open(path);
    EXPECT_TRUE(log.Lines().empty());
    ExpectHolds(*store, "GoldNum", Int(1234));
    ExpectHolds(*store, "decorX3", Float(-1.75f));
    ExpectHolds(*store, "EggTime1", String("2024/05/06 07:08:09"));
    ExpectHolds(*store, "gone", Value{});
}

// Killed at an unknown moment among many writes, the child leaves a sound store holding a
// prefix of its writes: "copy" is written after "count", so it is "count" or one less.
TEST(PrefsDurability, KillDuringWritesLeavesASoundStoreWithAPrefixOfThem) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        auto store = PrefsStore::Open(path);
        for (int i = 1; i < 1000000; ++i) {
            store->SetInt("count", i);
            store->SetString("copy", std::to_string(i));
            if (i == 50) {
                const char byte = 1;
                if (write(ready[1], &byte, 1) != 1) _exit(1);
            }
        }
        _exit(1);  // only if the parent never killed it
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);  // the child is past its first 50 writes
    close(ready[0]);
    kill(child, SIGKILL);
    ASSERT_TRUE(DiedOfSigkill(child));

    LogCapture log;
    auto store = PrefsStore::Open(path);
    EXPECT_TRUE(log.Lines().empty());  // not damaged, not moved aside
    const int count = store->GetInt("count");
    const int copy = std::stoi(store->GetString("copy", "0"));
    EXPECT_GE(count, 50);
    EXPECT_TRUE(copy == count || copy == count - 1) << "count " << count << ", copy " << copy;
    EXPECT_TRUE(store->SetInt("count", 0));
}

}  // namespace
}  // namespace engine
