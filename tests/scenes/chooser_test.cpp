// The mini-game chooser played from the real aquarium: the hub's game button opens it; fishing
// and back home; the find game twice for free, then only by a watched advert; a double tap that
// spends one play; the jump game that has no scene yet; the day's renewal across a relaunch and
// from a stamp that is no day. And the level-up page: its balloons rise, pop under a held finger
// and the quit button takes the player home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/chooser/choosegame_page.h"
#include "game/chooser/level_up2.h"
#include "game/pages/ui_manager.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

constexpr const char* kPage = "Canvas/UI/gamePage";

std::string Chooser(const std::string& below) {
    return std::string(kPage) + "/" + below;
}

class ChooserScene : public ::testing::Test {
  protected:
    void Boot(BootSetup setup = ReturningPlayer()) { ASSERT_TRUE(h.BootIntoMain(setup)); }
    // The hub's game button, then the page as it shows.
    void OpenChooser() {
        ASSERT_TRUE(h.Tap(Button("gameBtn")));
        h.Step(0.3);
        ASSERT_TRUE(h.Active(kPage));
    }
    chooser::ChoosegamePage* Page() const {
        engine::Node* node = h.Find(kPage);
        return node ? node->GetComponent<chooser::ChoosegamePage>() : nullptr;
    }
    bool Interactable(const std::string& button) const {
        engine::Node* node = h.Find(Chooser(button));
        auto* widget = node ? node->GetComponent<engine::Button>() : nullptr;
        return widget && widget->interactable;
    }
    bool WaitForScene(const std::string& scene, double seconds = 10) {
        return h.StepUntil([&] { return shell::ResourcesManager::CurrentSceneName() == scene; }, seconds)
            .has_value();
    }
    // Back in the aquarium by the scene's own home button.
    void HomeFrom(const std::string& quitButton) {
        ASSERT_TRUE(h.StepUntil([this] { return !h.AdvertShowing(); }, 10).has_value());
        h.Step(0.5);
        ASSERT_TRUE(h.Tap(quitButton));
        ASSERT_TRUE(WaitForScene("main"));
        ASSERT_TRUE(h.StepUntil([this] { return h.Find(Button("gameBtn")) && !h.AdvertShowing(); }, 10)
                        .has_value());
        h.Step(0.5);
    }
    int ChooserLines(const std::string& text) {
        int count = 0;
        for (const engine::LogLine& line : h.Logs().Lines()) count += line.text == text ? 1 : 0;
        return count;
    }

    mutable SceneHarness h;
};

TEST_F(ChooserScene, TheFirstOpeningGivesTwoPlaysEachAndFishingIsAlwaysOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    h.Logs().Clear();
    ASSERT_NO_FATAL_FAILURE(OpenChooser());
    EXPECT_EQ(h.PrefInt("Game2Times"), 2);
    EXPECT_EQ(h.PrefInt("Game3Times"), 2);
    EXPECT_EQ(h.PrefString("Game3TimeStr"), "2025/06/01");
    EXPECT_EQ(h.TextOf(Chooser("title")).value_or(""), "Pick a Game!");
    for (const char* game : {"game2Btn", "game3Btn"}) {
        SCOPED_TRACE(game);
        EXPECT_TRUE(Interactable(game));
        EXPECT_FALSE(h.Active(Chooser(std::string(game) + "/ADBtn")));
        EXPECT_EQ(h.TextOf(Chooser(std::string(game) + "/free/txt")).value_or(""), "x2");
    }
    EXPECT_EQ(ChooserLines("MainUI: the mini-game chooser is not in the game yet"), 0);
    EXPECT_TRUE(h.MissingAssetLines().empty()) << h.MissingAssetLines().front();

    ASSERT_TRUE(h.Tap(Chooser("game1Btn")));
    ASSERT_TRUE(WaitForScene("fishing"));
    ASSERT_NO_FATAL_FAILURE(HomeFrom("Canvas/UI/quitBtn"));
    EXPECT_EQ(h.PrefInt("Game2Times"), 2) << "fishing spends no play";
    EXPECT_EQ(h.PrefInt("Game3Times"), 2);

    // The close button hides the page and leaves the aquarium as it was.
    ASSERT_NO_FATAL_FAILURE(OpenChooser());
    ASSERT_TRUE(h.Tap(Chooser("quitBtn")));
    h.Step(0.2);
    EXPECT_FALSE(h.Active(kPage));
    EXPECT_TRUE(h.Active(Button("gameBtn")));
}

