// A new player's first launch through the real program, headless, driven by the automation
// protocol: the consent page (refused, then agreed), the start page's privacy page, the
// settings page's language chooser, the parental gate in front of the store page, and play with
// the loading screen into the aquarium. A second launch goes straight to the start page.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kTip = "Canvas/launch/tipPage";
constexpr const char* kSetting = "Canvas/UI/GameSetting/setting/setting";

class FirstLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/coralcove-first-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath();
    }
    void TearDown() override {
        child_.reset();
        if (HasFailure()) {
            std::ifstream log((dir_ / "stderr.txt").string());
            std::string line;
            for (int shown = 0; std::getline(log, line) && shown < 80; ++shown)
                std::fprintf(stderr, "| %s\n", line.c_str());
        }
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Launch() {
        child_.reset();
        child_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"--headless", "--virtual-clock", "--automation", "--data-dir",
                                     (dir_ / "data").string(), "--clock", "2025/06/01 10:00:00", "--lang",
                                     "English", "--seed", "5"},
            (dir_ / "stderr.txt").string());
        ASSERT_TRUE(child_->Started());
    }
    json Ok(const std::string& line) {
        EXPECT_TRUE(child_->WriteLine(line)) << line;
        std::optional<std::string> answer = child_->ReadLine();
        EXPECT_TRUE(answer.has_value()) << "no answer to " << line;
        json j = answer ? json::parse(*answer, nullptr, false) : json();
        EXPECT_EQ(j.is_object() && j.value("ok", false), true) << line << " -> " << (answer ? *answer : "");
        return j;
    }
    json Find(const std::string& path) {
        EXPECT_TRUE(child_->WriteLine(json{{"cmd", "find"}, {"path", path}}.dump()));
        std::optional<std::string> answer = child_->ReadLine();
        json j = answer ? json::parse(*answer, nullptr, false) : json();
        return j.is_object() && j.value("ok", false) ? j : json();
    }
    bool Active(const std::string& path) {
        json j = Find(path);
        return j.is_object() && j.value("active", false);
    }
    std::string TextOf(const std::string& path) { return Find(path).value("text", "<none>"); }
    std::string SpriteOf(const std::string& path) { return Find(path).value("sprite", "<none>"); }
    void Tap(const std::string& path) { Ok(json{{"cmd", "tap"}, {"path", path}}.dump()); }
    void Wait(double seconds) { Ok(json{{"cmd", "wait"}, {"seconds", seconds}}.dump()); }
    std::string Scene() { return Ok(R"({"cmd":"scene"})").value("scene", ""); }
    json Pref(const std::string& key) { return Ok(json{{"cmd", "prefs"}, {"key", key}}.dump())["value"]; }
    // Waits in steps of 0.1 s (at most `seconds`) until `done`; the seconds waited.
    template <typename F>
    double WaitUntil(F done, double seconds = 10) {
        double waited = 0;
        while (!done() && waited < seconds) {
            Wait(0.1);
            waited += 0.1;
        }
        return waited;
    }

    fs::path dir_;
    std::unique_ptr<ChildProcess> child_;
};

