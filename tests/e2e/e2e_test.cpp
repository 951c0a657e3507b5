// The real program, headless, through its command line and its automation
// protocol.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "child_process.h"
#include "engine/render/texture.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class E2E : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeRunFolder("coralcove-e2e");
        ASSERT_FALSE(dir_.empty());
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath();
    }
    void TearDown() override {
        child_.reset();
        ReportAndRemove(Stderr(), dir_.string(), HasFailure(), 60);
    }
    std::string Stderr() const { return (dir_ / "stderr.txt").string(); }

    void Launch(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--virtual-clock", "--automation",
                                         "--data-dir", (dir_ / "data").string(),
                                         "--clock", "2026/12/23 10:00:00", "--seed", "3"};
        args.insert(args.end(), extra.begin(), extra.end());
        child_ = std::make_unique<ChildProcess>(args, Stderr());
        ASSERT_TRUE(child_->Started());
    }
    json Send(const std::string& line) {
        EXPECT_TRUE(child_->WriteLine(line)) << line;
        std::optional<std::string> answer = child_->ReadLine();
        EXPECT_TRUE(answer.has_value()) << "no answer to " << line;
        if (!answer) return json();
        json j = json::parse(*answer, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << "not JSON: " << *answer;
        return j;
    }
    json Ok(const std::string& line) {
        json j = Send(line);
        EXPECT_EQ(j.value("ok", false), true) << line << " -> " << j.dump();
        return j;
    }

    fs::path dir_;
    std::unique_ptr<ChildProcess> child_;
};

// The path of the first node of the tree that shows something (has a rect).
std::optional<std::string> FirstDrawnNode(const json& nodes, const std::string& prefix = "") {
    for (const json& n : nodes) {
        const std::string path = prefix + n["name"].get<std::string>();
        if (n.contains("rect") && n["active"] == true) return path;
        if (n.contains("children"))
            if (auto p = FirstDrawnNode(n["children"], path + "/")) return p;
    }
    return std::nullopt;
}

// The path of the first active node of that name.
std::optional<std::string> FindNamed(const json& nodes, const std::string& name,
                                     const std::string& prefix = "") {
    for (const json& n : nodes) {
        const std::string path = prefix + n["name"].get<std::string>();
        if (n["name"] == name && n["active"] == true) return path;
        if (n.contains("children"))
            if (auto p = FindNamed(n["children"], name, path + "/")) return p;
    }
    return std::nullopt;
}

