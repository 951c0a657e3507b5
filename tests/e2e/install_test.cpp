// `cmake --install` into a fresh prefix puts the program and everything it needs under the
// standard folders, and the installed program, started from another folder, plays to the home.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Installs the build named by CORAL_BUILD_DIR through the shell, then drives the installed binary
// with JSON commands, reading one answer line for each line written. The lambdas build on run:
// scene and active ask about the program, and waitUntil alternates such questions with short
// waits. The data folder is new, so the path leads through the consent tip and the start scene
// before the aquarium. The child is gone before its run folder is reported on and removed.
TEST(Install, TheInstalledProgramRunsFromAnywhereAndPlaysToTheHome) {
    const fs::path dir = MakeRunFolder("coralcove-install");
    ASSERT_FALSE(dir.empty());
    const char* build = std::getenv("CORAL_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    const fs::path prefix = dir / "prefix";
    // The quotes keep paths with spaces whole in the shell, and both output streams land in
    // install.txt inside the run folder.
    const std::string install = std::string(CORAL_CMAKE_COMMAND) + " --install \"" + build +
                                "\" --prefix \"" + prefix.string() + "\" > \"" +
                                (dir / "install.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    for (const char* file :
         {"bin/coralcove", "share/coralcove/Resources/Language/UI_Language.json",
          "share/coralcove/StreamingAssets", "share/icons/hicolor/256x256/apps/coralcove.png",
          "share/applications/org.coralcove.CoralCove.desktop",
          "share/metainfo/org.coralcove.CoralCove.metainfo.xml"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;

    // Started from a folder that holds nothing of the game.
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path before = fs::current_path();
    // A child process inherits the working directory, so the test moves just for the start. It
    // moves back before the next assertion, since a failed one returns at once and would leave the
    // whole test process in this folder.
    fs::current_path(elsewhere);
    auto child = std::make_unique<ChildProcess>(
        (prefix / "bin/coralcove").string(),
        std::vector<std::string>{"--headless", "--virtual-clock", "--automation", "--data-dir",
                                 (dir / "data").string(), "--lang", "English", "--seed", "3"},
        (dir / "stderr.txt").string());
    fs::current_path(before);
    ASSERT_TRUE(child->Started());
    auto run = [&](const json& command) {
        EXPECT_TRUE(child->WriteLine(command.dump()));
        std::optional<std::string> answer = child->ReadLine();
        return answer ? json::parse(*answer, nullptr, false) : json();
    };
    auto scene = [&] { return run({{"cmd", "scene"}}).value("scene", ""); };
    // The object check comes first because value() throws on the null or discarded json that run
    // gives for an absent or unreadable answer.
    auto active = [&](const std::string& path) {
        json j = run({{"cmd", "find"}, {"path", path}});
        return j.is_object() && j.value("ok", false) && j.value("active", false);
    };
    // The limit counts virtual seconds: 5 allows at most 20 waits of 0.25. Running out is not
    // reported here, so what was waited for has to be checked afterwards.
    auto waitUntil = [&](auto done, double seconds) {
        for (double waited = 0; !done() && waited < seconds; waited += 0.25)
            run({{"cmd", "wait"}, {"seconds", 0.25}});
    };
    waitUntil([&] { return active("Canvas/launch/tipPage"); }, 5);
    run({{"cmd", "tap"}, {"path", "Canvas/launch/tipPage/yesBtn"}});
    waitUntil([&] { return scene() == "start" && active("Canvas/UI"); }, 10);
    ASSERT_EQ(scene(), "start");
    if (active("Canvas/UI/privacyPage")) run({{"cmd", "tap"}, {"path", "Canvas/UI/privacyPage/yesBtn"}});
    run({{"cmd", "tap"}, {"path", "Canvas/UI/PlayBtn"}});
    waitUntil([&] { return scene() == "main" && active("Game/BG/allfish"); }, 30);
    EXPECT_EQ(scene(), "main");
    run({{"cmd", "quit"}});
    EXPECT_EQ(child->Wait(), 0);
    child.reset();
    ReportAndRemove((dir / "stderr.txt").string(), dir.string(), ::testing::Test::HasFailure(), 60);
}

}  // namespace
}  // namespace e2e
