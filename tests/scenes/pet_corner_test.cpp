// The pet corner played through the program: the home's pet button opens it; adopting, buying
// (and a price that does not read), the pay clock, sweets bought and fed by drag to the mouth,
// the level-up page and its claims (a late advert pays nothing), stickers opened by an advert,
// the bath, leaving in mid-scrub, and the way home with the pet animated there.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/node.h"
#include "engine/ui/drag_components.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/lists/scroll_view.h"
#include "game/pets/pet_game.h"
#include "game/pets/pet_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/pet_data.h"
#include "game/records/prefs_array.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

std::string Page(const std::string& path) {
    return "Canvas/UI/" + path;
}

// A returning player whose pets have the stored levels, with pet `shown` at home.
BootSetup Owning(const std::string& levels, int shown) {
    BootSetup setup = ReturningPlayer();
    setup.strings.emplace_back("PetLevelData", levels);
    setup.ints.emplace_back("ShowPetNum", shown);
    return setup;
}

class PetCorner : public ::testing::Test {
  protected:
    // Boots into the home and opens the pet corner with the hub's pet button.
    void Open(const BootSetup& setup = ReturningPlayer()) {
        ASSERT_TRUE(h.BootIntoMain(setup));
        ASSERT_TRUE(h.Tap(Button("petBtn")));
        ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "petgame"; }, 10).has_value());
        h.Step(0.5);
    }
    // Opens the corner and picks owned pet `pet` on the choose page.
    void OpenWith(const BootSetup& setup, int pet) {
        Open(setup);
        ASSERT_TRUE(h.Active(Page("choosePage")));
        ASSERT_TRUE(h.Tap(Page("choosePage/allbox/" + std::to_string(pet))));
        ASSERT_FALSE(h.Active(Page("choosePage")));
    }
    pets::PetGame* Game() { return h.Find("Game")->GetComponent<pets::PetGame>(); }
    engine::SkeletonAnimation* Skeleton(int pet) {
        return h.Find("Game/allpet/" + std::to_string(pet))->GetComponent<engine::SkeletonAnimation>();
    }
    engine::Node* ListItem(const char* list, int item) {
        auto* view = h.Find(Page(std::string("petchoose/allchoose/") + list))->GetComponent<ui::ScrollView>();
        return view && view->GetItem(item) ? view->GetItem(item)->GetNode() : nullptr;
    }
    float CareMenuX() {
        return h.Find(Page("petchoose"))->GetComponent<engine::RectTransform>()->anchoredPosition.x;
    }
    std::vector<engine::Node*> Foods() { return h.ChildrenNamed("Game/food", "food1"); }

    SceneHarness h;
};

// A pet with these levels; "AQ..." is PrefsArray's form.
std::string Levels(std::vector<int> levels) {
    return records::PrefsArray::EncodeIntArray(levels);
}

