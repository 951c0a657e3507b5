// The hub's shop, decor and nursery buttons through the real program and its automation
// protocol: each opens its page over the aquarium and the page's close button brings the home
// back, with no missing picture, text or sound told in the log.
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

class HubPages : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeRunFolder("coralcove-hubpages");
        ASSERT_FALSE(dir_.empty());
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath();
        child_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"--headless", "--virtual-clock", "--automation", "--data-dir",
                                     (dir_ / "data").string(), "--clock", "2025/06/01 10:00:00",
                                     "--lang", "English", "--seed", "7"},
            (dir_ / "stderr.txt").string());
        ASSERT_TRUE(child_->Started());
    }
    void TearDown() override {
        child_.reset();
        ReportAndRemove((dir_ / "stderr.txt").string(), dir_.string(), HasFailure(), 60);
    }
    json Ok(const json& line) {
        EXPECT_TRUE(child_->WriteLine(line.dump())) << line;
        std::optional<std::string> answer = child_->ReadLine();
        json j = answer ? json::parse(*answer, nullptr, false) : json();
        EXPECT_EQ(j.is_object() && j.value("ok", false), true)
            << line << " -> " << (answer ? *answer : "");
        return j;
    }
    bool Active(const std::string& path) {
        EXPECT_TRUE(child_->WriteLine(json{{"cmd", "find"}, {"path", path}}.dump()));
        std::optional<std::string> answer = child_->ReadLine();
        json j = answer ? json::parse(*answer, nullptr, false) : json();
        return j.is_object() && j.value("ok", false) && j.value("active", false);
    }
    void Wait(double seconds) { Ok({{"cmd", "wait"}, {"seconds", seconds}}); }
    // Waits out an advert the desktop shows (the shops open behind an interstitial).
    void WaitForAdverts() {
        for (int i = 0; i < 100 && Active("[DesktopAdvert]"); ++i) Wait(0.1);
    }

    fs::path dir_;
    std::unique_ptr<ChildProcess> child_;
};

TEST_F(HubPages, ShopDecorAndNurseryButtonsOpenTheirPagesAndCloseBackToTheHome) {
    // A returning player who agreed to the terms: straight to the start page, then the home.
    for (const char* key : {"AgreeService", "PrivacyConfirm", "isShowFirstTip"})
        Ok({{"cmd", "setprefs"}, {"key", key}, {"int", 1}});
    for (const std::string& line : GreetedTodayLines("2025/06/01")) Ok(json::parse(line));
    for (int i = 0; i < 100 && !Active("Canvas/UI/PlayBtn"); ++i) Wait(0.1);
    Ok({{"cmd", "tap"}, {"path", "Canvas/UI/PlayBtn"}});
    for (int i = 0; i < 200 && Ok({{"cmd", "scene"}}).value("scene", "") != "main"; ++i) Wait(0.1);
    WaitForAdverts();
    ASSERT_TRUE(Active("Canvas/UI/BtnContainer"));

    struct Row {
        const char* button;
        const char* page;
        const char* close;
    };
    const Row rows[] = {
        {"shopBtn", "shop", "shop/closeBtn"},
        {"decorBtn", "decorshop", "decorshop/closeBtn"},
        {"babyBtn", "childPage", "childPage/quitBtn"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        Ok({{"cmd", "tap"}, {"path", std::string("Canvas/UI/BtnContainer/") + row.button}});
        WaitForAdverts();
        Wait(0.5);
        EXPECT_TRUE(Active(std::string("Canvas/UI/") + row.page));
        Ok({{"cmd", "tap"}, {"path", std::string("Canvas/UI/") + row.close}});
        Wait(0.5);
        EXPECT_FALSE(Active(std::string("Canvas/UI/") + row.page));
        EXPECT_TRUE(Active("Canvas/UI/BtnContainer")) << "back to the home";
        EXPECT_TRUE(Active("Canvas/UI/Common/gold/pos"));
    }

    int missing = 0;
    const json logs = Ok({{"cmd", "logs"}});  // kept: the loop reads into it
    for (const json& line : logs["logs"]) {
        const std::string text = line.value("text", "");
        // The words of the game's lines for a missing sprite, template, child, text, font, glyph
        // or sound.
        for (const char* word :
             {"missing", "no text", "未找到", "找不到", "no font", "has no glyph", "no child",
              "is not found", "does not exist", "Resources: no ", "no template", "not loaded"})
            if (text.find(word) != std::string::npos) {
                ADD_FAILURE() << text;
                ++missing;
                break;
            }
    }
    EXPECT_EQ(missing, 0);
    Ok({{"cmd", "quit"}});
}

}  // namespace
}  // namespace e2e
