// The hatchery opened from the home's collection button and played through the real hit tests:
// caring for an egg with its three tools, the hatch on the wall clock, the newborn page and its
// gold, the countdown page and its advert, hatches that finished while the game was closed, the
// clam shells' coins, and the way back home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hatchery/eggfish_data.h"
#include "game/hatchery/eggspeed_page.h"
#include "game/hatchery/petcollect_game.h"
#include "game/hatchery/petcollect_ui.h"
#include "game/records/prefs_array.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/dress/dress_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// Paths fall under two roots: pages and their buttons hang below the canvas, while the eggs,
// shells, floor and pulled-out tools are world objects below Game. A path built with the wrong
// helper finds no node.
std::string Page(const std::string& path) { return "Canvas/UI/" + path; }
std::string Play(const std::string& path) { return "Game/" + path; }

// Null as long as the canvas node or its component is missing, which OpenHatchery uses to tell
// that the page is really there and not just the scene's name. The tests that dereference the
// result do so after OpenHatchery has succeeded.
hatchery::PetcollectUI* HatcheryPage(const SceneHarness& h) {
    engine::Node* node = h.Find("Canvas/UI");
    return node ? node->GetComponent<hatchery::PetcollectUI>() : nullptr;
}

// Finds the page even while it is hidden, which the speed advert test relies on when it delivers a
// reward to a page that has already closed.
hatchery::EggspeedPage* SpeedPage(const SceneHarness& h) {
    engine::Node* node = h.Find(Page("speedPage"));
    return node ? node->GetComponent<hatchery::EggspeedPage>() : nullptr;
}

// Needs the aquarium on screen and gives up at the first step that fails. The half second at the
// end also lets the hatchery's first tick run, so hatches that are already due have been collected
// by the time this returns true.
bool OpenHatchery(SceneHarness& h) {
    if (!h.Tap(Button("petcollectBtn"))) return false;
    if (!WaitForScene(h, "petcollect") || !HatcheryPage(h)) return false;
    h.Step(0.5);
    return true;
}

// Drags tool `tool` out of its button onto egg `egg` and waits until its care is done.
bool GiveTool(SceneHarness& h, int tool, int egg) {
    // The egg is handed over as a lookup by path and not as a node pointer, so the drag asks for
    // it when it needs it.
    const std::string eggPath = Play("allEgg/" + std::to_string(egg) + "/egg");
    if (!h.DragOnto(h.Find(Page("choose/" + std::to_string(tool))), [&] { return h.Find(eggPath); }, 0.6, 0.1))
        return false;
    h.Step(2.0);  // flight, effect and the input lock
    // True means that the drag was carried out, not that the egg took the tool. The callers read
    // that from the sounds, the "right" marks and the step record.
    return true;
}

// Despite the key's name the record is a list of fish numbers in the order they were collected,
// not a count: after fish 2, 3 and 4 hatch it reads {2, 3, 4}. It is read from the store, so it
// shows what has been saved and not what a page displays.
std::vector<int> Collection(const SceneHarness& h) {
    (void)h;
    return records::PrefsArray::GetIntArray("TotalEggFishCount");
}

// A player who has seen the hand tip already and starts with 10 gold, so each expected sum below
// is 10 plus what was paid.
BootSetup Player() {
    BootSetup setup = ReturningPlayer();
    setup.ints.emplace_back("PetCollectTip", 1);
    setup.ints.emplace_back("GoldNum", 10);
    return setup;
}