TEST_F(PetCorner, AFirstVisitAdoptsTheFreePetAndItsPayClockStartsThen) {
    Open();
    EXPECT_TRUE(h.Active(Page("choosePage")));
    h.Step(40);
    EXPECT_EQ(Gold(), 120) << "no pet shown: nothing is paid";
    ASSERT_TRUE(h.Tap(Page("choosePage/allbox/1/Lock")));
    EXPECT_EQ(h.CountSound("new"), 1);
    EXPECT_TRUE(h.Active(Page("getPage/allPet/1")));
    EXPECT_FALSE(h.Active(Page("getPage/allPet/2")));
    ASSERT_TRUE(h.Tap(Page("getPage/GetBtn")));
    EXPECT_EQ(Gold(), 130);
    EXPECT_EQ(h.PrefString("PetLevelData"), Levels({1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(h.PrefInt("ShowPetNum"), 1);
    EXPECT_FLOAT_EQ(CareMenuX(), 0.0f);
    EXPECT_TRUE(h.Active(Page("saveBtn/bg"))) << "the new pet is the home pet";
    EXPECT_EQ(Skeleton(1)->CurrentAnimation(), "standby");
    // Paid every 31 s from now on, a level-1 pet 1 gold.
    const std::optional<double> first = h.StepUntil([] { return Gold() == 131; }, 40);
    ASSERT_TRUE(first.has_value());
    EXPECT_GE(*first, 29.9);
    EXPECT_LE(*first, 31.1);
    h.Step(30.5);
    EXPECT_EQ(Gold(), 131);
    h.Step(1.0);
    EXPECT_EQ(Gold(), 132);
    // A later visit: pet 1 is owned, so there is no free adoption any more.
    ASSERT_TRUE(h.ChangeScene("petgame"));
    h.Step(0.5);
    EXPECT_FALSE(h.Active(Page("choosePage/allbox/1/Lock")));
}

TEST_F(PetCorner, BuyingChecksTheBalanceAndAPriceThatDoesNotReadDoesNothing) {
    Open();
    // 80 for pet 3 with 120: bought, and the welcome page shows it.
    ASSERT_TRUE(h.Tap(Page("choosePage/allbox/3/Lock")));
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(h.CountSound("pay"), 1);
    EXPECT_EQ(records::PetData::Instance().GetPetlevel(3), 1);
    EXPECT_TRUE(h.Active(Page("getPage/allPet/3")));
    ASSERT_TRUE(h.Tap(Page("getPage/GetBtn")));
    EXPECT_EQ(Gold(), 50);
    // Back on the choose page: 100 for pet 4 with 50 opens the gold-short page, nothing else.
    ASSERT_TRUE(h.ChangeScene("petgame"));
    h.Step(0.5);
    ASSERT_TRUE(h.Active(Page("choosePage")));
    ASSERT_TRUE(h.Tap(Page("choosePage/allbox/4/Lock")));
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(records::PetData::Instance().GetPetlevel(4), 0);
    EXPECT_NE(h.Find(Page("ADPage")), nullptr) << "the gold-short page";
    // A price label that is not a number never makes a pet free.
    h.Find(Page("choosePage/allbox/5/Lock/txt"))->GetComponent<engine::Text>()->SetText("l20");
    engine::Node* lock5 = h.Find(Page("choosePage/allbox/5/Lock"));
    Game()->GetUiContainer()->GetComponent<pets::PetUI>()->LockPetClick(lock5);
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(records::PetData::Instance().GetPetlevel(5), 0);
}

TEST_F(PetCorner, ASweetBoughtAndDraggedToTheMouthIsEatenAndLevelsThePetUp) {
    OpenWith(Owning(Levels({1, 0, 0, 0, 0, 0, 0, 0, 0}), 1), 1);
    ASSERT_TRUE(h.Tap(ListItem("food", 2)));
    EXPECT_EQ(Gold(), 110);
    ASSERT_EQ(Foods().size(), 0u);
    const std::vector<engine::Node*> sweets = h.ChildrenNamed("Game/food", "food2");
    ASSERT_EQ(sweets.size(), 1u);
    engine::Node* sweet = sweets[0];
    EXPECT_NEAR(sweet->GetLocalPosition().x, -1.7f, 1e-4);
    EXPECT_NEAR(sweet->GetLocalPosition().y, 1.0f, 1e-4);
    EXPECT_TRUE(SpriteIs(h.SpriteOf(sweet), "sweetmeats_2"));
    // Dragged onto the mouth through the real input path.
    const engine::Node* mouth = h.Find("Game/allpet/1/mouth");
    ASSERT_TRUE(h.DragOnto(sweet, [&] { return mouth; }, 0.5));
    h.Step(0.1);
    EXPECT_EQ(Skeleton(1)->CurrentAnimation(), "eat");
    h.Step(1.1);
    EXPECT_EQ(Skeleton(1)->CurrentAnimation(), "happy");
    EXPECT_EQ(records::PetData::Instance().GetPetlevel(1), 2) << "10 experience pass level 1's 2";
    EXPECT_TRUE(h.Active(Page("levelupPage")));
    EXPECT_EQ(h.TextOf(Page("levelupPage/level/txt")), "2");
    EXPECT_EQ(h.TextOf(Page("levelupPage/diamond/txt")), "+15");
    EXPECT_EQ(h.TextOf(Page("levelupPage/star/txt")), "+1");
    EXPECT_EQ(h.CountSound("levelup"), 1);
    EXPECT_TRUE(h.Active("Game/heart"));
    h.Step(2.0);
    EXPECT_EQ(Skeleton(1)->CurrentAnimation(), "standby") << "3 s after the drop";
    // The plain claim pays 10 and the star; a late advert for the closed offer pays nothing.
    // The advert is closed before its end: its tag stays pending with the facade.
    h.SetAdvertMode(app::AdvertMode::Close);
    ASSERT_TRUE(h.Tap(Page("levelupPage/ADBtn")));
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 15).has_value());
    ASSERT_TRUE(h.Active(Page("levelupPage")));
    ASSERT_TRUE(h.Tap(Page("levelupPage/GetBtn")));
    const int afterClaim = Gold();
    EXPECT_EQ(afterClaim, 110 + 10);
    EXPECT_EQ(records::PetData::Instance().petGameEx[0], 1);
    ASSERT_EQ(platform::PluginManagerAD::Instance()->currentName, "levelupAD") << "still pending";
    platform::PluginManagerAD::Instance()->RewardRewarded("");
    h.Step(0.2);
    EXPECT_EQ(Gold(), afterClaim);
    EXPECT_EQ(records::PetData::Instance().petGameEx[0], 1);
}

TEST_F(PetCorner, ASweetDroppedFourUnitsOrMoreFromTheMouthFliesBack) {
    OpenWith(Owning(Levels({3, 0, 0, 0, 0, 0, 0, 0, 0}), 1), 1);
    const engine::Vec3 mouth = h.Find("Game/allpet/1/mouth")->GetPosition();
    struct Drop {
        float dx, dy;  // from the mouth, world units
        bool eaten;
    };
    // Straight up from the mouth (within the screen): 4.1 and 4.6 away fly back, 3.9 is eaten.
    for (const Drop& d : {Drop{0, 4.1f, false}, Drop{2.0f, 4.14f, false}, Drop{0, 3.9f, true}}) {
        SCOPED_TRACE(std::hypot(d.dx, d.dy));
        ASSERT_TRUE(h.Tap(ListItem("food", 1)));
        std::vector<engine::Node*> sweets = Foods();
        ASSERT_FALSE(sweets.empty());
        engine::Node* sweet = sweets.back();
        const engine::Handle<engine::Node> held = sweet->GetHandle();
        const engine::Vec3 start = sweet->GetPosition();
        const auto to = h.WindowPointOfWorld({mouth.x + d.dx, mouth.y + d.dy, 0});
        ASSERT_TRUE(to.has_value());
        ASSERT_TRUE(h.DragAlong(sweet, {*to}, 0.3));
        h.Step(1.2);
        EXPECT_EQ(held.Get() == nullptr, d.eaten);
        if (!d.eaten && held.Get()) {
            EXPECT_TRUE(sweet->GetComponent<engine::SpriteDrag>()->IsEnabled()) << "still draggable";
            EXPECT_NEAR(sweet->GetPosition().x, start.x, 0.05f) << "back where the drag began";
            EXPECT_NEAR(sweet->GetPosition().y, start.y, 0.05f);
        }
    }
}

TEST_F(PetCorner, ATreatCountsForThePetShownWhenItWasGiven) {
    OpenWith(Owning(Levels({3, 3, 0, 0, 0, 0, 0, 0, 0}), 1), 1);
    ASSERT_TRUE(h.Tap(ListItem("food", 1)));
    engine::Node* sweet = Foods().back();
    const engine::Node* mouth = h.Find("Game/allpet/1/mouth");
    ASSERT_TRUE(h.DragOnto(sweet, [&] { return mouth; }, 0.3));
    ASSERT_TRUE(h.Tap(Page("rightBtn")));  // pet 2 shows while pet 1 still chews
    EXPECT_TRUE(h.Active("Game/allpet/2"));
    h.Step(1.5);
    EXPECT_EQ(records::PetData::Instance().petGameEx[0], 10);
    EXPECT_EQ(records::PetData::Instance().petGameEx[1], 0);
}

TEST_F(PetCorner, ADamagedRecordOpensTheCornerWithItsValuesFitted) {
    // Five entries, a level above the top and a home pet number outside 1-9.
    Open(Owning(Levels({40, 1, 0, 0, 0}), 12));
    ASSERT_TRUE(h.Active(Page("choosePage")));
    EXPECT_FALSE(h.Active(Page("choosePage/allbox/1/mask")));
    EXPECT_TRUE(h.Active(Page("choosePage/allbox/3/mask")));
    ASSERT_TRUE(h.Tap(Page("choosePage/allbox/1")));
    EXPECT_EQ(h.TextOf(Page("star/txt")), "19");
    ASSERT_TRUE(h.Tap(Page("rightBtn")));
    EXPECT_EQ(h.TextOf(Page("star/txt")), "1");
}

TEST_F(PetCorner, AStickerOpenedByAnAdvertStaysOpenAndDressesThePet) {
    OpenWith(Owning(Levels({2, 0, 0, 0, 0, 0, 0, 0, 0}), 1), 1);
    h.SetAdvertMode(app::AdvertMode::Grant);
    ASSERT_TRUE(h.Tap(Page("petchoose/alltoggle/head")));
    ASSERT_TRUE(h.Tap(ListItem("head", 3)));
    ASSERT_TRUE(h.StepUntil([&] { return h.PrefInt("Pethorn3") == 1; }, 15).has_value());
    ASSERT_TRUE(h.StepUntil([&] { return !h.AdvertShowing(); }, 10).has_value());
    ASSERT_TRUE(h.Tap(ListItem("head", 3)));
    EXPECT_EQ(h.PrefInt("PetHornNum1"), 3);
    EXPECT_TRUE(SpriteIs(h.SpriteOf("Game/allpet/1/slots/Horn/sticker"), "sticker_3"));
    ASSERT_TRUE(h.ChangeScene("petgame"));
    h.Step(0.5);
    EXPECT_TRUE(SpriteIs(h.SpriteOf("Game/allpet/1/slots/Horn/sticker"), "sticker_3"));
    auto* head = h.Find(Page("petchoose/allchoose/head"))->GetComponent<ui::ScrollView>();
    ASSERT_NE(head->GetItem(3), nullptr);
    EXPECT_FALSE(head->GetItem(3)->isLocked) << "still open on a later visit";
    // The aquarium's picture of the pet wears it too.
    ASSERT_TRUE(h.ChangeScene("main"));
    h.Step(0.5);
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank("BG/allpet/1/slots/Horn/sticker")), "sticker_3"));
}