TEST_F(E2E, EveryCommandOnce) {
    Launch();
    // The game's first logical scene, "start", once the player agreed on the
    // launch scene's consent page (the engine demo while the game's shell
    // is not in the program).
    std::string scene = Ok(R"({"cmd":"scene"})")["scene"];
    for (int i = 0; i < 30 && scene != "start" && scene != "EngineDemo"; ++i) {
        if (scene == "launch")
            if (auto yes = FindNamed(Ok(R"({"cmd":"tree"})")["tree"], "yesBtn"))
                Ok(R"({"cmd":"tap","path":")" + *yes + R"("})");
        Ok(R"({"cmd":"wait","seconds":1})");
        scene = Ok(R"({"cmd":"scene"})")["scene"];
    }
    EXPECT_TRUE(scene == "start" || scene == "EngineDemo")
        << "stuck in '" << scene << "' (is the runnable tree baked beside the program?)";

    const json tree = Ok(R"({"cmd":"tree"})")["tree"];
    ASSERT_FALSE(tree.empty());
    const std::optional<std::string> drawn = FirstDrawnNode(tree);
    ASSERT_TRUE(drawn.has_value()) << tree.dump();
    const json found = Ok(R"({"cmd":"find","path":")" + *drawn + R"("})");
    EXPECT_EQ(found["rect"].size(), 4u);
    Ok(R"({"cmd":"tree","path":")" + *drawn + R"(","depth":1})");

    Ok(R"({"cmd":"tap","path":")" + *drawn + R"("})");
    Ok(R"({"cmd":"tap","x":1,"y":1})");
    Ok(R"({"cmd":"drag","from":[100,100],"to":[300,400],"seconds":0.2})");
    for (const char* action : {"down", "move", "up"})
        Ok(std::string(R"({"cmd":"pointer","action":")") + action + R"(","x":2,"y":3})");

    EXPECT_TRUE(Ok(R"({"cmd":"prefs","key":"E2EKey"})")["value"].is_null());
    Ok(R"({"cmd":"setprefs","key":"E2EKey","int":42})");
    EXPECT_EQ(Ok(R"({"cmd":"prefs","key":"E2EKey"})")["value"], 42);

    const std::string before = Ok(R"({"cmd":"clock"})")["clock"];
    EXPECT_EQ(before.size(), 19u);
    EXPECT_EQ(Ok(R"({"cmd":"clock","set":"2026/12/24 08:00:00"})")["clock"], "2026/12/24 08:00:00");
    EXPECT_EQ(Ok(R"({"cmd":"clock","advance":60})")["clock"], "2026/12/24 08:01:00");

    Ok(R"({"cmd":"advert","mode":"fail"})");
    EXPECT_TRUE(Ok(R"({"cmd":"sounds"})")["sounds"].is_array());
    EXPECT_TRUE(Ok(R"({"cmd":"logs"})")["logs"].is_array());

    const std::string shot = (dir_ / "shot.png").string();
    Ok(R"({"cmd":"screenshot","file":")" + shot + R"("})");
    EXPECT_NE(engine::Texture::LoadFile(shot), nullptr);

    Ok(R"({"cmd":"quit"})");
    EXPECT_EQ(child_->Wait(), 0);
}

TEST_F(E2E, BadLinesGetAnErrorLineAndTheProgramGoesOn) {
    Launch({"--engine-demo"});
    for (const char* bad : {"this is not json", "{\"cmd\":", "42", "{\"cmd\":\"explode\"}",
                            "{\"cmd\":\"tap\",\"path\":\"No/Such/Node\"}"}) {
        const json a = Send(bad);
        EXPECT_EQ(a.value("ok", true), false) << bad;
        EXPECT_FALSE(a.value("error", "").empty()) << bad;
    }
    EXPECT_EQ(Ok(R"({"cmd":"scene"})")["scene"], "EngineDemo");
    // The end of its input ends the program.
    EXPECT_EQ(child_->Wait(), 0);
}

// The makeup studio from the home's button, its photo page, and home again; nothing on the
// way is missing a picture, a text or a sound.
TEST_F(E2E, TheMakeupStudioAndItsPhotoPageLeadBackHome) {
    Launch();
    Ok(R"({"cmd":"setprefs","key":"AgreeService","int":1})");
    Ok(R"({"cmd":"setprefs","key":"PrivacyConfirm","int":1})");
    Ok(R"({"cmd":"setprefs","key":"isShowFirstTip","int":1})");
    // Greeted today already: no daily page covers the home's buttons.
    Ok(R"({"cmd":"setprefs","key":"GetDailyReward1","int":1})");
    Ok(R"({"cmd":"setprefs","key":"BtntipTime","string":"2026/12/23"})");
    Ok(R"({"cmd":"setprefs","key":"DailyRewardPageTime","string":"2026/12/23"})");
    auto reach = [&](const std::string& scene) {
        for (int s = 0; s < 40; ++s) {
            if (Ok(R"({"cmd":"scene"})")["scene"] == scene && Send(R"({"cmd":"find","path":"Canvas/UI"})").value("ok", false)) {
                Ok(R"({"cmd":"wait","seconds":1.5})");
                return true;
            }
            Ok(R"({"cmd":"wait","seconds":0.5})");
        }
        return false;
    };
    ASSERT_TRUE(reach("start"));
    Ok(R"({"cmd":"tap","path":"Canvas/UI/PlayBtn"})");
    ASSERT_TRUE(reach("main"));
    Ok(R"({"cmd":"tap","path":"Canvas/UI/BtnContainer/makeBtn"})");
    ASSERT_TRUE(reach("makeup"));
    Ok(R"({"cmd":"tap","path":"Canvas/UI/PhotoBtn"})");
    ASSERT_TRUE(reach("photogame"));
    Ok(R"({"cmd":"tap","path":"Canvas/UI/quitBtn"})");
    ASSERT_TRUE(reach("main"));
    const json logs = Ok(R"({"cmd":"logs"})");  // kept: the loop reads into it
    for (const json& line : logs["logs"])
        if (line["level"] != "info") ADD_FAILURE() << line.dump();
}

TEST_F(E2E, PrefsSurviveARestart) {
    Launch({"--engine-demo"});
    Ok(R"({"cmd":"setprefs","key":"GoldNum","int":1234})");
    Ok(R"({"cmd":"quit"})");
    ASSERT_EQ(child_->Wait(), 0);
    Launch({"--engine-demo"});
    EXPECT_EQ(Ok(R"({"cmd":"prefs","key":"GoldNum"})")["value"], 1234);
}

TEST_F(E2E, RealClockAutomationAnswersWithoutWaitingForInput) {
    child_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"--headless", "--automation", "--engine-demo", "--data-dir",
                                 (dir_ / "data").string()},
        Stderr());
    EXPECT_EQ(Ok(R"({"cmd":"scene"})")["scene"], "EngineDemo");
    Ok(R"({"cmd":"wait","seconds":0.05})");
    Ok(R"({"cmd":"tap","x":100,"y":100})");
    EXPECT_EQ(child_->Wait(), 0);
}