TEST(Hatchery, AnEggCaredForWithItsThreeToolsHatchesFishOneAfterFiveSecondsAndPaysItsGold) {
    SceneHarness h;
    // Built without Player(), because PetCollectTip must be unset for the hand to appear. The gold
    // is the same 10.
    BootSetup setup = ReturningPlayer();
    setup.ints.emplace_back("GoldNum", 10);
    ASSERT_TRUE(h.BootIntoMain(setup));
    ASSERT_TRUE(OpenHatchery(h));
    EXPECT_TRUE(h.Active(Play("tiphand"))) << "the first visit shows the hand";
    EXPECT_EQ(h.PrefInt("PetCollectTip"), 1);
    EXPECT_FALSE(h.Active(Page("choose")));

    ASSERT_TRUE(h.Tap(Play("allEgg/1/egg")));
    h.Step(0.2);
    EXPECT_TRUE(h.Active(Page("choose")));
    EXPECT_TRUE(h.Active(Play("allEgg/1/eggCol")));
    for (int t = 1; t <= 3; ++t) EXPECT_FALSE(h.Active(Page("choose/" + std::to_string(t) + "/right")));

    // Drops the sounds made by opening the page and picking the egg, so the counts below start
    // from zero.
    h.ClearSounds();
    ASSERT_TRUE(GiveTool(h, 1, 1));
    EXPECT_EQ(h.CountSound("watering"), 1);
    EXPECT_TRUE(h.Active(Page("choose/1/right")));
    EXPECT_FALSE(h.Active(Play("allchoose/fun1"))) << "the tool is back in its button";
    ASSERT_TRUE(GiveTool(h, 2, 1));
    EXPECT_EQ(h.CountSound("music"), 1);
    ASSERT_TRUE(GiveTool(h, 3, 1));
    EXPECT_EQ(h.CountSound("heart"), 1);
    EXPECT_EQ(h.CountSound("fishegg"), 1);
    // Read after GiveTool has stepped its two seconds, so part of the five-second wait is already
    // over. The wait is therefore measured from this stored time and not from the moment of this
    // line.
    const std::string started = h.PrefString("EggTime1");
    // The steps are recorded in the order the tools were given, and the third one is what starts
    // the hatch.
    EXPECT_EQ(records::PrefsArray::GetIntArray("egg1StepData"), (std::vector<int>{1, 2, 3}));
    // The egg is tied to its fish when the hatch starts: Egg1FishNum holds the number it will
    // hatch, and EggGetFishNum moves on to 2, the number for the next egg.
    EXPECT_EQ(h.PrefInt("Egg1FishNum"), 1);
    EXPECT_EQ(h.PrefInt("EggGetFishNum"), 2);
    EXPECT_FALSE(h.Active(Page("choose"))) << "the list closes once the egg hatches";
    EXPECT_TRUE(h.Active(Play("allEgg/1/egg/bubble/fish")));

    // Started at `started`; the first fish waits five whole seconds from there.
    const engine::DateTime begun = *engine::DateTime::Parse(started);
    ASSERT_TRUE(h.StepUntil([&] { return h.Active(Page("GetfishPage")); }, 8).has_value());
    const engine::DateTime hatched = h.Engine().GetWallClock().Now();
    // StepUntil stops as soon as the page shows, so the clock still reads the second of the hatch
    // and the difference can be compared exactly.
    EXPECT_EQ(hatched.CivilSeconds() - begun.CivilSeconds(), 5) << "hatched when the wait was reached";
    EXPECT_EQ(h.SpriteOf(Page("GetfishPage/main")), "ui_eggfish1");
    EXPECT_EQ(h.TextOf(Page("GetfishPage/gold/txt")), "x1");
    EXPECT_TRUE(h.Active(Page("GetfishPage/star/1")));
    EXPECT_FALSE(h.Active(Page("GetfishPage/star/2")));
    EXPECT_EQ(Collection(h), (std::vector<int>{1}));
    // The hatch empties the egg's record, both time and steps, so the same egg can be cared for
    // again from the start.
    EXPECT_EQ(h.PrefString("EggTime1"), "");
    EXPECT_TRUE(records::PrefsArray::GetIntArray("egg1StepData").empty());
    EXPECT_FALSE(h.Active(Play("allEgg/1/egg/bubble/fish")));

    ASSERT_TRUE(h.Tap(Page("GetfishPage/getBtn")));
    h.Step(0.3);
    // 10 gold from the setup and 1 for fish 1. The gold comes with the button, not with the hatch
    // itself.
    EXPECT_EQ(Gold(), 11);
    EXPECT_FALSE(h.Active(Page("GetfishPage")));
    EXPECT_TRUE(h.Active(Page("swimPage"))) << "the newborn joins the fish on the swim page";
    EXPECT_TRUE(h.Active(Page("swimPage/allfish/1")));
    // A reward for the page that has gone pays nothing.
    HatcheryPage(h)->ADReward("GoldReward");
    EXPECT_EQ(Gold(), 11);
    EXPECT_TRUE(h.MissingAssetLines().empty());

    // Two different quit buttons: the first closes the swim page alone, the second leaves the
    // hatchery.
    ASSERT_TRUE(h.Tap(Page("swimPage/quitBtn")));
    h.Step(0.2);
    ASSERT_TRUE(h.Tap(Page("quitBtn")));
    ASSERT_TRUE(WaitForScene(h, "main"));
    EXPECT_NE(h.Find(Button("petcollectBtn")), nullptr) << "back in the aquarium";
}

