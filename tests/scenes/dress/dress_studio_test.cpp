// The dress-up studio opened from the home and played through the real hit tests: its tabs and
// lists, putting items on the doll, the colour slider, the effects of a visit's changes, and the
// ways back home.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/doll/model_controller.h"
#include "game/dress/dress_catalogue.h"
#include "game/dress/dress_game.h"
#include "game/dress/dress_ui.h"
#include "game/lists/scroll_item.h"
#include "game/lists/scroll_view.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/dress/dress_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

using Slot = engine::Handle<engine::Node> doll::ModelController::*;

// The fallback is far from any real position, so a missing node fails a comparison instead of
// passing as x = 0.
float AnchoredX(const SceneHarness& h, const std::string& path) {
    engine::Node* node = h.Find(path);
    auto* rt = node ? engine::RectTransform::Of(node) : nullptr;
    return rt ? rt->anchoredPosition.x : -1e9f;
}

// The slot is a pointer to a member of the doll, which lets a table row name the part it checks.
// An empty slot, a missing renderer and a missing sprite all give "".
std::string SpriteOnSlot(const doll::ModelController& doll, Slot slot) {
    engine::Node* node = (doll.*slot).Get();
    auto* renderer = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite ? renderer->sprite->GetName() : std::string();
}

engine::Slider* SliderOf(const SceneHarness& h) {
    engine::Node* node = h.Find(Studio("Slider"));
    return node ? node->GetComponent<engine::Slider>() : nullptr;
}

TEST(DressStudio, TheHomesDressButtonOpensItThroughTheLoadingScreenAndItsHomeButtonGoesBack) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    // Cleared so that the search for "not in the game yet" below covers this trip and not the
    // boot.
    h.Logs().Clear();
    ASSERT_TRUE(h.Tap(Button("dressBtn")));
    // Short enough to catch the loading screen before it gives way to the studio.
    h.Step(0.2);
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "loading");
    ASSERT_TRUE(WaitForScene(h, "dress"));
    h.Step(1.2);
    EXPECT_FALSE(h.Logs().Contains("not in the game yet"));
    ASSERT_NE(StudioPage(h), nullptr);
    ASSERT_NE(StudioDoll(h), nullptr);
    EXPECT_GE(h.CountSound("bgm_dress"), 1);
    // Every list shows the doll's own "ui_" pictures.
    for (const dress::Category& c : dress::kCategories) {
        const std::string word(c.word);
        ui::ScrollItem* first = StudioItem(h, word, 1);
        ASSERT_NE(first, nullptr) << word;
        // Items count from 1, but the magic list's pictures start at 0: hair item 1 shows
        // "ui_hair_1" while magic item 1 shows "ui_magic_0".
        EXPECT_EQ(h.SpriteOf(first->GetNode()), "ui_" + word + (word == "magic" ? "_0" : "_1"));
    }

    ASSERT_TRUE(h.Tap(Studio("quitBtn")));
    ASSERT_TRUE(WaitForScene(h, "main"));
    h.Step(0.2);
    EXPECT_NE(h.Find(Button("dressBtn")), nullptr) << "back in the aquarium";
}

TEST(DressStudio, ItsMakeupButtonOpensTheMakeupStudio) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    h.Logs().Clear();
    ASSERT_TRUE(h.Tap(Studio("makeBtn")));
    ASSERT_TRUE(WaitForScene(h, "makeup"));
    for (const engine::LogLine& line : h.Logs().Lines())
        EXPECT_EQ(line.text.find("not in the game yet"), std::string::npos) << line.text;
}

// Goes through the categories backwards because hair, the first, is already open. Starting with
// hair would tap a tab that is already on and prove no change.
TEST(DressStudio, EachTabOpensOnlyItsListWithItsSliderAndPose) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    // The first tab is on when the page starts and opens its category as a tap would.
    EXPECT_EQ(StudioPage(h)->cChoose, "hair");
    EXPECT_TRUE(h.Active(Studio("allchoose/hair")));
    EXPECT_TRUE(h.Active(Studio("Slider")));
    // Opened from the last category back to the first, so every tab changes.
    for (auto it = dress::kCategories.rbegin(); it != dress::kCategories.rend(); ++it) {
        const dress::Category& c = *it;
        const std::string word(c.word);
        SCOPED_TRACE(word);
        ASSERT_TRUE(OpenTab(h, word));
        EXPECT_EQ(StudioPage(h)->cChoose, word);
        // The slider is shared by the categories, and shows only for those whose part can be
        // tinted.
        EXPECT_EQ(h.Active(Studio("Slider")), c.tinted);
        if (c.tinted) {
            EXPECT_EQ(SliderOf(h)->GetValue(), 0);
        }
        for (const dress::Category& other : dress::kCategories) {
            const std::string name(other.word);
            EXPECT_EQ(h.Active(Studio("allchoose/" + name)), name == word) << name;
            // The open tab stands at x = 40 and the others at 65, so this also checks that the tab
            // left behind went back to its place.
            EXPECT_FLOAT_EQ(AnchoredX(h, Studio("alltoggle/" + name)), name == word ? 40 : 65) << name;
        }
        // The list has finished scrolling in: OpenTab has waited out the one-second move, and x =
        // 0 is where it ends.
        EXPECT_FLOAT_EQ(AnchoredX(h, Studio("allchoose/" + word)), 0);
        const engine::Node* doll = StudioDoll(h)->GetNode();
        // The category names its pose and the catalogue holds the figures, so this follows any
        // change made there. The doll is compared after OpenTab's wait, within a small tolerance.
        const dress::Pose pose = *dress::PoseOf(c.pose);
        EXPECT_NEAR(doll->GetLocalPosition().x, pose.position.x, 1e-3);
        EXPECT_NEAR(doll->GetLocalPosition().y, pose.position.y, 1e-3);
        EXPECT_NEAR(doll->GetLocalScale().x, pose.scale, 1e-3);
    }
}

