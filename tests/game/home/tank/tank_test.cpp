// The tank while it is open: sideways scrolling, what the hub hides and shows, the doll's suits,
// the gift box, the screenshot, the pet's bubble, and leaving the scene with timers pending.
#include <cmath>
#include <string>
#include <vector>

#include "game/records/game_data.h"
#include "game/records/prefs_array.h"
#include "engine/core/destroy.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "game/home/fish.h"
#include "game/home/fish_data.h"
#include "game/home/move_fish.h"
#include "game/pictures/shot_fun.h"
#include "game/doll/dress_data.h"
#include "game/doll/model_controller.h"
#include "tank_fixture.h"

namespace home::test {
namespace {

using engine::Prefs;

// Positions are written in terms of the game's own limit, so the cases follow if it changes.
constexpr float kLimit = MainGame::kScrollLimit;

TEST_F(TankTest, SideButtonsScrollToASideOrBackToTheCentre) {
    OpenTank();
    engine::Node* bg = At("BG");
    engine::Node* button = gameRoot->GetScene()->CreateRoot("sideButton");
    struct Case {
        float from;
        bool right;
        float to;
        bool buttonHidden;
    };
    // A button moves the tank one stop. From the centre or its own side it goes to that side's
    // limit and hides, as there is nothing further to reach. From anywhere on the other side it
    // stops at the centre and stays visible: -3 moved right gives 0, and 2 moved left gives 0.
    for (const Case& c : {Case{0, true, kLimit, true}, Case{kLimit, true, kLimit, true},
                          Case{-kLimit, true, 0, false}, Case{-3, true, 0, false},
                          Case{0, false, -kLimit, true}, Case{kLimit, false, 0, false},
                          Case{2, false, 0, false}, Case{-kLimit, false, -kLimit, true}}) {
        SCOPED_TRACE(std::to_string(c.from) + (c.right ? " right" : " left"));
        bg->SetLocalPosition({c.from, 0, 0});
        // Shown again for each case, since an earlier one may have hidden it.
        button->SetActive(true);
        c.right ? game->MoveBGRight(button) : game->MoveBGLeft(button);
        Run(1.0 / 60);
        EXPECT_FLOAT_EQ(bg->GetLocalPosition().x, c.to);
        EXPECT_EQ(!button->IsActiveSelf(), c.buttonHidden);
    }
}

TEST_F(TankTest, AfterEachFrameTheTankStaysLevelAndWithinItsSides) {
    OpenTank();
    engine::Node* bg = At("BG");
    struct Case {
        float x, y, wantX;
    };
    // Only x beyond the limit is pulled back: 20 becomes kLimit and -9 becomes -kLimit, while 3.5
    // is kept. Any y returns to 0 within the frame.
    for (const Case& c : {Case{20, 5, kLimit}, Case{-9, -1, -kLimit}, Case{3.5f, 0.2f, 3.5f},
                          Case{kLimit, 0, kLimit}}) {
        bg->SetLocalPosition({c.x, c.y, 0});
        Run(1.0 / 60);
        EXPECT_FLOAT_EQ(bg->GetLocalPosition().x, c.wantX) << c.x;
        EXPECT_FLOAT_EQ(bg->GetLocalPosition().y, 0) << c.y;
    }
    // The side pieces cover the view at either end of the scroll (7.68 units wide each).
    for (const char* piece : {"BG/bg/bg0", "BG/bg/bg1", "BG/ground/ground0", "BG/ground/ground1"})
        EXPECT_FLOAT_EQ(std::abs(At(piece)->GetLocalPosition().x), kLimit) << piece;
}

TEST_F(TankTest, DecorModeAndShopsHideWhatWouldBeInTheWay) {
    struct Case {
        int pet;
        const char* companion;
    };
    // The companion is whichever node stands in the tank for that pet number: the gift box without
    // a pet, the pet container with one.
    for (const Case& c : {Case{0, "BG/gift"}, Case{4, "BG/allpet"}}) {
        SCOPED_TRACE(c.companion);
        Prefs::SetInt("ShowPetNum", c.pet);
        // The second pass stores another pet number, which records kept from the first visit would
        // hide.
        ForgetRecords();
        OpenTank();
        engine::Node* doll = At("BG/model");
        ASSERT_NE(doll, nullptr);
        ASSERT_NE(doll->GetComponent<doll::ModelController>(), nullptr);
        // ShowFish switches the swimmers together with the doll, the companion and the cleaning
        // node, in both directions.
        game->ShowFish(false);
        for (const char* path : {"BG/allfish", "BG/model", c.companion, "BG/clean"})
            EXPECT_FALSE(At(path)->IsActiveSelf()) << path;
        game->ShowFish(true);
        for (const char* path : {"BG/allfish", "BG/model", c.companion, "BG/clean"})
            EXPECT_TRUE(At(path)->IsActiveSelf()) << path;
        // HideModel starts from everything visible and differs from ShowFish(false) in one point:
        // the swimmers stay.
        game->HideModel();
        EXPECT_TRUE(At("BG/allfish")->IsActiveSelf());
        for (const char* path : {"BG/model", c.companion, "BG/clean"})
            EXPECT_FALSE(At(path)->IsActiveSelf()) << path;
        // Ends the visit so that the next pass opens its tank from an empty scene.
        LeaveTank();
    }
}

TEST_F(TankTest, ASuitDressesTheDollAndIsSaved) {
    OpenTank();
    doll::ModelController* doll = At("BG/model")->GetComponent<doll::ModelController>();
    // A copy, not a reference, so that it keeps the old suit when ChangeSuit alters cData.
    const std::vector<int> before = doll->cData;
    game->ChangeSuit(2);
    // Checked first because the equalities below would also hold if the suit had not changed at
    // all.
    EXPECT_NE(doll->cData, before);
    EXPECT_EQ(doll::DressData::Instance().saveDress, doll->cData);
    EXPECT_EQ(records::PrefsArray::GetIntArray("SaveDressData"), doll->cData);
    // The next visit dresses her in it.
    LeaveTank();
    // With the dress record dropped, the doll can only get the suit back from what was saved in
    // the store.
    ForgetRecords();
    OpenTank();
    EXPECT_EQ(At("BG/model")->GetComponent<doll::ModelController>()->cData,
              doll::DressData::Instance().saveDress);
}

TEST_F(TankTest, TheGiftBoxOpensNoSceneTheGameHasNoRecordOf) {
    OpenTank();
    // Leaves only the lines written by the click to be counted.
    log.Clear();
    game->GiftSpriteClick(At("BG/gift"));
    EXPECT_EQ(log.Count("MainGame: the scene records have no 'petgame'"), 1);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->GetName(), "main");
}

TEST_F(TankTest, TheCameraKeepsAFullScreenPictureForTheNextScene) {
    auto display = engine::Display::Create({.headless = true, .width = 384, .height = 512});
    ASSERT_NE(display, nullptr);
    {
        // The inner scope makes the render system go before the display it draws to.
        engine::RenderSystem render(engine, *display);
        OpenTank();
        game->SaveTex();
        const engine::TexturePtr shot = records::GameData::Instance().saveTex;
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->Width(), 384);
        EXPECT_EQ(shot->Height(), 512);
        // The area of one sprite: the gift box (1.2 x 0.8 units at 50 pixels a unit here).
        auto* camera = gameRoot->Find("shotFun")->GetComponent<ShotFun>();
        ASSERT_NE(camera, nullptr);
        // Without a node set in shotTrans there is no area to cut out, and the answer is null
        // instead of a full picture.
        EXPECT_EQ(camera->ShotScreen(ShotFun::SaveType::NotSave), nullptr) << "no area set";
        camera->shotTrans = engine::Handle<engine::Node>(At("BG/gift"));
        const engine::TexturePtr area = camera->ShotScreen(ShotFun::SaveType::NotSave);
        ASSERT_NE(area, nullptr);
        // 1.2 x 50 = 60 pixels wide and 0.8 x 50 = 40 high, with one pixel allowed for rounding at
        // the edges.
        EXPECT_NEAR(area->Width(), 60, 1);
        EXPECT_NEAR(area->Height(), 40, 1);
        LeaveTank();
        EXPECT_EQ(records::GameData::Instance().saveTex, shot) << "it outlives the tank";
        // The engine is shut down while the render system still exists. The fixture's destructor
        // calls Shutdown again, so a second call has to be harmless.
        engine.Shutdown();
    }
}

