// The makeup studio played through the whole program: opened from the home's button, tools
// rubbed onto the face through the real hit tests and 2D triggers, items tapped on, locked
// items bought or opened by an advert, and the strip paged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/drag_components.h"
#include "game/makeup/makeup_game.h"
#include "game/makeup/makeup_ui.h"
#include "game/records/game_data.h"
#include "game/resources/resoureces_searcher.h"
#include "tests/scenes/makeup/makeup_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

struct RubCase {
    const char* category;
    int page;     // of the tool strip
    int item;     // tapped first, to choose a variant the doll does not wear yet
    int variant;  // what the doll wears after the rub
    int zone;     // rubbed over
};

// Every rub category, each over one of its zones (the eyes' second zones are the other eye).
constexpr RubCase kRubs[] = {
    {"eyeshadow", 0, 4, 3, 6}, {"eyebrow", 1, 2, 2, 4},   {"blusher", 1, 1, 1, 1},
    {"eyelash", 2, 3, 3, 3},   {"facedecor", 2, 4, 3, 7},
};

TEST(MakeupStudio, EachRubOverItsZoneAppliesThePartAndTheSameRubOffTheFaceChangesNothing) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    for (const RubCase& c : kRubs) {
        SCOPED_TRACE(c.category);
        ASSERT_TRUE(ShowStripPage(h, c.page));
        ASSERT_TRUE(OpenCategory(h, c.category));
        ASSERT_TRUE(TapItem(h, c.category, c.item));
        const int before = DollPart(h, c.category);
        ASSERT_NE(before, c.variant);

        // Off the face: the drawing shows and is wiped, the doll stays as she was.
        ASSERT_TRUE(Rub(h, c.category, {OffFacePoint(h), {OffFacePoint(h).x, OffFacePoint(h).y + 40}}));
        EXPECT_EQ(DollPart(h, c.category), before);
        EXPECT_EQ(PaintedPixels(h, c.zone), 0);

        // Over the zone: painted under the finger while held, the part on the doll once let go.
        const std::optional<engine::Vec2> zone = ZonePoint(h, c.zone);
        ASSERT_TRUE(zone);
        ASSERT_TRUE(Rub(h, c.category, {*zone, {zone->x + 12, zone->y + 4}, {zone->x - 12, zone->y}}, false));
        EXPECT_GT(PaintedPixels(h, c.zone), 0) << "nothing revealed under the finger";
        h.PointerUp({zone->x - 12, zone->y});
        h.Step(0.5);
        EXPECT_EQ(DollPart(h, c.category), c.variant) << h.HitsAt(*zone);
        EXPECT_EQ(PaintedPixels(h, c.zone), 0) << "the drawing is wiped";
    }
}

TEST(MakeupStudio, BlusherWithoutATapAppliesBlusherOneAndTheMouthFollowsTheWork) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    ASSERT_TRUE(ShowStripPage(h, 1));
    ASSERT_TRUE(OpenCategory(h, "blusher"));
    makeup::MakeupGame* game = StudioGameOf(h);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->ChooseNum, 1);
    const std::optional<engine::Vec2> cheeks = ZonePoint(h, 1);
    ASSERT_TRUE(cheeks);
    ASSERT_TRUE(Rub(h, "blusher", {*cheeks}, false));
    EXPECT_TRUE(SpriteIs(h.SpriteOf("Game/model/body/slots/lip/library_lip"), "r_lipstick1_2")) << "open mouth while rubbing";
    h.PointerUp(*cheeks);
    h.Step(0.5);
    EXPECT_EQ(DollPart(h, "blusher"), 1);
    EXPECT_TRUE(SpriteIs(h.SpriteOf("Game/model/body/slots/blusher/library_blusher"), "blusher_1"));
    EXPECT_TRUE(SpriteIs(h.SpriteOf("Game/model/body/slots/lip/library_lip"), "r_lipstick1_1")) << "first change";
    EXPECT_EQ(game->heartNum, 1);
    // A second change of the same category gives the big smile.
    ASSERT_TRUE(Rub(h, "blusher", {*cheeks}));
    EXPECT_TRUE(SpriteIs(h.SpriteOf("Game/model/body/slots/lip/library_lip"), "r_lipstick1_3"));
}

