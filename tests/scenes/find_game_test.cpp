// The find game played through the whole program: from the aquarium into "findgame", boards
// found and dealt anew, the countdown across them, the end and reward pages, the payout (plain,
// by the advert, never twice) and the way home; a copy found in the last second after which
// nothing restarts; wrong taps; quitting mid-game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/findgame/find_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Drives the findgame page by tapping its nodes, then checks what it shows, counts and pays. The
// fixture boots into the main scene, notes the gold there and opens the game, so a test body
// starts with a board already in play. Tests read the page's own fields to learn which cells hold
// copies, tap those cells by node path, and step the harness until the expected state comes or a
// time limit passes. Sounds and logs are cleared before a phase whose count matters.
constexpr const char* kFindRoot = "Canvas/UI";

class FindGameScene : public ::testing::Test {
  protected:
    // The order matters: gold is read after the boot has loaded the player and before the game can
    // pay, so later checks compare against the balance brought in. A fatal failure here keeps the
    // test body from running, which lets tests use Page() without a null check.
    void SetUp() override {
        ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
        goldAtHome = records::GameData::Instance().GetGoldNum();
        ASSERT_TRUE(h.ChangeScene("findgame", true, false));
        ASSERT_NE(Page(), nullptr);
        ASSERT_TRUE(WaitForPlay()) << "the first board never came into play";
    }

    // Looks the page up afresh on each call and gives null when the root or its component is
    // absent, for instance once another scene is loaded.
    findgame::FindUI* Page() const {
        engine::Node* root = h.Find(kFindRoot);
        return root ? root->GetComponent<findgame::FindUI>() : nullptr;
    }
    std::string Path(const std::string& below) const { return std::string(kFindRoot) + "/" + below; }
    // Cells are numbered from 1, so Cell(3) is "Canvas/UI/Rect/3".
    std::string Cell(int n) const { return Path("Rect/" + std::to_string(n)); }

    bool WaitForPlay(double maxSeconds = 4) {
        return h.StepUntil([this] { return Page() && Page()->gameBegin; }, maxSeconds).has_value();
    }
    // Taps every copy of the board and waits for the next board in play; `clearedAt` is the
    // time left when the board was cleared.
    void FindEveryCopy(int* clearedAt = nullptr) {
        // A copy of the list, so the loop walks a fixed set of cells even if the page changes its
        // own list as taps land.
        const std::vector<int> copies = Page()->targetList;
        for (int cell : copies) ASSERT_TRUE(h.Tap(Cell(cell))) << "cell " << cell;
        // Play must be seen to stop first; otherwise WaitForPlay could return at once on the board
        // just cleared. A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(h.StepUntil([this] { return !Page()->gameBegin; }, 2).has_value());
        if (clearedAt) *clearedAt = Page()->run.totalTime;
        ASSERT_TRUE(WaitForPlay()) << "no new board was dealt";
    }
    // A missing text reads as "?", so a comparison fails with a message instead of reading an
    // empty optional.
    std::string Text(const std::string& below) const { return h.TextOf(Path(below)).value_or("?"); }

    // Mutable so that const helpers such as Page() and Text() can use the harness freely.
    mutable SceneHarness h;
    int goldAtHome = 0;
};

TEST_F(FindGameScene, TwoBoardsFoundThenTheTimeRunsOutAndThePlainClaimPaysThemAndGoesHome) {
    findgame::FindUI* page = Page();
    EXPECT_EQ(h.PrefInt("isfirstFindGame"), 1);
    EXPECT_EQ(page->mainCount, 1) << "the first board ever has one copy";
    EXPECT_EQ(Text("time/txt"), "29") << "a board in play takes its first second at once";
    EXPECT_EQ(Text("main/txt"), "x1");
    EXPECT_EQ(Text("endPage/txt"), "Time’s Up!");

    // Taken before the first board is cleared, to compare with the next one; cell n is stored at
    // index n - 1.
    std::vector<engine::Vec2> places;
    for (int n = 1; n <= findgame::kCellCount; ++n) places.push_back(*h.WindowPointOf(h.Find(Cell(n))));

    h.ClearSounds();
    int clearedAt = 0;
    ASSERT_NO_FATAL_FAILURE(FindEveryCopy(&clearedAt));
    EXPECT_EQ(h.CountSound("right"), 1);
    EXPECT_EQ(page->run.finishCount, 1);
    // For example, a board cleared with 25 left must show 24 once the next is in play.
    EXPECT_EQ(page->run.totalTime, clearedAt - 1) << "clearing and dealing take no time, but the "
                                                  "new board its first second";
    EXPECT_GE(page->mainCount, 1);
    EXPECT_LE(page->mainCount, 3);
    EXPECT_EQ(Text("main/txt"), "x" + std::to_string(page->mainCount));
    for (int n = 1; n <= findgame::kCellCount; ++n) {
        const engine::Vec2 at = *h.WindowPointOf(h.Find(Cell(n)));
        EXPECT_NEAR(at.x, places[n - 1].x, 2) << "cell " << n << " keeps its place on the grid";
        EXPECT_NEAR(at.y, places[n - 1].y, 2) << "cell " << n;
    }
    ASSERT_NO_FATAL_FAILURE(FindEveryCopy());
    EXPECT_EQ(page->run.finishCount, 2);

    h.ClearSounds();
    // The limit of 40 s is longer than the whole countdown, which showed 29 after its first
    // second.
    ASSERT_TRUE(h.StepUntil([&] { return h.Active(Path("endPage")); }, 40).has_value());
    EXPECT_EQ(h.CountSound("clock"), 1);
    EXPECT_EQ(Text("time/txt"), "0");
    ASSERT_TRUE(h.StepUntil([&] { return h.Active(Path("GetPage")); }, 2).has_value());
    EXPECT_EQ(h.CountSound("success"), 1);
    // Five gold a board: two boards give 10 here, while one board gives 5 and none gives 0 in the
    // tests below.
    EXPECT_EQ(Text("GetPage/goldtxt"), "x10");
    EXPECT_EQ(Text("GetPage/getBtn/txt"), "Collect");
    EXPECT_EQ(Text("GetPage/ADBtn/txt"), "Get ×3");

    ASSERT_TRUE(h.Tap(Path("GetPage/getBtn")));
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), goldAtHome + 10);
    EXPECT_FALSE(h.Active(Path("GetPage")));
    // A late advert answer before the way home pays nothing more.
    platform::PluginManagerAD::Instance()->OnRewardRewarded.Invoke("GoldAD");
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), goldAtHome + 10);
    h.Step(1.5);
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "findgame") << "home 2 s later";
    ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "main"; }, 8)
                    .has_value());
    EXPECT_EQ(h.PrefInt("GoldNum"), goldAtHome + 10);
}

