// The capsule machine played through the whole program: opened by the hub's capsule button,
// the first capsule ever (an item, unlocked by the claim), the price of a twist at the balance's
// edges, the advert run of five with late advert answers that change nothing, the three-times
// claim, and the way home.
#include <gtest/gtest.h>

#include <string>

#include "game/egg/egg_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/lock_data.h"
#include "game/records/reward_str.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Plays one egg::EggUI by taps and stepped game time, and reads the outcome from the page's run,
// the stored preferences and the gold balance. A test calls Open first, because Page() is null
// until the scene has its component and Stage() dereferences it unchecked. A twist button then
// starts a run, OpenNextCapsule waits for the stage Closed and taps on to Gold or Item, and a
// claim either drops the next capsule or brings the run back to idle. Deliver skips the advert and
// raises its reward event directly, for answers at the wrong moment.
constexpr const char* kCapsuleRoot = "Canvas/UI";

// Tests wrap Open in ASSERT_NO_FATAL_FAILURE: a failed ASSERT inside it returns from Open alone,
// and the test body would go on with a null page.
class CapsuleMachineScene : public ::testing::Test {
  protected:
    // From the aquarium through the hub's capsule button.
    void Open(BootSetup setup = ReturningPlayer()) {
        ASSERT_TRUE(h.BootIntoMain(setup));
        ASSERT_TRUE(h.Tap(Button("eggBtn")));
        ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "egg"; }, 10)
                        .has_value());
        ASSERT_TRUE(h.StepUntil([this] { return Page() != nullptr && !h.AdvertShowing(); }, 10).has_value());
        h.Step(0.2);
    }
    egg::EggUI* Page() const {
        engine::Node* root = h.Find(kCapsuleRoot);
        return root ? root->GetComponent<egg::EggUI>() : nullptr;
    }
    std::string Path(const std::string& below) const { return std::string(kCapsuleRoot) + "/" + below; }
    egg::CapsuleStage Stage() const { return Page()->run.Stage(); }
    int Gold() const { return records::GameData::Instance().GetGoldNum(); }
    // Waits for the dropped capsule on the page and opens it; the seconds the drop took.
    double OpenNextCapsule() {
        const double start = h.GameTime();
        // The checks here are EXPECT because a fatal assertion needs a function that returns void.
        // A failed wait therefore does not stop the caller, which must check the stage itself.
        EXPECT_TRUE(h.StepUntil([this] { return Stage() == egg::CapsuleStage::Closed; }, 8).has_value());
        const double dropped = h.GameTime() - start;
        EXPECT_TRUE(h.Active(Path("getPage/bg")));
        EXPECT_TRUE(h.StepUntil([this] { return !h.AdvertShowing(); }, 10).has_value());
        EXPECT_TRUE(h.Tap(Path("getPage/bg")));
        // The content does not have to show on the very frame of the tap, so the stage gets 1.5 s
        // to leave Closed.
        EXPECT_TRUE(h.StepUntil([this] {
            return Stage() == egg::CapsuleStage::Gold || Stage() == egg::CapsuleStage::Item;
        }, 1.5).has_value());
        return dropped;
    }
    void Deliver(const std::string& tag) { platform::PluginManagerAD::Instance()->OnRewardRewarded.Invoke(tag); }

    mutable SceneHarness h;
};

TEST_F(CapsuleMachineScene, TheFirstCapsuleEverIsAnItemThatTheClaimUnlocks) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(h.PrefInt("eggBtnTip"), 1) << "the button's tip is put away for the day";
    EXPECT_EQ(h.TextOf(Path("oneBtn/txt")).value_or(""), "1 Twist");
    EXPECT_EQ(h.TextOf(Path("tenBtn/txt")).value_or(""), "5 Twists");
    const int before = Gold();
    // With less than the price the tap would open the gold-short page instead of starting a spin.
    ASSERT_GE(before, egg::kTwistPrice);
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(Path("oneBtn")));
    // The price is taken at the tap, before any capsule has dropped.
    EXPECT_EQ(Gold(), before - egg::kTwistPrice);
    EXPECT_EQ(h.CountSound("rotate2"), 1);
    EXPECT_FALSE(h.Active(Path("oneBtn")));
    EXPECT_FALSE(h.Active(Path("tenBtn")));

    const double dropped = OpenNextCapsule();
    EXPECT_NEAR(dropped, 5.2, 0.15) << "the drop 4.2 s after the twist, the page a second later";
    ASSERT_EQ(Stage(), egg::CapsuleStage::Item);
    // The flag is set by the time the first capsule is open, even before its claim. The advert run
    // below seeds it with 1 so that it starts past this special capsule.
    EXPECT_EQ(h.PrefInt("isFirstDollGame"), 1);
    const std::string reward = Page()->EggRewardStr;
    // The reward string yields a word and a number, and this pair makes both the picture's name
    // and the key of the lock.
    const std::optional<records::RewardParts> parts = records::SplitRewardStr(reward);
    ASSERT_TRUE(parts.has_value()) << reward;
    EXPECT_EQ(h.SpriteOf(Path("getPage/other/main")),
              records::LockData::Instance().GetRewardUIStr(parts->word, parts->num));
    EXPECT_EQ(h.PrefInt(records::LockKey(parts->word, parts->num)), 0);
    ASSERT_TRUE(h.Tap(Path("getPage/other/getBtn")));
    EXPECT_EQ(h.PrefInt(records::LockKey(parts->word, parts->num)), 1) << "the item is owned";
    EXPECT_FALSE(h.Active(Path("getPage")));
    EXPECT_TRUE(h.Active(Path("oneBtn")));
    EXPECT_TRUE(Page()->run.Idle());
    EXPECT_EQ(Gold(), before - egg::kTwistPrice);
}

