// The storage path, the gallery refresh, quitting and the placeholder
// classes of the desktop.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/host/android_names.h"
#include "engine/prefs/prefs.h"
#include "tests/engine/host/host_test_support.h"

namespace engine::test {
namespace {

// Reaches a class's single instance through its static field, as the game does. Callers set up a
// HostFixture first.
JavaObject Instance(const char* cls) {
    return JavaClass(cls).GetStatic<JavaObject>(host::kInstanceField);
}

// The pictures folder is static state; clearing it in a destructor works even when a failed ASSERT
// leaves the test early.
struct PicturesOverride {
    explicit PicturesOverride(std::string dir) { Paths::SetPictures(std::move(dir)); }
    ~PicturesOverride() { Paths::SetPictures({}); }
};

TEST(DesktopDevice, StoragePathIsThePicturesFolderMadeOnDemand) {
    HostFixture f;
    TempFolder temp;
    // Neither level exists yet, so the call has to create the parent folder too.
    const std::string pictures = temp.Path() + "/Pictures/Coral Cove";
    PicturesOverride use(pictures);
    JavaObject internal = Instance(host::kInternalInterfaceClass);
    ASSERT_FALSE(internal.IsNull());
    EXPECT_EQ(internal.Call<std::string>(host::kGetSdCardPath), pictures);
    EXPECT_TRUE(std::filesystem::is_directory(pictures));
    EXPECT_EQ(internal.Call<std::string>(host::kGetSdCardPath), Paths::Pictures());
}

TEST(DesktopDevice, GalleryRefreshOnlyLogsThePath) {
    HostFixture f;
    LogCapture log;
    Instance(host::kInternalInterfaceClass).Call(host::kRefreshDcim, "/tmp/x/20240101120000.png");
    EXPECT_EQ(log.Count("refreshDCIM: /tmp/x/20240101120000.png"), 1);
    // Exactly one line in total, so a warning next to the expected message would fail the test.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(DesktopDevice, QuitSavesThePreferencesBeforeQuitting) {
    TempFolder temp;
    const std::string file = temp.Path() + "/prefs.db";
    // Installed before the fixture is built, so the store is still there when the engine is torn
    // down.
    ScopedPrefsStore store(PrefsStore::Open(file));
    Prefs::SetInt("GoldNum", 321);

    // What a power cut would leave: the database file without its log.
    auto durable = [&] {
        const std::string copy = temp.Path() + "/copy.db";
        // copy_file fails when the target exists, and this runs twice.
        std::filesystem::remove(copy);
        std::filesystem::copy_file(file, copy);
        Log::SetEchoToStderr(false);
        LogCapture quiet;  // a copy without its tables is moved aside: expected
        // A missing key reads as -1, which marks a value that has not reached the main file.
        const int gold = PrefsStore::Open(copy)->GetInt("GoldNum", -1);
        Log::SetEchoToStderr(true);
        return gold;
    };
    // Makes the final check meaningful: were the value in the main file already, quitting would
    // prove nothing.
    ASSERT_EQ(durable(), -1);  // committed to the log only, so far

    HostFixture f;
    JavaObject activity = Bridge::Of(f.engine).CurrentActivity();
    ASSERT_FALSE(activity.IsNull());
    EXPECT_FALSE(f.engine.QuitRequested());
    activity.Call(host::kQuitGame);
    EXPECT_TRUE(f.engine.QuitRequested());
    // No frame has run since the call, so the save must happen inside it.
    EXPECT_EQ(durable(), 321);
}

TEST(DesktopDevice, UnusedManagersExistButDoNothing) {
    for (const char* cls : {host::kAdHelperClass, host::kAnalyticsClass, host::kMoreGamesClass}) {
        SCOPED_TRACE(cls);
        HostFixture f;
        LogCapture log;
        JavaObject object = Instance(cls);
        ASSERT_FALSE(object.IsNull());
        EXPECT_EQ(object.ClassName(), cls);
        object.Call("showBanner");
        object.Call("showBanner");
        // Two calls but one log entry: a missing method is reported the first time and then
        // ignored.
        EXPECT_EQ(log.Count("no method 'showBanner'"), 1);
    }
}

}  // namespace
}  // namespace engine::test