TEST_F(PetCorner, TheBathMakesTwentyOneBubblesOnTheDirtThenTheShowerAndTwoExperience) {
    OpenWith(Owning(Levels({3, 0, 0, 0, 0, 0, 0, 0, 0}), 1), 1);
    ASSERT_TRUE(h.Tap(Page("petchoose/alltoggle/bath")));
    EXPECT_FALSE(h.Active("Game/food")) << "the bath tab hides the sweets";
    ASSERT_TRUE(h.Tap(ListItem("bath", 2)));
    engine::Node* sponge = h.Find("Game/drag");
    ASSERT_TRUE(h.Active("Game/drag"));
    EXPECT_TRUE(SpriteIs(h.SpriteOf(sponge), "ui_sponge_2"));
    h.Step(2.5);  // the pulse is over
    const engine::Node* dirt = h.Find("Game/allpet/1/dirty");
    const auto dirtAt = h.WindowPointOfWorld(dirt->GetPosition());
    ASSERT_TRUE(dirtAt);
    // Rub to and fro over the pet for about five seconds.
    std::vector<engine::Vec2> path;
    for (int i = 0; i < 25; ++i) path.push_back({dirtAt->x + (i % 2 ? 30.0f : -30.0f), dirtAt->y});
    int most = 0;
    h.afterFrame = [&] { most = std::max(most, static_cast<int>(h.Find("Game/bubbleParent")->GetChildCount())); };
    ASSERT_TRUE(h.DragAlong(sponge, path, 0.2));
    h.afterFrame = nullptr;
    EXPECT_EQ(most, 21);
    EXPECT_TRUE(h.Active("Game/showerRoot/shower"));
    EXPECT_GE(h.CountSound("wash"), 1);
    EXPECT_FALSE(h.Active("Game/drag"));
    const int before = records::PetData::Instance().petGameEx[0];
    h.Step(2.2);
    EXPECT_EQ(h.Find("Game/bubbleParent")->GetChildCount(), 0u);
    EXPECT_EQ(records::PetData::Instance().petGameEx[0], before + 2);
    EXPECT_FALSE(h.Active("Game/showerRoot/shower"));
}