TEST_F(ChooserScene, TheFindGameTwiceForFreeThenOnlyByAWatchedAdvert) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        ASSERT_NO_FATAL_FAILURE(OpenChooser());
        ASSERT_TRUE(h.Tap(Chooser("game2Btn")));
        ASSERT_TRUE(WaitForScene("findgame"));
        EXPECT_EQ(h.PrefInt("Game2Times"), left);
        ASSERT_NO_FATAL_FAILURE(HomeFrom("Canvas/UI/quitBtn"));
    }
    ASSERT_NO_FATAL_FAILURE(OpenChooser());
    EXPECT_FALSE(Interactable("game2Btn"));
    EXPECT_TRUE(h.Active(Chooser("game2Btn/ADBtn")));
    EXPECT_TRUE(Interactable("game3Btn")) << "the jump game's plays are its own";

    // The spent button takes no tap; an advert closed early starts nothing.
    ASSERT_TRUE(h.Tap(Chooser("game2Btn/icon")));
    h.Step(0.5);
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "main");
    h.SetAdvertMode(app::AdvertMode::Close);
    ASSERT_TRUE(h.Tap(Chooser("game2Btn/ADBtn")));
    ASSERT_TRUE(h.StepUntil([this] { return !h.AdvertShowing(); }, 20).has_value());
    h.Step(0.5);
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "main");
    EXPECT_TRUE(h.Active(kPage));

    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(Chooser("game2Btn/ADBtn")));
    ASSERT_TRUE(WaitForScene("findgame", 30));
    EXPECT_EQ(h.PrefInt("Game2Times"), 0) << "a watched advert leaves the counter as it is";
}

TEST_F(ChooserScene, ADoubleTapSpendsOnePlayAndStartsOneChange) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenChooser());
    // Two activations within one frame, before the scene is replaced (the page is gone one
    // frame after a tap, so a second tap through the pointer cannot reach it), then a late
    // advert reward and a tap on fishing in the same frame.
    ASSERT_NE(Page(), nullptr);
    Page()->Game2BtnClick();
    Page()->Game2BtnClick();
    Page()->ADReward("Game2AD");
    Page()->Game1BtnClick();
    h.Frame();
    EXPECT_EQ(h.PrefInt("Game2Times"), 1);
    ASSERT_TRUE(WaitForScene("findgame"));
    EXPECT_EQ(h.PrefInt("Game2Times"), 1) << "the second tap spent nothing on the way";
}

TEST_F(ChooserScene, TheJumpGameWithoutASceneSaysSoAndSpendsNothing) {
    BootSetup setup = ReturningPlayer();
    setup.strings.push_back({"Game3TimeStr", "2025/06/01"});
    setup.ints.push_back({"Game2Times", 2});
    setup.ints.push_back({"Game3Times", 0});
    ASSERT_NO_FATAL_FAILURE(Boot(setup));
    ASSERT_NO_FATAL_FAILURE(OpenChooser());
    EXPECT_TRUE(h.Active(Chooser("game3Btn/ADBtn")));
    const std::string line = "ChoosegamePage: the scene 'jumpgame' is not in the game yet";
    h.Logs().Clear();
    ASSERT_TRUE(h.Tap(Chooser("game3Btn/ADBtn")));
    h.Step(0.5);
    EXPECT_EQ(ChooserLines(line), 1);
    EXPECT_FALSE(h.AdvertShowing()) << "no advert for a game that cannot start";

    engine::Prefs::SetInt("Game3Times", 2);
    Page()->RefreshGame3Btn();
    h.Logs().Clear();
    ASSERT_TRUE(h.Tap(Chooser("game3Btn")));
    h.Step(0.5);
    EXPECT_EQ(ChooserLines(line), 1);
    EXPECT_EQ(h.PrefInt("Game3Times"), 2) << "no free play is spent on it";
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "main");
    EXPECT_TRUE(h.Active(kPage));
    // And the page still starts a game after it.
    ASSERT_TRUE(h.Tap(Chooser("game1Btn")));
    ASSERT_TRUE(WaitForScene("fishing"));
}

TEST_F(ChooserScene, ThePlaysRenewOnTheNextDayAndFromAStampThatIsNoDay) {
    const struct {
        const char* stamp;
        const char* clock;
        int find, jump;
    } rows[] = {
        {"2025/05/31", "2025/06/01 00:01:00", 2, 2},   // yesterday, just after midnight
        {"2025/06/01", "2025/06/01 23:59:00", 0, 1},   // the same day
        {"2025/06/02", "2025/06/01 10:00:00", 0, 1},   // the clock was turned back
        {"not a day", "2025/06/01 10:00:00", 2, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stamp);
        BootSetup setup = ReturningPlayer();
        setup.clock = row.clock;
        setup.strings.push_back({"Game3TimeStr", row.stamp});
        setup.ints.push_back({"Game2Times", 0});
        setup.ints.push_back({"Game3Times", 1});
        SceneHarness run;
        ASSERT_TRUE(run.BootIntoMain(setup));
        ASSERT_TRUE(run.Tap(Button("gameBtn")));
        run.Step(0.3);
        EXPECT_EQ(run.PrefInt("Game2Times"), row.find);
        EXPECT_EQ(run.PrefInt("Game3Times"), row.jump);
        EXPECT_EQ(run.PrefString("Game3TimeStr"), std::string(row.clock).substr(0, 10));
    }
}