TEST(DressStudio, AFreeItemGoesOnTheDollAndIntoHerDress) {
    struct Row {
        const char* category;
        int item;
        Slot slot;
        const char* sprite;  // "" when the item clears the slot
        int index;           // in the dress array
        int variant;
    };
    // These must be items that are free for a returning player, since a tap on a locked one tries
    // to buy it instead of putting it on. The variant equals the item number except for magic,
    // where item 1 is variant 0 and leaves the slot empty.
    const Row rows[] = {
        {"hair", 3, &doll::ModelController::hairb, "hair_h_3", 9, 3},
        {"toushi", 2, &doll::ModelController::hairacc, "toushi_2", 10, 2},
        {"bracelet", 2, &doll::ModelController::braceletr, "bracelet_2", 11, 2},
        {"top", 2, &doll::ModelController::top, "top_2", 12, 2},
        {"fish", 3, &doll::ModelController::under1, "fish_3", 13, 3},
        {"waist", 3, &doll::ModelController::under2, "waist_3", 14, 3},
        {"tail", 4, &doll::ModelController::under3, "tail_4", 15, 4},
        {"magic", 1, &doll::ModelController::magic, "", 16, 0},
    };
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.category);
        ASSERT_TRUE(OpenTab(h, row.category));
        ASSERT_TRUE(TapItem(h, row.category, row.item));
        const doll::ModelController* doll = StudioDoll(h);
        // The exact comparison accepts the magic row, whose expected name is "" because the slot
        // is cleared.
        EXPECT_TRUE(SpriteIs(SpriteOnSlot(*doll, row.slot), row.sprite) || SpriteOnSlot(*doll, row.slot) == row.sprite)
            << SpriteOnSlot(*doll, row.slot);
        EXPECT_EQ(doll->cData[static_cast<size_t>(row.index)], row.variant);
        // The list's own marker sits on the tapped item.
        engine::Node* marker = StudioPage(h)->MarkerOf(row.category);
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->IsActiveInHierarchy());
        // The marker is made a child of the tapped item's node, so its parent tells which item is
        // chosen and it scrolls along with the list.
        EXPECT_EQ(marker->GetParent(), StudioItem(h, row.category, row.item)->GetNode());
    }
    // Each list kept its marker: the hair's is still on hair item 3.
    EXPECT_EQ(StudioPage(h)->MarkerOf("hair")->GetParent(), StudioItem(h, "hair", 3)->GetNode());
}

