// The three mini-games through the real program and the automation protocol, each from the
// aquarium to its reward and back: the capsule machine from the hub's capsule button (the first
// capsule ever, an item that the claim unlocks), the find game from the mini-game chooser
// (boards found by their pictures, the time running out, the reward claimed) and the fishing
// game from the chooser (casts until the third wanted fish, the five finish coins), with every
// sprite, text and sound found on the way; the chooser's jump game, which has no scene yet, says
// so and stays in the aquarium.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class MiniGames : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeRunFolder("coralcove-minigames");
        ASSERT_FALSE(dir_.empty());
        child_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"--headless", "--virtual-clock", "--automation", "--data-dir",
                                     (dir_ / "data").string(), "--clock", "2025/06/01 10:00:00", "--lang",
                                     "English", "--seed", "5"},
            (dir_ / "stderr.txt").string());
        ASSERT_TRUE(child_->Started());
    }
    void TearDown() override {
        child_.reset();
        ReportAndRemove((dir_ / "stderr.txt").string(), dir_.string(), HasFailure(), 80);
    }

    // One command and its answer (an empty object when it failed).
    json Ask(const json& cmd) {
        EXPECT_TRUE(child_->WriteLine(cmd.dump()));
        const std::optional<std::string> answer = child_->ReadLine();
        const json j = answer ? json::parse(*answer, nullptr, false) : json();
        return j.is_object() && j.value("ok", false) ? j : json::object();
    }
    void Wait(double seconds) { Ask({{"cmd", "wait"}, {"seconds", seconds}}); }
    void Tap(const std::string& path) { EXPECT_FALSE(Ask({{"cmd", "tap"}, {"path", path}}).empty()) << path; }
    json Find(const std::string& path) { return Ask({{"cmd", "find"}, {"path", path}}); }
    bool Active(const std::string& path) {
        const json node = Find(path);
        return node.is_object() && node.value("active", false);
    }
    std::string Scene() { return Ask({{"cmd", "scene"}}).value("scene", ""); }
    // The balance as the scene's gold counter shows it (it changes with the balance at once).
    int Gold() {
        const std::string text = Find("Canvas/UI/Common/gold/txt").value("text", "");
        return text.empty() ? -1 : std::stoi(text);
    }
    // Waits in steps of a tenth of a second until the logical scene is `name`.
    bool WaitForScene(const std::string& name, double seconds = 15) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (Scene() == name) return true;
            Wait(0.1);
        }
        return false;
    }
    void GoHomeFromStart() {
        for (const char* key : {"AgreeService", "PrivacyConfirm", "isShowFirstTip"})
            Ask({{"cmd", "setprefs"}, {"key", key}, {"int", 1}});
        for (const std::string& line : GreetedTodayLines("2025/06/01")) Ask(json::parse(line));
        Wait(4);
        Tap("Canvas/UI/PlayBtn");
        ASSERT_TRUE(WaitForScene("main"));
        Wait(4);  // past the interstitial of the way in
    }
    // The hub's game button, then the chooser's button of the game.
    void FromChooser(const std::string& button, const std::string& scene) {
        Tap("Canvas/UI/BtnContainer/gameBtn");
        Wait(0.5);
        ASSERT_TRUE(Active("Canvas/UI/gamePage"));
        Tap("Canvas/UI/gamePage/" + button);
        ASSERT_TRUE(WaitForScene(scene));
    }
    // Warning and error lines that tell of something missing.
    std::vector<std::string> MissingLines() {
        std::vector<std::string> out;
        for (const json& line : Ask({{"cmd", "logs"}}).value("logs", json::array())) {
            const std::string level = line.value("level", "");
            const std::string text = line.value("text", "");
            if (level == "info") continue;
            for (const char* word : {"no child", "missing", "not found", "no template", "does not exist", "未找到"})
                if (text.find(word) != std::string::npos) out.push_back(text);
        }
        return out;
    }

    fs::path dir_;
    std::unique_ptr<ChildProcess> child_;
};