TEST_F(ChooserScene, TheLevelUpPageLetsBalloonsRiseThatPopUnderAHeldFingerAndQuitsHome) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    h.ClearSounds();
    engine::Node* page = ui::UIManager::Instance().ShowLevelUpInCanvas(h.Find("Canvas"));
    ASSERT_NE(page, nullptr);
    auto* levelUp = h.Find("Canvas/levelup/LevelUp2")->GetComponent<chooser::LevelUp2>();
    ASSERT_NE(levelUp, nullptr);
    const int count = levelUp->BalloonCount();
    EXPECT_GE(count, chooser::LevelUp2::kMinBalloons);
    EXPECT_LE(count, chooser::LevelUp2::kMaxBalloons);
    for (size_t i = 0; i < page->GetChildCount(); ++i) {
        engine::Node* balloon = page->GetChild(i);
        if (!balloon->CompareTag("game") || balloon->GetName() == "bubble") continue;
        EXPECT_EQ(h.SpriteOf(balloon), "balloon" + balloon->GetName() + "_1");
    }
    h.Step(2.0);
    EXPECT_EQ(h.CountSound("levelup"), 1);
    EXPECT_FALSE(h.Active("Canvas/levelup/bubble")) << "the template stays hidden";
    EXPECT_EQ(h.TextOf("Canvas/levelup/LevelUp2/title").value_or(""), "Level Up!");

    // A held finger swept from balloon to balloon pops each once.
    std::vector<engine::Handle<engine::Node>> popped;
    h.ClearSounds();
    bool down = false;
    for (size_t i = 0; i < page->GetChildCount() && popped.size() < 5; ++i) {
        engine::Node* balloon = page->GetChild(i);
        if (!balloon->CompareTag("game") || !balloon->IsActiveInHierarchy()) continue;
        const std::optional<engine::Vec2> at = h.WindowPointOf(balloon);
        const engine::Vec2 size = h.WindowSize();
        if (!at || at->x < 40 || at->x > size.x - 40 || at->y < 200 || at->y > size.y - 40) continue;
        if (h.HitsAt(*at).find(balloon->GetName()) == std::string::npos) continue;
        if (down) h.PointerMove(*at); else h.PointerDown(*at);
        down = true;
        h.Frame();
        h.Frame();
        if (h.SpriteOf(balloon) == "balloon" + balloon->GetName() + "_2") popped.push_back(balloon->GetHandle());
    }
    ASSERT_TRUE(down) << "no balloon in sight";
    h.Step(0.2);
    ASSERT_GE(popped.size(), 3u);
    // Every balloon the finger crossed popped once: one button sound each, besides the click
    // of the touch going down.
    int burst = 0;
    for (size_t i = 0; i < page->GetChildCount(); ++i) {
        engine::Node* balloon = page->GetChild(i);
        if (!balloon->CompareTag("game") || h.SpriteOf(balloon) != "balloon" + balloon->GetName() + "_2") continue;
        ++burst;
        EXPECT_FALSE(balloon->GetComponent<engine::Image>()->raycastTarget) << "a burst balloon takes no hit";
    }
    EXPECT_GE(burst, static_cast<int>(popped.size()));
    EXPECT_EQ(h.CountSound("button"), burst + 1);
    h.Step(0.5);
    for (const auto& balloon : popped) EXPECT_EQ(balloon.Get(), nullptr) << "gone after its fade";
    h.PointerUp(*h.WindowPointOf(h.Find("Canvas/levelup/LevelUp2/title")));
    h.Frame();

    const engine::Handle<engine::Node> pageHandle = page->GetHandle();
    h.ClearSounds();
    ASSERT_TRUE(h.Tap("Canvas/levelup/LevelUp2/quitBtn"));
    h.Frame();
    h.Frame();
    EXPECT_EQ(pageHandle.Get(), nullptr);
    EXPECT_EQ(h.CountSound("button"), 2) << "the touch's click and the quit button's own";
    ASSERT_TRUE(WaitForScene("main"));
}

}  // namespace
}  // namespace scenes::test