TEST(Hatchery, AToolTheEggHasStaysInItsButtonAndAToolLetGoAwayFromTheEggCountsNothing) {
    SceneHarness h;
    BootSetup setup = Player();
    // Egg 2 has had tool 2 and has no start time, so it is an egg halfway through its care: a tap
    // opens the tool list with that one tool marked.
    setup.strings.emplace_back("egg2StepData", records::PrefsArray::EncodeIntArray(std::vector<int>{2}));
    ASSERT_TRUE(h.BootIntoMain(setup));
    ASSERT_TRUE(OpenHatchery(h));
    ASSERT_TRUE(h.Tap(Play("allEgg/2/egg")));
    h.Step(0.2);
    EXPECT_TRUE(h.Active(Page("choose/2/right")));

    // Pressed and released by hand instead of with Tap, because the check has to happen while the
    // finger is still down. That is when a tool that can be given would leave its button.
    h.PointerDown(*h.WindowPointOf(h.Find(Page("choose/2"))));
    h.Step(0.1);
    EXPECT_FALSE(h.Active(Play("allchoose/fun2"))) << "a given tool is not pulled out";
    h.PointerUp(*h.WindowPointOf(h.Find(Page("choose/2"))));
    h.Step(0.1);

    // The watering can dropped on the empty sea hides and the egg keeps its list.
    const engine::Vec2 away = *h.WindowPointOf(h.Find(Play("shell2")));
    // Shell 2 serves only as a point well away from the eggs.
    ASSERT_TRUE(h.DragAlong(h.Find(Page("choose/1")), {away}, 0.4));
    h.Step(0.5);
    EXPECT_FALSE(h.Active(Play("allchoose/fun1")));
    EXPECT_EQ(records::PrefsArray::GetIntArray("egg2StepData"), (std::vector<int>{2}));

    // A tap on the floor puts the egg down.
    ASSERT_TRUE(h.Tap(Play("allEgg/2/egg")));
    h.Step(0.1);
    EXPECT_TRUE(h.Active(Play("allEgg/2/eggCol")));
    ASSERT_TRUE(h.Tap(Play("floor")));
    h.Step(0.1);
    // Putting the egg down closes the list and clears eggCol together, the two things that picking
    // it had turned on.
    EXPECT_FALSE(h.Active(Page("choose")));
    EXPECT_FALSE(h.Active(Play("allEgg/2/eggCol")));
}

TEST(Hatchery, AToolTakenByTheEggFliesOnAfterTheFingerLiftsAndCountsOnce) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(Player()));
    ASSERT_TRUE(OpenHatchery(h));
    ASSERT_TRUE(h.Tap(Play("allEgg/1/egg")));
    h.Step(0.2);
    const std::string eggPath = Play("allEgg/1/egg");
    h.ClearSounds();
    // Held on the egg and still moving over it after the contact, then let go mid-flight.
    ASSERT_TRUE(h.DragOnto(h.Find(Page("choose/1")), [&] { return h.Find(eggPath); }, 0.5, 0.3, false));
    // Taken after the drag, so the moves that follow start from where the egg is on screen now.
    const engine::Vec2 onEgg = *h.WindowPointOf(h.Find(eggPath));
    // A further move over the egg, when the tool has already been taken, must not count as a
    // second contact.
    h.PointerMove({onEgg.x + 20, onEgg.y});
    h.Step(0.05);
    h.PointerUp({onEgg.x + 20, onEgg.y});
    h.Step(0.05);
    EXPECT_TRUE(h.Active(Play("allchoose/fun1"))) << "letting go does not hide a tool on its way";
    h.Step(2.0);
    EXPECT_FALSE(h.Active(Play("allchoose/fun1")));
    EXPECT_EQ(h.CountSound("watering"), 1);
    // One sound and one entry: a second contact would show up here as {1, 1} or in the sound count
    // above.
    EXPECT_EQ(records::PrefsArray::GetIntArray("egg1StepData"), (std::vector<int>{1}));
    EXPECT_TRUE(h.Active(Page("choose/1/right")));
}

