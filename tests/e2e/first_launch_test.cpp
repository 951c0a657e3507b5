// A new player's first launch through the real program, headless, driven by the automation
// protocol: the consent page (refused, then agreed), the start page's privacy page, the
// settings page's language chooser, the parental gate in front of the store page, play with
// the loading screen into the aquarium, where the tutorial fish is fed and healed and then a
// fish of the tank is fed, each by dragging the tool from its hub button onto the fish. A
// second launch goes straight to the start page.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
        dir_ = MakeRunFolder("coralcove-first");
        ASSERT_FALSE(dir_.empty());
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath();
    }
    void TearDown() override {
        child_.reset();
        ReportAndRemove((dir_ / "stderr.txt").string(), dir_.string(), HasFailure(), 80);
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
    // Waits in steps of `step` seconds (at most `seconds`) until `done`; the seconds waited.
    template <typename F>
    double WaitUntil(F done, double seconds = 10, double step = 0.1) {
        double waited = 0;
        while (!done() && waited < seconds) {
            Wait(step);
            waited += step;
        }
        return waited;
    }

    // The centre of a node's rectangle (window pixels); false when it has none.
    static bool Centre(const json& node, double& x, double& y) {
        if (!node.is_object() || !node.contains("rect")) return false;
        const json& r = node["rect"];
        x = r[0].get<double>() + r[2].get<double>() / 2;
        y = r[1].get<double>() + r[3].get<double>() / 2;
        return true;
    }
    // The fish of the tank as the protocol lists them (same-named siblings are told apart by
    // their place in the list): the window point of each fish's picture and its wish bubble.
    struct TankFish {
        std::string kind;  // "fish1"
        double x = 0, y = 0;
        bool wantsFood = false;
    };
    std::vector<TankFish> ListFish() {
        std::vector<TankFish> out;
        const json tree = Ok(json{{"cmd", "tree"}, {"path", "Game/BG/allfish"}, {"depth", 2}}.dump());
        if (!tree.contains("tree") || tree["tree"].empty()) return out;
        for (const json& node : tree["tree"][0].value("children", json::array())) {
            TankFish f;
            f.kind = node.value("name", "");
            if (f.kind.rfind("fish", 0) != 0) continue;
            for (const json& child : node.value("children", json::array())) {
                const std::string name = child.value("name", "");
                if (name == "fish") Centre(child, f.x, f.y);
                if (name == "demand" && child.value("active", false) && child.value("sprite", "") == "bubblefood")
                    f.wantsFood = true;
            }
            out.push_back(f);
        }
        return out;
    }
    void Pointer(const char* action, double x, double y) {
        Ok(json{{"cmd", "pointer"}, {"action", action}, {"x", x}, {"y", y}}.dump());
    }
    // The reward a kind pays for a granted wish, from the info file of the source tree.
    static int RewardOf(const std::string& kind) {
        const char* src = std::getenv("CORAL_SOURCE_DIR");
        std::ifstream in(fs::path(src ? src : ".") / "assets" / "info" / "FishInfo.json");
        const json info = json::parse(in, nullptr, false, true);
        if (!info.is_object() || !info.contains("FishInfo") || !info["FishInfo"].contains(kind)) return -1;
        const std::string figures = info["FishInfo"][kind].get<std::string>();  // price,gold,reward,limit
        const size_t a = figures.find(','), b = figures.find(',', a + 1);
        return std::stoi(figures.substr(b + 1, figures.find(',', b + 1) - b - 1));
    }

    // Presses the tool button, carries the tool to wherever `target` says the fish is now
    // (asked again at every step: fish swim), holds it there until it is taken, and lets go.
    template <typename Where>
    void CarryTool(const std::string& tool, Where target) {
        double x = 0, y = 0, tx = 0, ty = 0;
        ASSERT_TRUE(Centre(Find("Canvas/UI/BtnContainer/" + tool), x, y)) << tool << " button";
        Pointer("down", x, y);
        for (int step = 0; step < 20; ++step) {
            ASSERT_TRUE(target(tx, ty));
            const double share = 1.0 / (20 - step);
            x += (tx - x) * share;
            y += (ty - y) * share;
            Pointer("move", x, y);
        }
        for (int hold = 0; hold < 12 && target(tx, ty); ++hold) Pointer("move", tx, ty);
        Pointer("up", tx, ty);
    }

    // A new player's first wishes: the tutorial fish asks for food and then medicine (2 gold
    // each) and goes; then one of the tank's own fish asks for food and pays its reward.
    void ServeTheFirstWishes() {
        EXPECT_TRUE(Pref("GoldNum").is_null()) << "nothing is stored before gold changes";
        EXPECT_EQ(TextOf("Canvas/UI/Common/gold/txt"), "120") << "a new player's balance";
        const int start = 120;
        ASSERT_TRUE(Active("Game/BG/tipfish")) << "the tutorial fish is there on a first visit";
        EXPECT_TRUE(Active("Canvas/UI/guidemask"));
        EXPECT_EQ(SpriteOf("Game/BG/tipfish/demand"), "bubblefood");
        const auto tutorial = [&](double& x, double& y) { return Centre(Find("Game/BG/tipfish"), x, y); };
        CarryTool("food", tutorial);
        Wait(1.2);
        EXPECT_EQ(Pref("GoldNum"), start + 2) << "the tutorial fish pays 2 for its food";
        EXPECT_TRUE(Active("Canvas/UI/tiphand2")) << "and points at the medicine";
        EXPECT_FALSE(Active("Canvas/UI/tiphand1")) << "one hand at a time";
        // The spotlight and its glow move from the food button to the medicine button.
        double sx = 0, sy = 0, mx = 0, my = 0;
        ASSERT_TRUE(Centre(Find("Canvas/UI/guidemask/spot"), sx, sy));
        ASSERT_TRUE(Centre(Find("Canvas/UI/BtnContainer/medicine"), mx, my));
        EXPECT_NEAR(sx, mx, 1.0);
        EXPECT_NEAR(sy, my, 1.0);
        EXPECT_TRUE(Active("Canvas/UI/BtnContainer/medicine/glow"));
        EXPECT_FALSE(Active("Canvas/UI/BtnContainer/food/glow"));
        EXPECT_EQ(SpriteOf("Game/BG/tipfish/demand"), "bubblemedicine");
        CarryTool("medicine", tutorial);
        Wait(1.0);
        EXPECT_EQ(Pref("GoldNum"), start + 4) << "and 2 for its medicine";
        EXPECT_FALSE(Active("Game/BG/tipfish")) << "then it swims off";
        EXPECT_FALSE(Active("Canvas/UI/guidemask"));

        int wishing = -1;
        std::vector<TankFish> fish;
        WaitUntil(
            [&] {
                fish = ListFish();
                for (size_t i = 0; i < fish.size(); ++i)
                    if (fish[i].wantsFood && fish[i].x > 40 && fish[i].x < 728 && fish[i].y > 200 &&
                        fish[i].y < 860)
                        wishing = static_cast<int>(i);
                return wishing >= 0;
            },
            // The tank is three screens wide: waits until a wishing fish swims by.
            300, 0.5);
        ASSERT_GE(wishing, 0) << "a fish of the tank asks for food where a finger reaches it";
        const json stored = Pref("GoldNum");
        ASSERT_TRUE(stored.is_number_integer()) << "the tutorial's gold is stored";
        const int before = stored.get<int>();
        const std::string kind = fish[wishing].kind;
        CarryTool("food", [&](double& x, double& y) {
            fish = ListFish();
            if (static_cast<size_t>(wishing) >= fish.size()) return false;
            x = fish[wishing].x;
            y = fish[wishing].y;
            return true;
        });
        Wait(1.2);
        const int reward = RewardOf(kind);
        ASSERT_GT(reward, 0);
        EXPECT_EQ(Pref("GoldNum"), before + reward) << "the fed " << kind << " paid its reward";
        EXPECT_EQ(TextOf("Canvas/UI/Common/gold/txt"), std::to_string(before + reward));
        EXPECT_FALSE(ListFish()[wishing].wantsFood) << "the wish is granted";
    }

    fs::path dir_;
    std::unique_ptr<ChildProcess> child_;
};

TEST_F(FirstLaunch, ConsentPrivacySettingsGatePlayAndTheFirstWishesThenARelaunchSkipsConsentAndPrivacy) {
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

    // The page shows when the start page first runs, a frame after its scene is there.
    WaitUntil([&] { return Active("Canvas/UI/privacyPage"); }, 1);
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
    // The interstitial of the loading screen may still be over the tank for a moment.
    WaitUntil([&] { return Scene() == "main" && !Find("Game/BG/allfish").is_null() && Find("[DesktopAdvert]").is_null(); },
              10);
    ASSERT_EQ(Scene(), "main");
    ServeTheFirstWishes();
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
