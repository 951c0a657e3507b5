// A new player's first visit of the aquarium, entered from the start page like a player does.
#include <gtest/gtest.h>

#include "game/home/fish.h"
#include "game/home/main_game.h"
#include "game/doll/dress_data.h"
#include "game/doll/model_controller.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

// BootIntoMain gets no setup, so the checks read what the program seeds by itself on a first
// visit. The asserts on the two root components come first, so a home that did not open fails here
// and not in a later lookup.
TEST(NewPlayerTank, StartsWithTheSeededFishTheGiftTheDefaultDressAndTheFirstBackground) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain());
    ASSERT_NE(TankOf(h), nullptr) << "the Game root carries MainGame";
    ASSERT_NE(HubOf(h), nullptr) << "the UI root carries MainUI";

    EXPECT_EQ(Gold(), 120);
    EXPECT_EQ(h.TextOf(kGoldText).value_or("<no text>"), "120");

    // The counts per kind and the total work together: two fish1 and one fish2 already make the
    // three that TankFish may return, so one fish or creature of another kind would break the
    // total.
    EXPECT_EQ(h.ChildrenNamed(kAllFish, "fish1").size(), 2u);
    EXPECT_EQ(h.ChildrenNamed(kAllFish, "fish2").size(), 1u);
    const std::vector<engine::Node*> fish = TankFish(h);
    EXPECT_EQ(fish.size(), 3u) << "no other fish, no creatures";
    for (engine::Node* node : fish) {
        home::Fish* f = FishOf(node);
        EXPECT_TRUE(node->IsActiveInHierarchy()) << node->GetPath();
        EXPECT_EQ(f->cDemand, "") << "no wish at the start";
        // Only the pending timers are checked, not their results: cDemand is still empty while the
        // call that makes the first wish waits.
        EXPECT_TRUE(f->IsInvoking("GenerateFoodDemand")) << "the first food wish is on its way";
        EXPECT_TRUE(f->IsInvoking("GenerateGold")) << "gold production runs";
        engine::Node* sprite = node->FindChild("fish");
        ASSERT_NE(sprite, nullptr) << node->GetPath();
        // The picture sits on the child "fish", while the kind is the name of the parent node, so
        // a fish1 node has to show sprite fish1.
        EXPECT_TRUE(SpriteIs(h.SpriteOf(sprite), node->GetName())) << h.SpriteOf(sprite);
    }
    if (engine::Node* dress = h.Find(kAllDress)) {
        EXPECT_EQ(dress->GetChildCount(), 0u) << "no decor";
    }

    EXPECT_TRUE(h.Active(Tank("BG/gift"))) << "no pet yet: the gift box shows";
    EXPECT_FALSE(h.Active(Tank("BG/allpet")));

    for (const char* node : {"BG/bg", "BG/bg/bg0", "BG/bg/bg1"})
        EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank(node)), "bg_1")) << node << ": " << h.SpriteOf(Tank(node));
    for (const char* node : {"BG/ground", "BG/ground/ground0", "BG/ground/ground1"})
        EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank(node)), "tankdi_1")) << node << ": " << h.SpriteOf(Tank(node));
    // The fallback of -1 tells a stored 1 from a missing key.
    EXPECT_EQ(h.PrefInt("MainBGNum", -1), 1);
    EXPECT_EQ(h.PrefInt("MainGroundNum", -1), 1);

    engine::Node* doll = h.Find(Tank("BG/model"));
    ASSERT_NE(doll, nullptr);
    auto* model = doll->GetComponent<doll::ModelController>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->cData, doll::DressData::Instance().initializedData) << "the default dress";
    EXPECT_TRUE(SpriteIs(h.SpriteOf(model->top.Get()), "top_1")) << h.SpriteOf(model->top.Get());
    EXPECT_TRUE(SpriteIs(h.SpriteOf(model->lip.Get()), "r_lipstick1_3")) << "mouth frame 3 in the tank";
    // Checked last, after the doll has been shown and read, so a save made by merely displaying
    // her would be caught.
    EXPECT_FALSE(h.HasPref("SaveDressData")) << "looking at the doll stores nothing";
}

TEST(NewPlayerTank, TheTutorialFishItsMaskAndHandShowOnTheFirstVisitOnly) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain());
    EXPECT_TRUE(h.Active(Tank("BG/tipfish"))) << "the tutorial fish asks for food";
    EXPECT_TRUE(h.Active(Hub("guidemask")));
    EXPECT_FALSE(h.Active(Hub("tiphand1"))) << "the makeup hand shows first, alone";
    // A press and release near the window's corner, away from the buttons, is enough to move the
    // tutorial from its first hand to the second.
    h.PointerDown({20, 20});
    h.PointerUp({20, 20});
    h.Step(0.1);
    EXPECT_TRUE(h.Active(Hub("tiphand1"))) << "then the hand points at the food button";
    EXPECT_EQ(h.PrefInt("isShowFirstTip"), 1);

    // Leaving for the start scene and coming back opens the home anew within the same run, so this
    // covers a second visit, not a restart.
    ASSERT_TRUE(h.ChangeScene("start"));
    ASSERT_TRUE(h.OpenMain());
    EXPECT_FALSE(h.Active(Tank("BG/tipfish"))) << "a second visit has no tutorial";
    EXPECT_FALSE(h.Active(Hub("guidemask")));
    EXPECT_FALSE(h.Active(Hub("tiphand1")));
}

}  // namespace
}  // namespace scenes::test
