// One scene change at a time, through the real program and the baked game:
// a second change asked while one runs, and a double tap on a scene button
// whose two clicks land in one frame, each give one change and one log line,
// and the scene that opens is whole (no roots or sprites of the other). The same launch asks
// for the splash advert once, and the start page takes the splash listeners with it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/node_path.h"
#include "app/node_report.h"
#include "app/program.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/resources/resources_manager.h"

namespace app {
namespace {

constexpr const char* kIgnored = "is ignored; the change to";

class SceneChangeGuard : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/coralcove-guard-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dataDir_ = tmpl;
        const char* build = std::getenv("CORAL_BUILD_DIR");
        engine::Paths::SetProgramDir(std::string(build ? build : CORAL_TEST_BUILD_DIR) + "/app");
        Options o;
        o.headless = true;
        o.virtualClock = true;
        o.clock = "2026/03/01 09:00:00";
        o.seed = 3;
        o.lang = "English";
        o.dataDir = dataDir_.string();
        o.serviceUrl = "https://127.0.0.1:9";  // nothing listens: no service, at once
        program_ = std::make_unique<Program>(o);
        ASSERT_TRUE(program_->Start());
        // A returning player: no consent page, no privacy page.
        engine::Prefs::SetInt("AgreeService", 1);
        engine::Prefs::SetInt("PrivacyConfirm", 1);
        ASSERT_TRUE(StepUntil([] { return Scene() == "start"; }, 20)) << "the start page opens";
        StepSeconds(0.2);  // its first frames: buttons bound
    }
    void TearDown() override {
        program_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    static std::string Scene() { return shell::ResourcesManager::CurrentSceneName(); }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            program_->Frame();
        }
        return done();
    }
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) program_->Frame();
    }
    engine::Node* Find(const std::string& path) {
        return FindNodeByPath(program_->GetEngine().Scenes(), path);
    }
    // The home opened whole: its hub is there, the start page's is not, and
    // it stays (no second change follows).
    void ExpectOneChangeToMain(const engine::LogCapture& logs) {
        ASSERT_TRUE(StepUntil([this] { return Scene() == "main" && Find("Canvas/UI/BtnContainer"); }, 30))
            << "the home opens";
        StepSeconds(3);
        EXPECT_EQ(Scene(), "main");
        EXPECT_EQ(Find("Canvas/UI/PlayBtn"), nullptr) << "nothing of the start page is left";
        EXPECT_EQ(logs.Count(kIgnored), 1) << "one line for the change that was ignored";
        EXPECT_FALSE(logs.Contains("no sprite named"));
        EXPECT_FALSE(logs.Contains("未找到")) << "every sprite the home asked for was there";
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<Program> program_;
};

TEST_F(SceneChangeGuard, ASecondChangeWhileOneRunsIsIgnored) {
    engine::LogCapture logs;
    shell::ResourcesManager* rm = shell::ResourcesManager::Instance();
    ASSERT_NE(rm, nullptr);
    rm->ChangeScene("main", true, false);
    program_->Frame();
    rm->ChangeScene("start", false, false);
    ExpectOneChangeToMain(logs);
    // Once the change has ended, the next one is taken.
    rm->ChangeScene("start", true, false);
    EXPECT_TRUE(StepUntil([this] { return Scene() == "start" && Find("Canvas/UI/PlayBtn"); }, 30));
    EXPECT_EQ(logs.Count(kIgnored), 1);
}

TEST_F(SceneChangeGuard, ADoubleTapOnTheScenesButtonStartsOneChange) {
    engine::Node* play = Find("Canvas/UI/PlayBtn");
    ASSERT_NE(play, nullptr);
    const NodeFacts facts = ProbeNode(*play);
    ASSERT_TRUE(facts.screenRect.has_value());
    const engine::Vec2 at = ScreenToWindowPoint(facts.screenRect->Center());
    engine::LogCapture logs;
    // Two clicks taken in one frame's input: both reach the button.
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::InjectWindowPointer(engine::PointerAction::Down, at.x, at.y);
        engine::Input::InjectWindowPointer(engine::PointerAction::Up, at.x, at.y);
    }
    program_->Frame();
    ExpectOneChangeToMain(logs);
}

// From the tap that asks for a change until the new scene opens, the old scene takes no input:
// the settings button tapped right after Play (its down in the frame that takes Play's click,
// before the loading screen replaces the page) opens nothing and says so in one line, while the
// same tap alone opens the settings page.
TEST_F(SceneChangeGuard, AButtonTappedRightAfterPlayDoesNothing) {
    struct Case {
        const char* name;
        bool playFirst;
    } const cases[] = {{"settings alone", false}, {"settings right after play", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (engine::Node* page = Find("Canvas/UI/GameSetting")) page->SetActive(false);
        auto centre = [this](const char* path) -> std::optional<engine::Vec2> {
            engine::Node* button = Find(path);
            if (!button) return std::nullopt;
            const NodeFacts facts = ProbeNode(*button);
            if (!facts.screenRect) return std::nullopt;
            return ScreenToWindowPoint(facts.screenRect->Center());
        };
        const std::optional<engine::Vec2> play = centre("Canvas/UI/PlayBtn");
        const std::optional<engine::Vec2> settings = centre("Canvas/UI/SettingBtn");
        ASSERT_TRUE(play && settings);
        engine::LogCapture logs;
        if (c.playFirst) {
            engine::Input::InjectWindowPointer(engine::PointerAction::Down, play->x, play->y);
            program_->Frame();
            engine::Input::InjectWindowPointer(engine::PointerAction::Up, play->x, play->y);
        }
        engine::Input::InjectWindowPointer(engine::PointerAction::Down, settings->x, settings->y);
        engine::Input::InjectWindowPointer(engine::PointerAction::Up, settings->x, settings->y);
        program_->Frame();
        StepSeconds(0.2);
        engine::Node* page = Find("Canvas/UI/GameSetting");
        EXPECT_EQ(page && page->IsActiveInHierarchy(), !c.playFirst) << "the settings page";
        EXPECT_EQ(logs.Count("a tap is ignored; the change to main"), c.playFirst ? 1 : 0);
        if (c.playFirst) ExpectOneChangeToMain(logs);
    }
}

// The start-up asks for the splash advert once; the splash listeners are the start page's and
// go with it.
TEST_F(SceneChangeGuard, TheLaunchAsksForTheSplashAdvertAndTheStartPageDropsTheSplashListeners) {
    uint64_t dropped = 0;
    int asked = 0;
    for (const engine::LogLine& line : program_->Log().Take(dropped))
        if (line.text.find("splash advert asked for (ShowSplashAD)") != std::string::npos) ++asked;
    EXPECT_EQ(asked, 1);
    platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance();
    ASSERT_NE(ads, nullptr);
    ads->OnSplashBegin.Add([] {});
    ads->OnSplashEnd.Add([] {});
    shell::ResourcesManager::Instance()->ChangeScene("main", true, false);
    ASSERT_TRUE(StepUntil([this] { return Scene() == "main" && !Find("Canvas/UI/PlayBtn"); }, 30));
    EXPECT_EQ(ads->OnSplashBegin.Count(), 0u);
    EXPECT_EQ(ads->OnSplashEnd.Count(), 0u);
}

}  // namespace
}  // namespace app