TEST_F(TankTest, ThePetsBubblePopsUpEveryTwentySeconds) {
    Prefs::SetInt("ShowPetNum", 3);
    OpenTank();
    engine::Node* bubble = At("BG/allpet/bubble");
    EXPECT_FALSE(bubble->IsActiveSelf());
    // With the frame run by OpenTank this comes to about 19.92 seconds, just short of 20; the next
    // 0.2 passes it.
    Run(19.9);
    EXPECT_FALSE(bubble->IsActiveSelf());
    Run(0.2);
    EXPECT_TRUE(bubble->IsActiveSelf());
    // Hidden by hand to prove that the timer repeats: another 20 seconds reaches about 40.12, past
    // the second mark.
    bubble->SetActive(false);
    Run(20);
    EXPECT_TRUE(bubble->IsActiveSelf());
}

TEST_F(TankTest, NewArrivalsWaitUnderTheLightThenStart) {
    Prefs::SetInt("isfirstData", 1);
    OpenTank();
    // The second argument makes an arrival wait under the light with its component disabled until
    // its delay is over.
    game->GenerateGood("fish11", true);
    engine::Node* fishNode = ChildrenNamed("BG/allfish", "fish11").at(0);
    engine::Node* creature = game->GenerateGood("creatures_6", true);
    const engine::Vec3 p = fishNode->GetPosition();
    EXPECT_TRUE(p.x >= -0.5f && p.x <= 0.5f && p.y >= 2.5f && p.y <= 3.0f);
    EXPECT_TRUE(At("Prefab/light")->IsActiveSelf());
    Fish* fish = fishNode->GetComponent<Fish>();
    MoveFish* swim = creature->GetComponent<MoveFish>();
    EXPECT_FALSE(fish->IsEnabled());
    EXPECT_FALSE(swim->IsEnabled());
    // The delays are pinned between two checks: the fish starts after 1.4 but by 1.6 seconds, the
    // creature after 1.6 but by 2.1. Changing either delay means moving these steps.
    Run(1.4);
    EXPECT_FALSE(fish->IsEnabled());
    Run(0.2);
    EXPECT_TRUE(fish->IsEnabled());
    EXPECT_EQ(fish->cDemand, Fish::kFood) << "a new fish is hungry at once";
    EXPECT_FALSE(swim->IsEnabled());
    Run(0.5);
    EXPECT_TRUE(swim->IsEnabled());
}