TEST_F(FirstLaunch, ConsentPrivacySettingsGateAndPlayThenARelaunchSkipsConsentAndPrivacy) {
    Launch();
    WaitUntil([&] { return Active(kTip); });
    ASSERT_TRUE(Active(kTip)) << "a first launch shows the consent page";
    EXPECT_EQ(Scene(), "launch");

    Tap(std::string(kTip) + "/noBtn");
    EXPECT_FALSE(Active(kTip)) << "refusing hides the page";
    Wait(0.3);
    EXPECT_FALSE(Active(kTip));
    Wait(0.3);
    EXPECT_TRUE(Active(kTip)) << "and shows it again half a second later";
    EXPECT_EQ(Pref("AgreeService"), json());

    Tap(std::string(kTip) + "/yesBtn");
    EXPECT_EQ(Pref("AgreeService"), 1);
    EXPECT_FALSE(Active(kTip));
    Wait(1.5);
    EXPECT_EQ(Scene(), "launch") << "the bar takes two seconds";
    WaitUntil([&] { return Scene() == "start" && Active("Canvas/UI"); }, 5);
    ASSERT_EQ(Scene(), "start");

    ASSERT_TRUE(Active("Canvas/UI/privacyPage"));
    Tap("Canvas/UI/privacyPage/yesBtn");
    EXPECT_FALSE(Active("Canvas/UI/privacyPage"));
    EXPECT_EQ(Pref("PrivacyConfirm"), 1);
    EXPECT_EQ(SpriteOf("Canvas/UI/sign"), "logo_English");
    const std::string englishRate = TextOf("Canvas/UI/EvaluteBtn/txt");

    Tap("Canvas/UI/SettingBtn");
    ASSERT_TRUE(Active(kSetting));
    const std::string englishLanguage = TextOf(std::string(kSetting) + "/btn_chooselanguage/txt_chooselanguage");
    Tap(std::string(kSetting) + "/btn_chooselanguage");
    ASSERT_TRUE(Active(std::string(kSetting) + "/chooseLanguage"));
    Tap(std::string(kSetting) + "/chooseLanguage/French");
    EXPECT_FALSE(Active(std::string(kSetting) + "/chooseLanguage"));
    EXPECT_NE(TextOf(std::string(kSetting) + "/btn_chooselanguage/txt_chooselanguage"), englishLanguage);
    EXPECT_NE(TextOf(std::string(kSetting) + "/btn_evaluation/txt_evaluation"), englishRate);
    EXPECT_EQ(SpriteOf("Canvas/UI/sign"), "logo_French") << "the sign follows at once";
    EXPECT_NE(TextOf("Canvas/UI/EvaluteBtn/txt"), englishRate);
    Tap("Canvas/UI/GameSetting/setting/btn_close");
    Wait(0.05);
    EXPECT_TRUE(Find("Canvas/UI/GameSetting").is_null());

    Ok(R"({"cmd":"logs"})");
    Tap("Canvas/UI/EvaluteBtn");
    ASSERT_TRUE(Active("Canvas/UI/ParentalGate")) << "a child's game asks a grown-up first";
    for (const char* digit : {"1", "9", "8", "0"}) Tap(std::string("Canvas/UI/ParentalGate/number/btn_") + digit);
    EXPECT_EQ(TextOf("Canvas/UI/ParentalGate/number/txt_date"), "1980");
    Tap("Canvas/UI/ParentalGate/number/btn_check");
    Wait(0.05);
    EXPECT_TRUE(Find("Canvas/UI/ParentalGate").is_null()) << "passing closes the gate";
    bool storeOpened = false;
    const json logs = Ok(R"({"cmd":"logs"})");
    for (const json& line : logs["logs"])
        if (line.value("text", "").find("https://play.google.com/store/apps/details?id=") != std::string::npos)
            storeOpened = true;
    EXPECT_TRUE(storeOpened) << "the store page was asked for";

    Tap("Canvas/UI/PlayBtn");
    double loading = 0;
    while (Scene() == "loading" && loading < 90) {
        Wait(0.25);
        loading += 0.25;
    }
    EXPECT_GE(loading, 3.0) << "the loading screen stays at least three seconds";
    EXPECT_EQ(Scene(), "main");
    Ok(R"({"cmd":"quit"})");

    Launch();
    bool consentSeen = false;
    WaitUntil([&] {
        consentSeen = consentSeen || Active(kTip);
        return Scene() == "start" && Active("Canvas/UI");
    });
    ASSERT_EQ(Scene(), "start");
    EXPECT_FALSE(consentSeen) << "consent is asked only until agreed once";
    EXPECT_FALSE(Active("Canvas/UI/privacyPage")) << "the privacy page shows until confirmed once";
    Ok(R"({"cmd":"quit"})");
}

}  // namespace
}  // namespace e2e