TEST(MakeupStudio, AnEyelashRubThatTouchedBothEyesLeavesNoFlagForALaterRubOffTheFace) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    ASSERT_TRUE(ShowStripPage(h, 2));
    ASSERT_TRUE(OpenCategory(h, "eyelash"));
    ASSERT_TRUE(TapItem(h, "eyelash", 3));
    const std::optional<engine::Vec2> left = ZonePoint(h, 2), right = ZonePoint(h, 3);
    ASSERT_TRUE(left && right);
    ASSERT_TRUE(Rub(h, "eyelash", {*left, *right}));
    ASSERT_EQ(DollPart(h, "eyelash"), 3);
    // Another variant, rubbed only on the background: the lashes stay.
    ASSERT_TRUE(TapItem(h, "eyelash", 5));
    ASSERT_TRUE(Rub(h, "eyelash", {OffFacePoint(h)}));
    EXPECT_EQ(DollPart(h, "eyelash"), 3);
}

TEST(MakeupStudio, TheBrowsFadeWhileTouchedAndAreOpaqueAfterTheRubWhereverItEnds) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    ASSERT_TRUE(ShowStripPage(h, 1));
    ASSERT_TRUE(OpenCategory(h, "eyebrow"));
    const std::optional<engine::Vec2> brows = ZonePoint(h, 4);
    ASSERT_TRUE(brows);
    auto* brow = h.Find("Game/model/body/slots/eyebrowl/library_eyebrowl")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(brow, nullptr);
    ASSERT_TRUE(Rub(h, "eyebrow", {*brows, OffFacePoint(h)}, false));
    EXPECT_NEAR(brow->color.a, 130.0f / 255.0f, 1e-3f);
    h.PointerUp(OffFacePoint(h));
    h.Step(0.5);
    EXPECT_FLOAT_EQ(brow->color.a, 1.0f);
}

TEST(MakeupStudio, TappedItemsChangeTheDollAtOnce) {
    struct TapCase {
        const char* category;
        int page, item;
        const char* part;
        int variant;
    };
    const TapCase cases[] = {
        {"eye", 0, 2, "eye", 2},           {"eyeshadow", 0, 1, "eyeshadow", 0},
        {"earring", 5, 1, "earring", 0},   {"necklace", 5, 3, "necklace", 2},
        {"facedecor", 2, 1, "facedecor", 0},
    };
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.category);
        ASSERT_TRUE(ShowStripPage(h, c.page));
        ASSERT_TRUE(OpenCategory(h, c.category));
        h.ClearSounds();
        ASSERT_TRUE(TapItem(h, c.category, c.item));
        EXPECT_EQ(DollPart(h, c.part), c.variant);
        EXPECT_EQ(h.CountSound("choose1") + h.CountSound("choose2"), 1);
    }
    // Item 1 of eye shadow took the shadow off; a rub now puts on shadow 1.
    ASSERT_TRUE(ShowStripPage(h, 0));
    ASSERT_TRUE(OpenCategory(h, "eyeshadow"));
    ASSERT_TRUE(TapItem(h, "eyeshadow", 1));
    ASSERT_EQ(PageOf(h)->ChooseNum, 1);
    const std::optional<engine::Vec2> eye = ZonePoint(h, 5);
    ASSERT_TRUE(eye);
    ASSERT_TRUE(Rub(h, "eyeshadow", {*eye}));
    EXPECT_EQ(DollPart(h, "eyeshadow"), 1);
}

TEST(MakeupStudio, TheSecondLipstickListGivesColoursSevenToTwelveOnTheLips) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    ASSERT_TRUE(ShowStripPage(h, 4));
    engine::Node* item = ItemOf(h, Strip("lipstick2"), 2);
    ASSERT_NE(item, nullptr);
    const std::optional<engine::Vec2> from = h.WindowPointOf(item);
    const std::optional<engine::Vec2> lips = ZonePoint(h, 8);
    ASSERT_TRUE(from && lips);
    // Pulled straight up out of the strip, then over the lips.
    h.PointerDown(*from);
    for (int i = 1; i <= 10; ++i) h.PointerMove({from->x, from->y - 8.0f * float(i)});
    makeup::MakeupGame* game = StudioGameOf(h);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(h.Active("Game/lipstick"));
    EXPECT_TRUE(SpriteIs(h.SpriteOf("Game/lipstick"), "ui_liptick_8"));
    const engine::Vec2 lifted{from->x, from->y - 80.0f};
    for (int i = 1; i <= 12; ++i) {
        const float t = float(i) / 12.0f;
        h.PointerMove({lifted.x + (lips->x - lifted.x) * t, lifted.y + (lips->y - lifted.y) * t});
    }
    EXPECT_EQ(game->Painter(8)->sourceTexture(), shell::ResourecesSearcher::Instance().GetTexture2D("r_lipstick8_1"));
    EXPECT_GT(PaintedPixels(h, 8), 0);
    h.PointerUp(*lips);
    h.Step(0.3);
    EXPECT_EQ(DollPart(h, "lip"), 8);
    EXPECT_EQ(h.SpriteOf("Game/model/body/slots/lip/library_lip").rfind("r_lipstick8_", 0), 0u)
        << h.SpriteOf("Game/model/body/slots/lip/library_lip");
    EXPECT_FALSE(h.Active("Game/lipstick"));
    EXPECT_EQ(PaintedPixels(h, 8), 0);
}

