// The nursery from the real home: two parents bred on its clock, the hatch with the baby's
// picture in its hue, the baby in the tank and in the record, the hatch-now advert (and a late
// one that finds nothing breeding), the one clock that stops with the page, a damaged stamp,
// and a fish bought from the list to complete a pair.
#include <gtest/gtest.h>

#include <string>

#include "app/advert_mode.h"
#include "app/program_clocks.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/home/fish_data.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/shops/child_page.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

std::string Nursery(const std::string& path) {
    return Hub("childPage/" + path);
}
// Cells of the list are named by the kind's number, so KindCell(2) ends in "Content/2"; callers
// append "/mask" or "/txt" to reach the parts of a cell.
std::string KindCell(int kind) {
    return Nursery("choose/Viewport/Content/" + std::to_string(kind));
}

// Gives nullptr when the node or its component is absent, so callers assert on the result before
// they keep it.
shops::ChildPage* PageOf(SceneHarness& h) {
    engine::Node* page = h.Find(Hub("childPage"));
    return page ? page->GetComponent<shops::ChildPage>() : nullptr;
}

// A failed ASSERT in a void helper returns from the helper only; the calling test runs on and
// fails at its own next check.
void OpenNursery(SceneHarness& h) {
    ASSERT_TRUE(h.Tap(Button("babyBtn")));
    h.Step(0.2);
    ASSERT_TRUE(h.Active(Hub("childPage"))) << "the nursery is open";
}

// Jumps the wall clock, then steps a little over one second so the page's clock gets to read the
// new time. The step counts too: Advance(h, 59) leaves about 60 s passed.
void Advance(SceneHarness& h, int64_t seconds) {
    h.Program().GetWallClock().Advance(seconds);
    h.Step(1.05);
}

// A missing material gives -1, which cannot equal a hatched hue (10 to 49), so the comparison
// fails instead of dereferencing null.
float HueOf(const engine::Material* material) {
    return material ? material->GetFloat("_Hue") : -1;
}

// Follows one breeding from end to end: choosing a kind shows the parents, the heart stores the
// start stamp and the kind, the clock counts down from 10:00, and the hatch clears the stamp and
// records a hue that the picture and the tank fish must both show.
TEST(Nursery, TwoParentsBredForTenMinutesHatchABabyInItsHueIntoTheTank) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_EQ(h.PrefInt("fish1"), 2) << "a new player owns a pair of kind 1";
    OpenNursery(h);
    EXPECT_FALSE(h.Active(kCoinOrigin)) << "the coin icon steps aside";
    EXPECT_TRUE(h.Active(Nursery("choose")));
    EXPECT_FALSE(h.Active(KindCell(1) + "/mask")) << "two owned: can be bred";
    EXPECT_TRUE(h.Active(KindCell(2) + "/mask")) << "one owned: masked";
    EXPECT_EQ(h.TextOf(KindCell(1) + "/txt").value_or(""), "2");
    EXPECT_FALSE(h.Active(Nursery("heart/heart")));

    ASSERT_TRUE(h.Tap(KindCell(1)));
    EXPECT_TRUE(h.Active(Nursery("leftfish")));
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Nursery("rightfish")), "fish1"));
    ASSERT_TRUE(h.Tap(Nursery("heart/heart")));
    EXPECT_FALSE(h.PrefString("PetBabyWaitTime").empty());
    EXPECT_EQ(h.PrefInt("cChooseFishChild"), 1);
    EXPECT_TRUE(h.Active(Nursery("effect")));
    EXPECT_FALSE(h.Active(Nursery("choose")));
    EXPECT_EQ(h.TextOf(Nursery("Time/txt")).value_or(""), "10:00");

    // Tests the limit from both sides. At 600 s the label already reads 00:00 but nothing hatches;
    // the next Advance(h, 1) adds about two seconds, which passes the limit.
    Advance(h, 599);  // with the second of the step: 600 s
    EXPECT_EQ(h.TextOf(Nursery("Time/txt")).value_or(""), "00:00");
    EXPECT_FALSE(h.Active(Nursery("getPage"))) << "ten minutes are not more than ten minutes";
    h.ClearSounds();
    Advance(h, 1);
    ASSERT_TRUE(h.Active(Nursery("getPage"))) << "more than 600 s: hatched";
    EXPECT_EQ(h.PrefString("PetBabyWaitTime"), "");
    // The hue is not known beforehand, so the test checks its range once and then uses the
    // recorded number as the expected value for both materials.
    const int hue = home::FishData::Instance().GetChildFish(1);
    EXPECT_GE(hue, 10);
    EXPECT_LE(hue, 49);
    EXPECT_EQ(h.CountSound("new"), 1);
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Nursery("getPage/main")), "fish1"));
    auto* picture = h.Find(Nursery("getPage/main"))->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(HueOf(picture->GetSharedMaterial().get()), static_cast<float>(hue));
    EXPECT_FALSE(PageOf(h)->ClockRunning());

    ASSERT_TRUE(h.Tap(Nursery("getPage/okBtn")));
    h.Step(0.2);
    EXPECT_FALSE(h.Active(Hub("childPage")));
    EXPECT_TRUE(h.Active(kCoinOrigin));
    const std::vector<engine::Node*> babies = h.ChildrenNamed(kAllFish, "childfish_1");
    ASSERT_EQ(babies.size(), 1u);
    // In the tank the baby is drawn by a SpriteRenderer on its "fish" child, not by a UI Image, so
    // its hue has to be checked separately from the picture on the page.
    auto* body = babies[0]->Find("fish")->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(HueOf(body->GetSharedMaterial().get()), static_cast<float>(hue));
}