TEST(Hatchery, HatchesThatEndedWhileTheGameWasClosedShowTheirPagesOneByOneAndEachPaysOnce) {
    SceneHarness h;
    BootSetup setup = Player();
    // All three steps and a start time make an egg that is hatching, so the loop puts all three
    // eggs in that state.
    const std::string three = records::PrefsArray::EncodeIntArray(std::vector<int>{1, 2, 3});
    for (int egg = 1; egg <= 3; ++egg) {
        setup.strings.emplace_back("egg" + std::to_string(egg) + "StepData", three);
        setup.strings.emplace_back("EggTime" + std::to_string(egg), "2025/06/01 08:00:00");
        setup.ints.emplace_back("Egg" + std::to_string(egg) + "FishNum", egg + 1);  // fish 2, 3, 4
    }
    // Eggs 1 to 3 hold fish 2 to 4, so the next number to hand out is 5, in step with what the
    // game would have stored itself.
    setup.ints.emplace_back("EggGetFishNum", 5);
    ASSERT_TRUE(h.BootIntoMain(setup));  // two hours later
    ASSERT_TRUE(OpenHatchery(h));
    EXPECT_EQ(Collection(h), (std::vector<int>{2, 3, 4})) << "all three hatched at the first tick";
    // The fish enter the collection at once, but their pages queue up in newborns and the gold of
    // each waits for its own button.
    EXPECT_EQ(HatcheryPage(h)->newborns.Size(), 3u);

    // Fish 2 plainly (3 gold), fish 3 with the advert (3 x 5), fish 4 plainly (8).
    EXPECT_EQ(h.SpriteOf(Page("GetfishPage/main")), "ui_eggfish2");
    ASSERT_TRUE(h.Tap(Page("GetfishPage/getBtn")));
    h.Step(0.3);
    EXPECT_EQ(Gold(), 13);
    EXPECT_EQ(h.SpriteOf(Page("GetfishPage/main")), "ui_eggfish3");
    EXPECT_EQ(h.TextOf(Page("GetfishPage/gold/txt")), "x5");
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(Page("GetfishPage/ADBtn")));
    // Waits for both conditions, since the reward and the end of the advert need not fall in the
    // same frame. 13 is the gold before the advert, so any other value means that the reward has
    // arrived.
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing() && Gold() != 13; }, 20).has_value());
    h.Step(0.3);
    // 13 and three times fish 3's 5 gold make 28.
    EXPECT_EQ(Gold(), 28);
    // The same reward delivered again (late) pays nothing, not even for the next newborn.
    HatcheryPage(h)->ADReward("GoldReward");
    EXPECT_EQ(Gold(), 28);
    EXPECT_EQ(h.SpriteOf(Page("GetfishPage/main")), "ui_eggfish4");
    ASSERT_TRUE(h.Tap(Page("GetfishPage/getBtn")));
    h.Step(0.3);
    // 28 and fish 4's 8 gold make 36. The two late rewards in these tests would have broken the
    // sum.
    EXPECT_EQ(Gold(), 36);
    EXPECT_FALSE(h.Active(Page("GetfishPage")));
    EXPECT_TRUE(h.Active(Page("swimPage"))) << "opened once, after the last newborn";
    EXPECT_EQ(h.PrefInt("GoldNum"), 36);
}