TEST_F(TankTest, NothingRunsIntoASwimmerOrATankThatIsGone) {
    Prefs::SetInt("isfirstData", 1);
    // Forty zeros mean no baby at opening, while the array is long enough for kind 8, which is
    // given a hue below.
    records::PrefsArray::SetIntArray("FishChildData", std::vector<int>(40, 0));
    OpenTank();
    FishData::Instance().SetChildFish(8, 40);
    // Sold while waiting under the light.
    engine::Destroy(game->GenerateGood("creatures_1", true));
    game->GenerateChildFish(8, true);
    // Each swimmer is destroyed right after it is made, so its delayed start is still pending when
    // the node goes.
    engine::Destroy(ChildrenNamed("BG/allfish", "childfish_8").at(0));
    game->GenerateGood("fish4", true);
    engine::Destroy(ChildrenNamed("BG/allfish", "fish4").at(0));
    // Longer than the waits of new arrivals, so that any call left behind for the destroyed
    // swimmers would come due here.
    Run(3);
    // The scene left with every kind of wait pending.
    game->GenerateGood("fish5", true);
    game->GenerateGood("creatures_2", true);
    game->GenerateChildFish(8, true);
    game->ShowTipClean();
    // Half a second is shorter than the wait of a new arrival, so the scene is left with those
    // starts still to come.
    Run(0.5);
    LeaveTank();
    // Long enough for pending and repeating timers to come due with no tank left to act on.
    Run(200);
    EXPECT_FALSE(log.Contains("exception"));
}

}  // namespace
}  // namespace home::test