TEST_F(PetCorner, LeavingWhileTheSpongeIsHeldStopsItsLoopingSound) {
    OpenWith(Owning(Levels({3, 0, 0, 0, 0, 0, 0, 0, 0}), 1), 1);
    ASSERT_TRUE(h.Tap(Page("petchoose/alltoggle/bath")));
    ASSERT_TRUE(h.Tap(ListItem("bath", 1)));
    h.Step(2.5);
    engine::Node* sponge = h.Find("Game/drag");
    const auto at = h.WindowPointOf(sponge);
    ASSERT_TRUE(at);
    h.PointerDown(*at);
    for (int i = 1; i <= 10; ++i) {
        h.PointerMove({at->x + 4.0f * i, at->y});
        h.Frame();
    }
    ASSERT_GE(h.CountSound("bubble"), 1) << "scrubbing plays its loop";
    ASSERT_TRUE(h.ChangeScene("main"));
    bool stopped = false;
    for (const engine::AudioEvent& e : h.Sounds())
        if (e.clip.find("bubble") != std::string::npos)
            stopped = e.kind == engine::AudioEventKind::Stop;
    EXPECT_TRUE(stopped) << "the last word about the loop is its stop";
    h.PointerUp(*at);
}

TEST_F(PetCorner, TheSaveButtonMakesTheShownPetTheHomePetAndGoesHomeWhereItIsAnimated) {
    Open(Owning(Levels({0, 2, 0, 0, 5, 0, 4, 0, 0}), 2));
    EXPECT_TRUE(h.Active(Page("choosePage")));
    ASSERT_TRUE(h.Tap(Page("choosePage/allbox/7")));
    EXPECT_TRUE(h.Active(Page("leftBtn")));
    ASSERT_TRUE(h.Tap(Page("rightBtn")));  // 7 -> round to 2
    EXPECT_TRUE(h.Active("Game/allpet/2"));
    ASSERT_TRUE(h.Tap(Page("leftBtn")));  // 2 -> round to 7
    ASSERT_TRUE(h.Tap(Page("leftBtn")));  // 7 -> 5
    EXPECT_TRUE(h.Active("Game/allpet/5"));
    EXPECT_FALSE(h.Active("Game/allpet/7"));
    EXPECT_EQ(h.TextOf(Page("star/txt")), "5");
    ASSERT_TRUE(h.Tap(Page("saveBtn")));
    ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "main"; }, 10).has_value());
    h.Step(0.5);
    EXPECT_EQ(h.PrefInt("ShowPetNum"), 5);
    EXPECT_TRUE(h.Active(Tank("BG/allpet/5")));
    EXPECT_EQ(h.Find(Tank("BG/allpet/5"))->GetComponent<engine::SkeletonAnimation>()->CurrentAnimation(),
              "standby");
}

}  // namespace
}  // namespace scenes::test