TEST(DressStudio, TheSliderTintsTheOpenPartAndAnotherTabOrItemPutsItBack) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    // The same track node serves all the tinted parts, so its position is worked out once and
    // reused under several tabs.
    engine::Node* track = h.Find(Studio("Slider"));
    ASSERT_NE(track, nullptr);
    const auto at = h.WindowPointOf(track);
    ASSERT_TRUE(at);
    const engine::Vec2 size = engine::RectTransform::Of(track)->GetSize();
    // A press three quarters along the track (the knob's area is 44 pixels shorter).
    const engine::Vec2 threeQuarters{at->x + (size.x - 44) / 4 * h.WindowSize().x / 768, at->y};

    ASSERT_TRUE(OpenTab(h, "top"));
    // The point is the track's centre plus a quarter of the knob's range, scaled from the
    // 768-pixel canvas to the window. With a track 444 wide and a window 768 wide that is 400 / 4
    // = 100 pixels right of the centre.
    h.PointerDown(threeQuarters);
    h.PointerUp(threeQuarters);
    doll::ModelController* doll = StudioDoll(h);
    const int topHue = doll::ModelController::HueOf(doll->top.Get());
    // Three quarters along gives 75, so the slider runs from 0 to 100; the margin of 2 allows for
    // rounding to whole pixels.
    EXPECT_NEAR(topHue, 75, 2);
    // The hue is held twice, on the slot's renderer and in the doll's own field, and the two must
    // agree.
    EXPECT_EQ(doll->topColor, topHue);

    // The hair moved to the middle, then the top tab: the slider goes back to 0 and so does the
    // top's hue.
    ASSERT_TRUE(OpenTab(h, "hair"));
    // A tap on the track lands at its centre, hence about 50. Place 17 of the doll's array holds
    // the hair's hue.
    ASSERT_TRUE(h.Tap(track));
    EXPECT_NEAR(doll->cData[17], 50, 2);
    EXPECT_EQ(doll::ModelController::HueOf(doll->top.Get()), topHue) << "the hair's slider leaves the top";
    ASSERT_TRUE(OpenTab(h, "top"));
    // Returning to a tab resets its part's hue as well as the slider, so the knob and the colour
    // on the doll keep agreeing.
    EXPECT_EQ(SliderOf(h)->GetValue(), 0);
    EXPECT_EQ(doll::ModelController::HueOf(doll->top.Get()), 0);

    // Tinted hair, then another hairstyle: hue 0 and the slider at 0.
    ASSERT_TRUE(OpenTab(h, "hair"));
    ASSERT_TRUE(h.Tap(track));
    // Without a hue above 0 here, the checks for 0 after the next tap would prove nothing.
    ASSERT_GT(doll->cData[17], 0);
    ASSERT_TRUE(TapItem(h, "hair", 7));
    EXPECT_EQ(doll->cData[17], 0);
    EXPECT_EQ(doll::ModelController::HueOf(doll->hairb.Get()), 0);
    EXPECT_EQ(SliderOf(h)->GetValue(), 0);
}

// Counts seven changes within one visit. Odd ones play none of the three sounds; changes 2, 4 and
// 6 play change4, change5 and change1 in turn. The sixth also brings up the heart.
TEST(DressStudio, ChangesAlternateTheirEffectsAndTheSixthShowsTheHeartOnce) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    EXPECT_FALSE(h.Active("Game/heart"));
    const char* sounds[] = {"", "change4", "", "change5", "", "change1", ""};
    for (int change = 1; change <= 7; ++change) {
        SCOPED_TRACE("change " + std::to_string(change));
        // Cleared on every round, so each count below is for a single change and not the running
        // total.
        h.ClearSounds();
        // Hair items 1 and 3, in turn.
        ASSERT_TRUE(TapItem(h, "hair", change % 2 ? 1 : 3));
        h.Step(0.1);
        for (const char* sound : {"change1", "change4", "change5"})
            EXPECT_EQ(h.CountSound(sound), std::string(sound) == sounds[change - 1] ? 1 : 0) << sound;
        // The heart's sound plays at the sixth change alone, but its node stays on afterwards, so
        // at the seventh the count is back to 0 while the node is still active.
        EXPECT_EQ(h.CountSound("heart"), change == 6 ? 1 : 0);
        EXPECT_EQ(h.Active("Game/heart"), change >= 6);
        // playNum flips with each change: 1 after the first, 0 after the second, and so on. The
        // sounds fall on the changes that leave it at 0.
        EXPECT_EQ(StudioGame(h)->changes.playNum, change % 2);
    }
}

// The same button does two things in turn: the first tap stays in the studio and switches to
// showing the doll off, the second leaves for the home through the loading screen.
TEST(DressStudio, TheSaveButtonShowsTheDollOffThenGoesHome) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    ASSERT_TRUE(OpenStudioFromHome(h));
    EXPECT_FALSE(h.Active(Studio("CamBtn")));
    ASSERT_TRUE(h.Tap(Studio("SaveBtn")));
    // Gives the doll time to move to her showing-off pose, whose position and scale are checked
    // below.
    h.Step(0.6);
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "dress");
    EXPECT_TRUE(h.Active(Studio("CamBtn")));
    EXPECT_TRUE(h.Active(Studio("galleryBtn")));
    // The styling controls must be gone in this mode, while the camera and gallery buttons checked
    // above take their place.
    for (const char* hidden : {"allchoose", "alltoggle", "makeBtn", "Slider"})
        EXPECT_FALSE(h.Active(Studio(hidden))) << hidden;
    const engine::Node* doll = StudioDoll(h)->GetNode();
    EXPECT_NEAR(doll->GetLocalPosition().x, 0.35f, 1e-3);
    EXPECT_NEAR(doll->GetLocalScale().x, 0.7f, 1e-3);

    ASSERT_TRUE(h.Tap(Studio("SaveBtn")));
    h.Step(0.2);
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "loading");
    ASSERT_TRUE(WaitForScene(h, "main"));
}

}  // namespace
}  // namespace scenes::test
