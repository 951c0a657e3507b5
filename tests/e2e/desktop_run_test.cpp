// The real program as a desktop program: Escape on the start page and its settings page, a
// second copy on the same data folder, and a data folder the program may not write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Drives the real program over a line protocol: each request writes one JSON line and reads one
// line back, so answers stay paired with their commands. Every launch within a test shares one
// data folder, which lets a later run show what an earlier one stored, and the clock, language and
// seed are fixed. A launch must come before any request, and quitting drops the child, so another
// launch is needed after it. The helpers layer on one another: raw request, request that must
// succeed, then taps, waits and stored values.
class DesktopRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeRunFolder("coralcove-desktop");
        ASSERT_FALSE(dir_.empty());
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath();
        data_ = (dir_ / "data").string();
    }
    void TearDown() override {
        // Ends the program before its log is read and its folder removed, since it may still be
        // writing to both.
        child_.reset();
        // Gives back the owner's write bit that a read-only launch may have taken, without which
        // an ordinary user could not delete what is inside.
        fs::permissions(data_, fs::perms::owner_all, fs::perm_options::add);
        ReportAndRemove(StderrOf("run"), dir_.string(), HasFailure(), 80);
    }
    std::string StderrOf(const std::string& name) { return (dir_ / (name + ".txt")).string(); }
    std::vector<std::string> Args() const {
        return {"--headless", "--virtual-clock", "--automation", "--data-dir", data_,
                "--clock", "2025/06/01 10:00:00", "--lang", "English", "--seed", "5"};
    }
    void Launch() {
        // The old child must be gone first: the assignment below builds the new one before it
        // destroys the old, and a second copy on the same data folder is refused.
        child_.reset();
        child_ = std::make_unique<ChildProcess>(Args(), StderrOf("run"));
        ASSERT_TRUE(child_->Started());
    }
    // The program in a mount namespace of its own where the data folder is mounted read-only,
    // so that it cannot write there even as root (who may write any folder whatever its mode).
    void LaunchOnReadOnlyFolder() {
        // The data folder must already exist, so a normal run has to come first; neither the mode
        // change nor the mount creates it.
        child_.reset();
        if (geteuid() != 0) {
            fs::permissions(data_, fs::perms::owner_write | fs::perms::group_write |
                                       fs::perms::others_write,
                            fs::perm_options::remove);
            child_ = std::make_unique<ChildProcess>(Args(), StderrOf("run"));
        } else {
            // After -c and its script, "sh" becomes $0 and the data folder $1. The shift drops the
            // folder, leaving the program's path and its options as "$@". The exec puts the
            // program in the shell's place, so the pipes and the exit status are the program's
            // own.
            std::vector<std::string> args = {
                "-m", "sh", "-c", "mount --bind -o ro \"$1\" \"$1\" && shift && exec \"$@\"",
                "sh", data_, ProgramPath()};
            for (const std::string& a : Args()) args.push_back(a);
            child_ = std::make_unique<ChildProcess>("/usr/bin/unshare", args, StderrOf("run"));
        }
        ASSERT_TRUE(child_->Started());
    }
    json Run(const std::string& line) {
        EXPECT_TRUE(child_->WriteLine(line)) << line;
        std::optional<std::string> answer = child_->ReadLine();
        // Parsing does not throw: no answer gives a null value and a line that is not JSON a
        // discarded one, so callers test for an object first.
        return answer ? json::parse(*answer, nullptr, false) : json();
    }
    json Ok(const std::string& line) {
        json j = Run(line);
        EXPECT_EQ(j.is_object() && j.value("ok", false), true) << line << " -> " << j.dump();
        return j;
    }
    // Asks without demanding success, because a node that is not there is an ordinary "no" here
    // and must not fail the test.
    bool Active(const std::string& path) {
        json j = Run(json{{"cmd", "find"}, {"path", path}}.dump());
        return j.is_object() && j.value("ok", false) && j.value("active", false);
    }
    std::string Scene() { return Run(R"({"cmd":"scene"})").value("scene", ""); }
    void Wait(double seconds) { Ok(json{{"cmd", "wait"}, {"seconds", seconds}}.dump()); }
    void Tap(const std::string& path) { Ok(json{{"cmd", "tap"}, {"path", path}}.dump()); }
    void Key(const std::string& key) { Ok(json{{"cmd", "key"}, {"key", key}}.dump()); }
    json Pref(const std::string& key) { return Ok(json{{"cmd", "prefs"}, {"key", key}}.dump())["value"]; }
    std::string Logs() { return Ok(R"({"cmd":"logs"})")["logs"].dump(); }
    void Quit() {
        Ok(R"({"cmd":"quit"})");
        EXPECT_EQ(child_->Wait(), 0);
        child_.reset();
    }
    // Through the consent page to the start page.
    void ToTheStartPage() {
        // Polls for at most 20 x 0.1 = 2 seconds. If the page never comes, the loop ends quietly
        // and the tap after it reports the failure.
        for (int i = 0; i < 20 && !Active("Canvas/launch/tipPage"); ++i) Wait(0.1);
        Tap("Canvas/launch/tipPage/yesBtn");
        for (int i = 0; i < 60 && !(Scene() == "start" && Active("Canvas/UI")); ++i) Wait(0.1);
        ASSERT_EQ(Scene(), "start");
    }

    fs::path dir_;
    std::string data_;
    std::unique_ptr<ChildProcess> child_;
};