TEST_F(E2E, ChangingScenesManyTimesKeepsMemoryFlat) {
    Launch({"--engine-demo"});
    auto change = [&](int times) {
        for (int i = 0; i < times; ++i) Ok(R"({"cmd":"load","scene":"EngineDemo"})");
    };
    change(20);  // caches and pools reach their size
    const long warm = child_->ResidentKb();
    change(100);
    const long after = child_->ResidentKb();
    std::printf("resident memory: %ld kB after 20 scene changes, %ld kB after 120\n", warm, after);
    ASSERT_GT(warm, 0);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory in quarantine, so resident memory
    // grows by design there; its leak check at the program's exit stands in.
    GTEST_SKIP() << "resident memory is not a measure under AddressSanitizer";
#endif
    // Each demo scene makes about 4 MB of textures: a leak of one scene in
    // a hundred shows; allocator noise does not.
    EXPECT_LT(after - warm, 4 * 1024);
}

// The same through the game's own scene changes: every change unloads the
// scene's bundles and templates and loads them again from the files.
TEST_F(E2E, ChangingLogicalScenesManyTimesKeepsMemoryFlat) {
    Launch();
    Ok(R"({"cmd":"wait","seconds":2})");
    auto change = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Ok(R"({"cmd":"load","scene":"start"})");
            int frames = 0;
            while (Ok(R"({"cmd":"scene"})").value("scene", "") != "start" && frames++ < 600)
                Ok(R"({"cmd":"wait","seconds":0.05})");
            ASSERT_LT(frames, 600) << "the change to start did not end";
        }
    };
    change(20);
    const long warm = child_->ResidentKb();
    change(100);
    const long after = child_->ResidentKb();
    std::printf("resident memory: %ld kB after 20 changes to start, %ld kB after 120\n", warm, after);
    ASSERT_GT(warm, 0);
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "resident memory is not a measure under AddressSanitizer";
#endif
    // A start page's bundles hold a few MB of pictures: losing one change's
    // worth in a hundred shows.
    EXPECT_LT(after - warm, 4 * 1024);
}

TEST_F(E2E, HelpAndBadOptions) {
    const RunResult help = RunToEnd({"--help"}, Stderr());
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--virtual-clock", "--clock", "--seed", "--data-dir",
                               "--lang", "--window", "--fullscreen", "--automation", "--frames",
                               "--screenshot", "--preview", "--engine-demo", "--help"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_EQ(RunToEnd({"--frames", "x"}, Stderr()).status, 2);
}

}  // namespace
}  // namespace e2e