TEST_F(CapsuleMachineScene, ThirtyGoldBuysATwistAndTwentyNineOpensTheGoldShortPage) {
    BootSetup setup = ReturningPlayer();
    // One gold below the price of 30, so this balance and the next one stand on either side of the
    // edge.
    setup.ints.push_back({"GoldNum", 29});
    ASSERT_NO_FATAL_FAILURE(Open(setup));
    ASSERT_EQ(Gold(), 29);
    ASSERT_TRUE(h.Tap(Path("oneBtn")));
    h.Step(0.3);
    EXPECT_NE(h.Find("Canvas/ADPage"), nullptr) << "the gold-short page";
    EXPECT_TRUE(Page()->run.Idle()) << "no spin";
    EXPECT_EQ(Gold(), 29);

    // SetGoldNum adds to the balance in spite of its name: 29 plus 1 gives the 30 asserted below.
    records::GameData::Instance().SetGoldNum(1);
    h.Step(0.1);
    ASSERT_EQ(Gold(), 30);
    ASSERT_TRUE(h.Tap("Canvas/ADPage/CloseBtn"));
    h.Step(0.5);
    ASSERT_TRUE(h.Tap(Path("oneBtn")));
    // Exactly the price is enough, and 30 minus 30 leaves nothing.
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(Page()->run.Idle());
}

// The advert run: five capsules each opened and claimed in turn; the machine spins once;
// advert answers that come late change nothing.
TEST_F(CapsuleMachineScene, TheAdvertRunDropsFiveAndLateAnswersChangeNothing) {
    BootSetup setup = ReturningPlayer();
    setup.ints.push_back({"isFirstDollGame", 1});
    ASSERT_NO_FATAL_FAILURE(Open(setup));
    h.SetAdvertMode(app::AdvertMode::Grant);
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(Path("tenBtn")));
    // The run leaves idle only after the advert has paid, hence the long limit.
    ASSERT_TRUE(h.StepUntil([this] { return !Page()->run.Idle(); }, 40).has_value());
    EXPECT_EQ(Page()->run.TotalRewardTime, egg::kAdvertRun);

    int capsules = 0;
    bool tripled = false;
    while (!Page()->run.Idle()) {
        SCOPED_TRACE("capsule " + std::to_string(capsules + 1));
        // Bounds the loop: a run that never came back to idle would otherwise spin here for good.
        ASSERT_LT(capsules, egg::kAdvertRun);
        OpenNextCapsule();
        ++capsules;
        // TotalRewardTime starts at kAdvertRun and counts down. It is read just before the late
        // answer, which must not fill it up again.
        const int left = Page()->run.TotalRewardTime;
        Deliver("eggAD");  // late: the run goes on as it was
        EXPECT_EQ(Page()->run.TotalRewardTime, left);
        EXPECT_TRUE(h.Active(Path("getPage")));
        const int before = Gold();
        if (Stage() == egg::CapsuleStage::Gold) {
            // Copied before the claim, as the payment is checked against it after the run has
            // moved on.
            const int shown = Page()->cGoldNum;
            EXPECT_GE(shown, egg::kGoldMin);
            EXPECT_LE(shown, egg::kGoldMax);
            EXPECT_EQ(h.TextOf(Path("getPage/diamond/Text")).value_or(""), "+" + std::to_string(shown));
            // The first gold capsule takes the advert claim and later ones the plain claim, so one
            // run can cover both.
            if (!tripled) {
                tripled = true;
                ASSERT_TRUE(h.Tap(Path("getPage/diamond/ADBtn")));
                ASSERT_TRUE(h.StepUntil([&] { return Gold() != before; }, 40).has_value());
                // With 100 gold and a capsule showing 20, the balance must end at 160: three times
                // the amount in all, not three times on top of the plain claim.
                EXPECT_EQ(Gold(), before + 3 * shown);
                Deliver("threetimesAD");  // a second delivery pays nothing
                EXPECT_EQ(Gold(), before + 3 * shown);
            } else {
                ASSERT_TRUE(h.Tap(Path("getPage/diamond/getBtn")));
                EXPECT_EQ(Gold(), before + shown);
                Deliver("threetimesAD");  // after the plain claim: nothing
                EXPECT_EQ(Gold(), before + shown);
            }
        } else {
            ASSERT_EQ(Stage(), egg::CapsuleStage::Item);
            ASSERT_TRUE(h.Tap(Path("getPage/other/getBtn")));
            EXPECT_EQ(Gold(), before);
        }
        EXPECT_GE(Page()->run.TotalRewardTime, 0);
    }
    EXPECT_EQ(capsules, egg::kAdvertRun);
    // The sounds were cleared before the tap on the button, so these counts span the whole run.
    EXPECT_EQ(h.CountSound("rotate2"), 1) << "the machine spins once for the run";
    EXPECT_EQ(h.CountSound("drop"), egg::kAdvertRun);
    EXPECT_TRUE(h.Active(Path("oneBtn")));
    EXPECT_TRUE(h.Active(Path("tenBtn")));

    ASSERT_TRUE(h.Tap(Path("quitBtn")));
    ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "main"; }, 10)
                    .has_value());
}

}  // namespace
}  // namespace scenes::test