// The copy tapped half a second before the time is up lands after it: the game stays over.
TEST_F(FindGameScene, TheLastCopyFoundInTheFinalSecondEndsTheGameWithTheShownPay) {
    findgame::FindUI* page = Page();
    // With a single copy on the board, the one tap below is enough to clear it.
    ASSERT_EQ(page->targetList.size(), 1u);
    ASSERT_TRUE(h.StepUntil([&] { return page->run.totalTime == 1; }, 30).has_value());
    h.Step(0.5);
    ASSERT_TRUE(h.Tap(Cell(page->targetList.front())));
    // Half a second is left at the tap, so this step runs about a second past the end.
    h.Step(1.5);
    EXPECT_TRUE(page->run.IsOver());
    EXPECT_EQ(page->run.finishCount, 0) << "no board counts after the time is up";
    EXPECT_FALSE(page->gameBegin);
    ASSERT_TRUE(h.StepUntil([&] { return h.Active(Path("GetPage")); }, 3).has_value());
    // Long enough for a resumed countdown or a fresh deal to show itself.
    h.Step(3);
    EXPECT_EQ(page->run.totalTime, 0) << "the countdown never resumes";
    EXPECT_FALSE(page->gameBegin) << "no new board";
    EXPECT_EQ(Text("GetPage/goldtxt"), "x0");
    ASSERT_TRUE(h.Tap(Path("GetPage/getBtn")));
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), goldAtHome);
    ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "main"; }, 8)
                    .has_value());
}

TEST_F(FindGameScene, TheAdvertPaysThreeTimesOnceAndADeclinedAdvertLeavesThePlainClaim) {
    findgame::FindUI* page = Page();
    ASSERT_NO_FATAL_FAILURE(FindEveryCopy());
    ASSERT_TRUE(h.StepUntil([&] { return h.Active(Path("GetPage")); }, 40).has_value());
    EXPECT_EQ(Text("GetPage/goldtxt"), "x5");

    h.SetAdvertMode(app::AdvertMode::Close);
    ASSERT_TRUE(h.Tap(Path("GetPage/ADBtn")));
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 40).has_value());
    h.Step(0.5);
    EXPECT_TRUE(h.Active(Path("GetPage"))) << "a declined advert leaves the page";
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), goldAtHome);

    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(Path("GetPage/ADBtn")));
    ASSERT_TRUE(h.StepUntil([&] { return !h.Active(Path("GetPage")); }, 40).has_value());
    // One board is worth 5, and the advert triples it to 15.
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), goldAtHome + 15);
    // Raises the reward event directly, with no advert shown, to imitate a repeated answer.
    platform::PluginManagerAD::Instance()->OnRewardRewarded.Invoke("GoldAD");
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), goldAtHome + 15) << "paid once";
    EXPECT_EQ(page->run.finishCount, 1);
    ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "main"; }, 8)
                    .has_value());
}

TEST_F(FindGameScene, AWrongCardShakesBackToItsSizeAndQuittingGoesHomeOnce) {
    findgame::FindUI* page = Page();
    // Zero means none found yet, as cells start at 1. The addTimeNum cell is skipped along with
    // the copies, so the tapped card is an ordinary wrong one.
    int wrong = 0;
    for (int cell = 1; cell <= findgame::kCellCount && wrong == 0; ++cell) {
        const bool copy = std::find(page->targetList.begin(), page->targetList.end(), cell) !=
                          page->targetList.end();
        if (!copy && cell != page->addTimeNum) wrong = cell;
    }
    ASSERT_NE(wrong, 0);
    h.ClearSounds();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Tap(Cell(wrong)));
    EXPECT_EQ(h.CountSound("wrong"), 3);
    h.Step(0.6);
    // Repeated shakes must not add up: the scale has to end at exactly 1 after three taps.
    EXPECT_FLOAT_EQ(h.Find(Cell(wrong))->GetLocalScale().x, 1.0f);
    // Wrong taps leave the list of copies at its full length.
    EXPECT_EQ(page->targetList.size(), static_cast<size_t>(page->mainCount));

    // Cleared just before quitting, so only lines logged from the tap onwards are counted.
    h.Logs().Clear();
    ASSERT_TRUE(h.Tap(Path("quitBtn")));
    ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "main"; }, 8)
                    .has_value());
    int ignored = 0;
    for (const engine::LogLine& line : h.Logs().Lines())
        if (line.text.find("ignored") != std::string::npos) ++ignored;
    EXPECT_EQ(ignored, 0) << "one change home was asked for";
}

}  // namespace
}  // namespace scenes::test