TEST(MakeupStudio, ALockedLipstickOpensByItsAdvertAndALateRewardWithNothingWaitingDoesNothing) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    ASSERT_TRUE(ShowStripPage(h, 3));
    makeup::MakeupUI* page = PageOf(h);
    ASSERT_NE(page, nullptr);
    ui::ScrollView* list = page->lipstick1Scroll.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->GetItem(4)->isLocked);
    ASSERT_TRUE(h.Tap(ItemOf(h, Strip("lipstick"), 4)));
    ASSERT_TRUE(h.StepUntil([&] { return h.PrefInt("lipstickLock4") == 1; }, 30)) << "the advert did not pay";
    h.StepUntil([&] { return !h.AdvertShowing(); }, 10);
    EXPECT_FALSE(list->GetItem(4)->isLocked);
    EXPECT_EQ(page->LockNum, 0) << "the remembered lipstick is forgotten once used";

    // A reward of the same tag arriving later (after another page's advert) finds nothing.
    page->ADReward("UnLockADStr");
    EXPECT_TRUE(list->GetItem(5)->isLocked);
    EXPECT_EQ(h.PrefInt("lipstickLock5"), 0);
}

TEST(MakeupStudio, ALockedColourIsBoughtWithGoldOrAsksForMore) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    ASSERT_EQ(Gold(), 120);
    ASSERT_TRUE(TapItem(h, "eye", 3));
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(h.PrefInt("eyeLock3"), 1);
    EXPECT_GE(h.CountSound("pay"), 1);
    EXPECT_EQ(DollPart(h, "eye"), 1) << "bought, not put on";
    // 40 gold is short of the next eye: the gold-short page opens instead.
    ASSERT_TRUE(TapItem(h, "eye", 4));
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(h.PrefInt("eyeLock4"), 0);
    engine::Node* goldShort = h.Find("Canvas/ADPage");
    ASSERT_NE(goldShort, nullptr) << "the gold-short page opens over the studio";
    ASSERT_TRUE(h.Tap("Canvas/ADPage/CloseBtn"));
    h.Step(0.3);
    // After paging no category is open: a locked tap asks no price.
    ui::ScrollView* eyes = PageOf(h)->ListOf("eye");
    ASSERT_TRUE(ShowStripPage(h, 3));
    PageOf(h)->TriggerLock(eyes, 5, 1);
    EXPECT_EQ(Gold(), 40);
}

TEST(MakeupStudio, ACategoryClosedDuringItsToolsRiseLeavesTheToolUndraggable) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    ASSERT_TRUE(h.Tap(Strip("eyeshadow")));
    h.Step(0.1);
    ASSERT_TRUE(h.Tap(Strip("eye")));
    h.Step(1.0);
    makeup::MakeupUI* page = PageOf(h);
    EXPECT_EQ(page->cChoose, "eye");
    EXPECT_FALSE(page->DragOf("eyeshadow")->IsEnabled());
    EXPECT_FALSE(h.Active(Strip("eyeshadow/main/effect")));
    const int before = DollPart(h, "eyeshadow");
    const std::optional<engine::Vec2> eye = ZonePoint(h, 5);
    ASSERT_TRUE(eye);
    ASSERT_TRUE(Rub(h, "eyeshadow", {*eye}));
    EXPECT_EQ(DollPart(h, "eyeshadow"), before);
}

// The names of the sounds heard since the last clear that start with one of `prefixes`, in order.
std::vector<std::string> Heard(const SceneHarness& h, const std::vector<std::string>& names) {
    std::vector<std::string> heard;
    for (const engine::AudioEvent& e : h.Sounds()) {
        if (e.kind == engine::AudioEventKind::Stop) continue;
        const std::string clip = e.clip.substr(e.clip.find_last_of('/') + 1);
        for (const std::string& name : names)
            if (clip == name) heard.push_back(clip);
    }
    return heard;
}