// Breeding is set up through stored values alone, without a tap on a kind, so the picture can only
// be right if it follows the stored cChooseFishChild. Kind 2 is used so that a fallback to kind 1
// would show.
TEST(Nursery, TheHatchPictureIsTheBredKindEvenWhenThePageNeverShowedItsParents) {
    SceneHarness h;
    BootSetup setup = ReturningPlayer();
    setup.ints.insert(setup.ints.end(), {{"fish2", 2}, {"cChooseFishChild", 2}});
    setup.strings.emplace_back("PetBabyWaitTime", "2025/06/01 09:55:00");  // 5 min before boot
    ASSERT_TRUE(h.BootIntoMain(setup));
    ASSERT_FALSE(h.PrefString("PetBabyWaitTime").empty()) << "not due when the home opened";
    // Moves the clock directly, not through Advance, so that no frame runs before the page opens.
    // The stamp is 5 minutes old at boot; 10 more make about 15, well past the limit.
    h.Program().GetWallClock().Advance(600);
    OpenNursery(h);
    ASSERT_TRUE(h.Active(Nursery("getPage"))) << "overdue: it hatches as the page opens";
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Nursery("getPage/main")), "fish2"));
    const int hue = home::FishData::Instance().GetChildFish(2);
    EXPECT_GE(hue, 10);
    auto* picture = h.Find(Nursery("getPage/main"))->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(HueOf(picture->GetSharedMaterial().get()), static_cast<float>(hue));
}

// The reward event is raised by hand for the cases that must do nothing: the right tag with
// nothing breeding, and another page's tag during breeding. Only then does the real button run a
// whole advert.
TEST(Nursery, TheAdvertHatchesAtOnceButOnlyWhileBreeding) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance();
    ASSERT_NE(ads, nullptr);
    OpenNursery(h);

    // Late, while idle: nothing is bred.
    ads->OnRewardRewarded.Invoke("SpeedAD");
    h.Step(0.1);
    EXPECT_FALSE(h.Active(Nursery("getPage")));
    EXPECT_EQ(home::FishData::Instance().GetChildFish(1), 0);
    EXPECT_EQ(h.PrefString("PetBabyWaitTime"), "");

    ASSERT_TRUE(h.Tap(KindCell(1)));
    ASSERT_TRUE(h.Tap(Nursery("heart/heart")));
    // One minute of the ten has passed, so a hatch after this point cannot come from the clock.
    Advance(h, 59);
    ads->OnRewardRewarded.Invoke("GetGoldAD");  // another page's advert
    h.Step(0.1);
    EXPECT_FALSE(h.Active(Nursery("getPage")));
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(Nursery("Time/speedBtn")));
    // StepUntil returns an empty optional when the 10 seconds run out, so has_value() fails the
    // test if the advert never closes.
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 10).has_value());
    h.Step(0.1);
    ASSERT_TRUE(h.Active(Nursery("getPage"))) << "nine minutes early, the advert hatches it";
    EXPECT_GE(home::FishData::Instance().GetChildFish(1), 10);
    EXPECT_EQ(h.PrefString("PetBabyWaitTime"), "");
}