TEST_F(DesktopRun, EscapeClosesTheSettingsPageAndDoesNothingOnTheStartPage) {
    Launch();
    ToTheStartPage();
    if (Active("Canvas/UI/privacyPage")) Tap("Canvas/UI/privacyPage/yesBtn");
    Key("Escape");
    Wait(0.5);
    EXPECT_EQ(Scene(), "start");
    EXPECT_TRUE(Active("Canvas/UI")) << "the start page stays, asking nothing";
    EXPECT_FALSE(Active("Canvas/launch/tipPage"));
    Tap("Canvas/UI/SettingBtn");
    Wait(0.5);
    ASSERT_TRUE(Active("Canvas/UI/GameSetting/setting/setting"));
    Key("Escape");
    Wait(0.5);
    EXPECT_FALSE(Active("Canvas/UI/GameSetting/setting/setting")) << "as its close button does";
    EXPECT_EQ(Scene(), "start");
    Quit();
}

TEST_F(DesktopRun, ASecondCopyOnTheSameDataFolderIsRefusedAndRaisesTheFirst) {
    Launch();
    // An answer shows that the first copy is up before the second one starts, so it is the second
    // that gets refused.
    ASSERT_FALSE(Scene().empty());
    const RunResult second =
        RunToEnd({"--headless", "--frames", "5", "--data-dir", data_}, StderrOf("second"));
    EXPECT_NE(second.status, 0);
    std::ifstream err(StderrOf("second"));
    std::stringstream text;
    text << err.rdbuf();
    EXPECT_NE(text.str().find("already running on the data folder"), std::string::npos)
        << text.str();
    // Lets the first copy run on a little before its log is asked for.
    Wait(0.1);
    EXPECT_NE(Logs().find("window raised"), std::string::npos);
    Quit();
    // Once the first has quit, the folder is free again.
    EXPECT_EQ(RunToEnd({"--headless", "--frames", "5", "--data-dir", data_}, StderrOf("third"))
                  .status,
              0);
}

TEST_F(DesktopRun, AReadOnlyDataFolderKeepsTheSaveReadableAndSaysProgressIsNotKept) {
    Launch();
    ASSERT_FALSE(Scene().empty());
    Ok(R"({"cmd":"setprefs","key":"GoldNum","int":1234})");
    // Ends the run so that 1234 is stored and the folder is free for the next launch.
    Quit();

    LaunchOnReadOnlyFolder();
    const std::string scene = Scene();
    if (scene.empty() && geteuid() == 0) GTEST_SKIP() << "no mount namespace for a read-only folder";
    EXPECT_EQ(Pref("GoldNum"), 1234) << "the save is read";
    ToTheStartPage();
    EXPECT_TRUE(Active("Canvas/UI/keptNotice")) << "the start page says progress is not kept";
    const std::string logs = Logs();
    EXPECT_NE(logs.find("progress cannot be kept"), std::string::npos) << logs;
    Ok(R"({"cmd":"setprefs","key":"GoldNum","int":5})");
    EXPECT_EQ(Pref("GoldNum"), 5) << "play goes on";
    Wait(1);
    Quit();

    Launch();
    EXPECT_EQ(Pref("GoldNum"), 1234) << "nothing of the read-only run was kept";
    // The consent page is expected again: the only agreement so far was given in the read-only run
    // and was lost with it.
    ToTheStartPage();
    EXPECT_FALSE(Active("Canvas/UI/keptNotice")) << "a folder that can be written shows no notice";
    Quit();
}

}  // namespace
}  // namespace e2e