TEST(MakeupStudio, ChooseChangeAndZoneSoundsFollowTheirCycles) {
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    h.ClearSounds();
    for (int item : {1, 2, 1, 2}) ASSERT_TRUE(TapItem(h, "eye", item));
    EXPECT_EQ(Heard(h, {"choose1", "choose2"}), (std::vector<std::string>{"choose2", "choose1", "choose2", "choose1"}));
    ASSERT_TRUE(ShowStripPage(h, 1));
    ASSERT_TRUE(OpenCategory(h, "blusher"));
    const std::optional<engine::Vec2> cheeks = ZonePoint(h, 1);
    ASSERT_TRUE(cheeks);
    for (int rub = 0; rub < 3; ++rub) ASSERT_TRUE(Rub(h, "blusher", {*cheeks}));
    // Changes 2, 4 and 6 step the change sounds from "change2"; each rub's touch steps the
    // zone's own "change3", "hair4", "mo"; the sixth change shows the heart.
    EXPECT_EQ(Heard(h, {"change1", "change2", "change3", "change4", "hair4", "mo"}),
              (std::vector<std::string>{"change2", "change3", "change3", "hair4", "change4", "mo"}));
    EXPECT_EQ(h.CountSound("heart"), 1);
    EXPECT_TRUE(h.Active("Game/heart"));
}

TEST(MakeupStudio, PrizeItemsHideUntilWonAndTheGiftBoxsGiftsOpenItemsOrPayGold) {
    BootSetup setup = ReturningPlayer();
    setup.ints.emplace_back("necklaceLock25", 1);
    setup.ints.emplace_back("eyeLock10", 1);
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, setup));
    makeup::MakeupUI* page = PageOf(h);
    ASSERT_TRUE(page && page->lockSetUpDone);
    engine::Node* earring25 = ItemOf(h, Studio("allchoose/earring"), 25);
    engine::Node* necklace25 = ItemOf(h, Studio("allchoose/necklace"), 25);
    ASSERT_TRUE(earring25 && necklace25);
    EXPECT_FALSE(earring25->IsActiveInHierarchy()) << "not won yet";
    EXPECT_TRUE(necklace25->IsActiveInHierarchy());
    EXPECT_FALSE(page->ListOf("necklace")->GetItem(25)->isLocked);
    EXPECT_FALSE(page->ListOf("eye")->GetItem(10)->isLocked) << "bought on an earlier visit";
    EXPECT_TRUE(page->ListOf("eye")->GetItem(11)->isLocked);

    page->onGetDress("eyebrow", 7);
    EXPECT_FALSE(page->ListOf("eyebrow")->GetItem(7)->isLocked);
    EXPECT_EQ(h.PrefInt("eyebrowLock7"), 1);
    page->onGetDress("diamond", 30);
    EXPECT_EQ(Gold(), 150);
    EXPECT_FALSE(h.HasPref("diamondLock30"));
}

struct SlideCase {
    bool right;
    int page;             // after the slide
    const char* chosen;   // the category it opens, "" for none
};

TEST(MakeupStudio, PagingTheStripChoosesItsCategoryAndShowsTheRightButtons) {
    const SlideCase slides[] = {
        {true, 1, "eyebrow"}, {true, 2, "eyelash"}, {true, 3, ""},  {true, 4, ""},
        {true, 5, "earring"}, {false, 4, ""},       {false, 3, ""}, {false, 2, "eyelash"},
        {false, 1, "eyebrow"}, {false, 0, ""},
    };
    SceneHarness h;
    ASSERT_TRUE(BootIntoStudio(h, ReturningPlayer()));
    makeup::MakeupUI* page = PageOf(h);
    EXPECT_FALSE(h.Active(Studio("leftBtn")));
    for (const SlideCase& s : slides) {
        SCOPED_TRACE(s.page);
        ASSERT_TRUE(h.Tap(Studio(s.right ? "rightBtn" : "leftBtn")));
        h.Step(1.0);
        EXPECT_EQ(page->listNum, s.page);
        EXPECT_EQ(page->cChoose, s.chosen);
        EXPECT_EQ(h.Active(Studio("leftBtn")), s.page != 0);
        EXPECT_EQ(h.Active(Studio("rightBtn")), s.page != 5);
        if (s.page == 5) {
            EXPECT_TRUE(h.Active(Studio("SaveBtn/Btnstar")));
            EXPECT_TRUE(h.Active(Studio("dressBtn/star")));
        }
    }
    // Two quick taps: one slide's end, no stale category from the first.
    ASSERT_TRUE(h.Tap(Studio("rightBtn")));
    ASSERT_TRUE(h.Tap(Studio("rightBtn")));
    h.Step(1.0);
    EXPECT_EQ(page->listNum, 2);
    EXPECT_EQ(page->cChoose, "eyelash");
    EXPECT_FALSE(page->DragOf("eyebrow")->IsEnabled());
}

}  // namespace
}  // namespace scenes::test