TEST(Hatchery, TheSpeedAdvertHatchesTheLongestWaitAtOnceAndALateOneChangesNothing) {
    SceneHarness h;
    BootSetup setup = Player();
    setup.strings.emplace_back("egg3StepData", records::PrefsArray::EncodeIntArray(std::vector<int>{3, 1, 2}));
    setup.strings.emplace_back("EggTime3", "2025/06/01 09:59:00");  // a minute before the boot
    setup.ints.emplace_back("Egg3FishNum", 24);
    setup.ints.emplace_back("EggGetFishNum", 25);
    const std::string full = records::PrefsArray::EncodeIntArray(
        std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
    // With 23 fish collected beforehand, one hatch of fish 24 makes 24, and a second hatch would
    // show as a longer list.
    setup.strings.emplace_back("TotalEggFishCount", full);
    ASSERT_TRUE(h.BootIntoMain(setup));
    ASSERT_TRUE(OpenHatchery(h));
    ASSERT_TRUE(h.Tap(Play("allEgg/3/egg")));
    h.Step(0.1);
    ASSERT_TRUE(h.Active(Page("speedPage")));
    EXPECT_FALSE(h.Active(Page("choose"))) << "a hatching egg takes no tools";
    const std::optional<std::string> left = h.TextOf(Page("speedPage/time"));
    ASSERT_TRUE(left.has_value());
    // Both sides are written as two digits, a colon and two digits, so comparing the strings
    // orders them like the times. A minute had passed at boot, and the lower bound allows another
    // half minute for the way in.
    EXPECT_LE(*left, std::string("43:00")) << *left;
    EXPECT_GE(*left, std::string("42:30")) << *left;

    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(Page("speedPage/ADBtn")));
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing() && h.Active(Page("GetfishPage")); }, 20).has_value());
    EXPECT_FALSE(h.Active(Page("speedPage")));
    EXPECT_EQ(h.PrefString("EggTime3"), "");
    EXPECT_EQ(Collection(h).size(), 24u);
    EXPECT_EQ(h.TextOf(Page("GetfishPage/gold/txt")), "x50");

    // A second delivery of the speed advert finds the egg empty: nothing hatches again.
    SpeedPage(h)->ADReward("eggSpeedAD");
    // Steps for more than a second, to give a second hatch the time to appear if one had been
    // started.
    h.Step(1.2);
    EXPECT_EQ(h.PrefString("EggTime3"), "");
    EXPECT_EQ(HatcheryPage(h)->newborns.Size(), 1u);
    ASSERT_TRUE(h.Tap(Page("GetfishPage/getBtn")));
    h.Step(0.3);
    // 10 gold and fish 24's 50, paid once.
    EXPECT_EQ(Gold(), 60);
    EXPECT_EQ(Collection(h).size(), 24u);
}

TEST(Hatchery, TheClamShellsOfferACoinForTwoTicksInFourteen) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(Player()));
    ASSERT_TRUE(OpenHatchery(h));
    EXPECT_FALSE(h.Active(Play("shell1/gold")));
    // The sprite ending in _2 goes with a shell that has no coin, the one ending in _1 with a
    // shell that offers it.
    EXPECT_EQ(h.SpriteOf(Play("shell1")), "beike1_2");
    // Fifteen seconds is enough to reach the coin wherever in the cycle the page starts.
    ASSERT_TRUE(h.StepUntil([&] { return h.Active(Play("shell1/gold")); }, 15).has_value());
    EXPECT_EQ(h.SpriteOf(Play("shell1")), "beike1_1");
    EXPECT_EQ(h.SpriteOf(Play("shell2")), "beike2_1");
    ASSERT_TRUE(h.Tap(Play("shell1/gold")));
    h.Step(0.2);
    EXPECT_EQ(Gold(), 11);
    EXPECT_FALSE(h.Active(Play("shell1/gold")));
    // Each shell keeps its own coin: taking shell 1's leaves shell 2's in place until its time
    // runs out.
    EXPECT_TRUE(h.Active(Play("shell2/gold")));
    ASSERT_TRUE(h.StepUntil([&] { return !h.Active(Play("shell2/gold")); }, 3).has_value());
    EXPECT_EQ(h.SpriteOf(Play("shell2")), "beike2_2");
}

}  // namespace
}  // namespace scenes::test