// The page pointer is taken once and used after the page is closed and reopened, which relies on
// quitBtn hiding the page and not destroying it.
TEST(Nursery, OneClockThatStopsWithThePage) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    OpenNursery(h);
    ASSERT_TRUE(h.Tap(KindCell(1)));
    ASSERT_TRUE(h.Tap(Nursery("heart/heart")));
    shops::ChildPage* page = PageOf(h);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ClockRunning());
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(Nursery("quitBtn")));
    h.Step(0.1);
    EXPECT_FALSE(h.Active(Hub("childPage")));
    EXPECT_FALSE(page->ClockRunning()) << "the clock stops with the page";
    // About 701 s go by, more than the limit, so only the stopped clock explains why the stamp
    // stays and no hue is recorded.
    Advance(h, 700);
    EXPECT_FALSE(h.PrefString("PetBabyWaitTime").empty()) << "no hatch behind a hidden page";
    EXPECT_EQ(home::FishData::Instance().GetChildFish(1), 0);

    // Shown again twice: one clock, and the overdue baby hatches at once.
    OpenNursery(h);
    ASSERT_TRUE(h.Active(Nursery("getPage")));
    // With the baby hatched there is nothing left to time, so opening the page must not leave a
    // clock running.
    EXPECT_FALSE(page->ClockRunning());
    ASSERT_TRUE(h.Tap(Nursery("getPage/okBtn")));
    h.Step(0.1);
    // Exactly one baby: a second clock or a repeated hatch would put another into the tank.
    EXPECT_EQ(h.ChildrenNamed(kAllFish, "childfish_1").size(), 1u);
}

// The text cannot be read as a time, so the page has to fall back to its idle state and empty the
// key, not hatch or show a countdown.
TEST(Nursery, AStampThatIsNotATimeCountsAsNoBreedingAndIsCleared) {
    SceneHarness h;
    BootSetup setup = ReturningPlayer();
    setup.strings.emplace_back("PetBabyWaitTime", "tomorrow");
    ASSERT_TRUE(h.BootIntoMain(setup));
    OpenNursery(h);
    EXPECT_TRUE(h.Active(Nursery("choose"))) << "the list, as with no breeding";
    EXPECT_FALSE(h.Active(Nursery("Time")));
    EXPECT_FALSE(h.Active(Nursery("getPage")));
    EXPECT_EQ(h.PrefString("PetBabyWaitTime"), "");
}

TEST(Nursery, AMaskedKindIsBoughtFromTheListToCompleteAPair) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_EQ(h.PrefInt("fish2"), 1);
    OpenNursery(h);
    h.ClearSounds();
    // The same tap that selects a kind with two owned buys a fish when the cell is masked.
    ASSERT_TRUE(h.Tap(KindCell(2)));
    EXPECT_EQ(h.PrefInt("fish2"), 2);
    EXPECT_EQ(Gold(), 120 - FishPrice(2));
    EXPECT_EQ(h.CountSound("pay"), 1);
    EXPECT_EQ(h.ChildrenNamed(kAllFish, "fish2").size(), 2u) << "the new fish is in the tank";
    EXPECT_FALSE(h.Active(KindCell(2) + "/mask")) << "now a pair: it can be bred";
    EXPECT_EQ(h.TextOf(KindCell(2) + "/txt").value_or(""), "2");

    h.ClearSounds();
    // The refusal depends on the purchase above: of 120 gold 60 are left, 10 short of this price,
    // so the count of kind 3 stays 0 and the gold page opens.
    ASSERT_TRUE(h.Tap(KindCell(3)));  // 70 gold, 60 left
    h.Step(0.2);
    EXPECT_EQ(h.PrefInt("fish3"), 0);
    EXPECT_TRUE(h.Active("Canvas/ADPage")) << "too little gold: the not-enough-gold page";
}

}  // namespace
}  // namespace scenes::test