TEST_F(MiniGames, EachGameFromTheAquariumToItsRewardAndBack) {
    ASSERT_NO_FATAL_FAILURE(GoHomeFromStart());
    const int start = Gold();
    ASSERT_GE(start, 30);

    // The capsule machine: one twist, the first capsule ever holds an item.
    Tap("Canvas/UI/BtnContainer/eggBtn");
    ASSERT_TRUE(WaitForScene("egg"));
    Wait(1);
    Tap("Canvas/UI/oneBtn");
    EXPECT_EQ(Gold(), start - 30);
    Wait(5.5);
    ASSERT_TRUE(Active("Canvas/UI/getPage/bg"));
    Tap("Canvas/UI/getPage/bg");
    Wait(1);
    ASSERT_TRUE(Active("Canvas/UI/getPage/other"));
    const std::string item = Find("Canvas/UI/getPage/other/main").value("sprite", "");
    EXPECT_EQ(item.rfind("ui_", 0), 0u) << item;
    Tap("Canvas/UI/getPage/other/getBtn");
    EXPECT_EQ(Ask({{"cmd", "prefs"}, {"key", "isFirstDollGame"}}).value("value", json()), 1);
    EXPECT_TRUE(Active("Canvas/UI/oneBtn"));
    Tap("Canvas/UI/quitBtn");
    ASSERT_TRUE(WaitForScene("main"));
    Wait(4);

    // The find game: two boards found by their pictures, then the time runs out.
    int gold = Gold();
    ASSERT_NO_FATAL_FAILURE(FromChooser("game2Btn", "findgame"));
    EXPECT_EQ(Ask({{"cmd", "prefs"}, {"key", "Game2Times"}}).value("value", json()), 1);
    Wait(2.5);
    for (int board = 0; board < 2; ++board) {
        const std::string target = Find("Canvas/UI/main").value("sprite", "");
        ASSERT_FALSE(target.empty());
        int copies = 0;
        for (int cell = 1; cell <= 30; ++cell) {
            const std::string path = "Canvas/UI/Rect/" + std::to_string(cell);
            if (Find(path).value("sprite", "") == target) {
                Tap(path);
                ++copies;
            }
        }
        EXPECT_GE(copies, 1);
        EXPECT_LE(copies, 3);
        Wait(4);  // the last flight, the clear and the next deal
    }
    for (int i = 0; i < 40 && !Active("Canvas/UI/GetPage"); ++i) Wait(1);
    ASSERT_TRUE(Active("Canvas/UI/GetPage"));
    EXPECT_EQ(Find("Canvas/UI/GetPage/goldtxt").value("text", ""), "x10");
    Tap("Canvas/UI/GetPage/getBtn");
    EXPECT_EQ(Gold(), gold + 10);
    ASSERT_TRUE(WaitForScene("main"));
    Wait(4);

    // The fishing game: casts until the third wanted fish, then the five coins.
    gold = Gold();
    ASSERT_NO_FATAL_FAILURE(FromChooser("game1Btn", "fishing"));
    Wait(3);
    bool finished = false;
    for (int cast = 0; cast < 150 && !finished; ++cast) {
        Ask({{"cmd", "tap"}, {"x", 120}, {"y", 980}});
        Wait(2.8);
        finished = Active("Canvas/UI/finishPage");
    }
    ASSERT_TRUE(finished) << "three wanted fish caught";
    const int beforeCoins = Gold();
    EXPECT_TRUE(beforeCoins == gold || beforeCoins == gold + 3) << "the pearl pays 3, once";
    for (int coin = 1; coin <= 4; ++coin) Tap("Canvas/UI/finishPage/coins/" + std::to_string(coin));
    EXPECT_EQ(Gold(), beforeCoins + 4);
    EXPECT_EQ(Scene(), "fishing");
    Tap("Canvas/UI/finishPage/coins/5");
    ASSERT_TRUE(WaitForScene("main"));
    Wait(4);
    EXPECT_EQ(Gold(), beforeCoins + 5);

    EXPECT_EQ(MissingLines(), std::vector<std::string>{});  // (reads the lines up to here)

    // The jump game has no scene yet: one line, no play spent, still in the aquarium.
    Tap("Canvas/UI/BtnContainer/gameBtn");
    Wait(0.5);
    Tap("Canvas/UI/gamePage/game3Btn");
    Wait(1);
    EXPECT_EQ(Scene(), "main");
    EXPECT_TRUE(Active("Canvas/UI/gamePage"));
    EXPECT_EQ(Ask({{"cmd", "prefs"}, {"key", "Game3Times"}}).value("value", json()), 2);
    int said = 0;
    for (const json& line : Ask({{"cmd", "logs"}}).value("logs", json::array()))
        said += line.value("text", "") == "ChoosegamePage: the scene 'jumpgame' is not in the game yet";
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace e2e
