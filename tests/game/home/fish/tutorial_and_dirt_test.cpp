// The tutorial fish of a first visit, and the dirt patch's notice of the sponge.
#include <gtest/gtest.h>

#include "game/records/game_data.h"
#include "engine/core/destroy.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/drag_components.h"
#include "game/home/clean_collider.h"
#include "game/home/fish_tip.h"
#include "tests/game/home/fish/fish_fixture.h"

namespace home::test {
namespace {

using engine::Node;
using Sounds = std::vector<std::string>;

// A null handle, a node without a renderer and a renderer without a sprite all give "", so a
// missing picture shows as a failed comparison of names instead of a crash.
std::string Sprite(const engine::Handle<Node>& node) {
    const auto* r = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->GetSprite() ? r->GetSprite()->GetName() : "";
}

// The aquarium is a member, so googletest builds a new one for each test.
class TutorialAndDirtTest : public ::testing::Test {
  protected:
    // Puts the tool on `target` every frame until the tool is taken (or a second has gone).
    bool DropUntilTaken(Node* tool, Node* target) {
        // Fifty rounds of 0.02 s make up the one second. The tool is put back on the target in
        // every round, so one that drifts off between frames still counts as held there.
        for (int i = 0; i < 50; ++i) {
            a.PutToolOn(tool, target);
            a.Run(0.02, 0.02);
            // A disabled drag is the sign that the fish has taken the tool out of the player's
            // hand. The tool must carry a SpriteDrag, since the pointer is used unchecked.
            if (!tool->GetComponent<engine::SpriteDrag>()->IsEnabled()) return true;
        }
        // Running out of time is an answer, not a failure here; the callers wrap the call in
        // ASSERT_TRUE so that their test stops at that point.
        return false;
    }
    Aquarium a;
};

TEST_F(TutorialAndDirtTest, TheTutorialFishPaysTwoTwiceThenLeavesWithTheGuideMask) {
    Node* tip = a.ShowTutorialFish();
    a.Run(0.05);
    FishTip* fish = tip->GetComponent<FishTip>();
    EXPECT_EQ(fish->gameUI.Get(), a.hub);
    EXPECT_EQ(fish->cDemand, "food");
    EXPECT_EQ(Sprite(fish->demandTrans), "bubblefood");
    EXPECT_TRUE(Aquarium::Shown(fish->demandTrans));
    ASSERT_TRUE(Aquarium::Shown(a.uiRoot->Find("guidemask")));
    // The payouts are checked as differences from this amount: one kTipReward more after the food,
    // two after the medicine.
    const int gold = a.Gold();

    // No time-out, no swimming, no gold of its own.
    a.Run(60, 0.1);
    EXPECT_EQ(fish->cDemand, "food");
    EXPECT_EQ(tip->GetPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(records::GameData::Instance().FishGetGold, 0);
    a.Heard();

    // Medicine before food is ignored.
    for (int i = 0; i < 5; ++i) {
        // The medicine is held there for five frames by hand, because DropUntilTaken would wait
        // its full second for a tool that is not meant to be taken.
        a.PutToolOn(a.medicine, tip);
        a.Run(0.02, 0.02);
    }
    EXPECT_TRUE(Aquarium::ToolReady(a.medicine));
    // Hidden and moved away before the food is served. Left on the fish, the medicine could be
    // taken as soon as the demand changes to it, before the checks in between have run.
    a.medicine->SetActive(false);
    a.medicine->SetPosition({5, 5, 0});
    a.Run(0.05);

    ASSERT_TRUE(DropUntilTaken(a.food, tip));
    EXPECT_EQ(fish->cDemand, "");
    EXPECT_TRUE(Aquarium::Shown(a.food->FindChild("fishfood")));
    EXPECT_FALSE(Aquarium::Shown(fish->demandTrans));
    EXPECT_TRUE(Aquarium::Shown(tip->FindChild("heart")));
    EXPECT_EQ(a.Effects(), (Sounds{"food"}));
    // The food's service is looked at twice: 0.6 s after the taking the eating sound has played,
    // and at 1.1 s the gold is paid, the food is put away and the next demand is up.
    a.Run(0.6);
    EXPECT_EQ(a.Effects(), (Sounds{"eat"}));
    a.Run(0.5);
    EXPECT_EQ(a.Gold(), gold + FishTip::kTipReward);
    EXPECT_TRUE(Aquarium::ToolReady(a.food));
    EXPECT_FALSE(Aquarium::Shown(a.food));
    EXPECT_FALSE(Aquarium::Shown(a.food->FindChild("fishfood")));
    // This hand comes with the step from food to medicine; the next test uses its absence to show
    // that the step did not happen.
    EXPECT_TRUE(Aquarium::Shown(a.uiRoot->Find("tiphand2")));
    EXPECT_EQ(fish->cDemand, "medicine");
    EXPECT_EQ(Sprite(fish->demandTrans), "bubblemedicine");
    EXPECT_FALSE(Aquarium::Shown(tip->FindChild("heart")));

    a.Heard();
    // An odd scale, so that finding the medicine at scale one after the service proves it was set
    // back and had not simply stayed there.
    a.medicine->SetLocalScale({1.4f, 1.4f, 1});
    ASSERT_TRUE(DropUntilTaken(a.medicine, tip));
    EXPECT_EQ(a.Effects(), (Sounds{"pill"}));
    EXPECT_FALSE(Aquarium::Shown(fish->demandTrans));
    EXPECT_TRUE(Aquarium::Shown(tip->FindChild("heart")));
    a.Run(0.6);
    EXPECT_EQ(a.Gold(), gold + 2 * FishTip::kTipReward);
    EXPECT_FALSE(tip->IsActiveSelf());
    EXPECT_FALSE(Aquarium::Shown(a.uiRoot->Find("guidemask")));
    EXPECT_TRUE(Aquarium::ToolReady(a.medicine));
    EXPECT_FALSE(Aquarium::Shown(a.medicine));
    EXPECT_EQ(a.medicine->GetLocalScale(), engine::Vec3::One());

    // Nothing more is paid, whatever comes near it later.
    a.Run(5);
    EXPECT_EQ(a.Gold(), gold + 2 * FishTip::kTipReward);
}

TEST_F(TutorialAndDirtTest, ATutorialFishThatGoesMidServicePaysNothingAndGivesTheToolBack) {
    Node* tip = a.ShowTutorialFish();
    a.Run(0.05);
    const int gold = a.Gold();
    ASSERT_TRUE(DropUntilTaken(a.food, tip));
    a.Run(0.6);  // the food has arrived; the payout is due
    // The fish goes after the food has arrived but before the gold is paid. The 2 s that follow
    // reach well past the 1.1 s at which the test above finds the payout made, so unchanged gold
    // means it was dropped, not delayed.
    engine::Destroy(tip);
    a.Run(2);
    EXPECT_EQ(a.Gold(), gold);
    EXPECT_TRUE(Aquarium::ToolReady(a.food));
    EXPECT_FALSE(Aquarium::Shown(a.food));
    // Neither later stage may have run: the hand belongs to the change to medicine, and the mask
    // goes away only at the end of the full service in the test above.
    EXPECT_FALSE(Aquarium::Shown(a.uiRoot->Find("tiphand2")));
    EXPECT_TRUE(Aquarium::Shown(a.uiRoot->Find("guidemask")));
}

TEST_F(TutorialAndDirtTest, OnceTheSpongeHasTouchedTheDirtItStaysCleanable) {
    Node* patch = a.AddDirt();
    cleanCollider* dirt = patch->FindChild("cleancol")->GetComponent<cleanCollider>();
    Node* bubble = a.sponge->FindChild("bubble");
    a.Run(0.05);
    EXPECT_FALSE(dirt->isClean);

    // Another tool over the dirt means nothing.
    a.PutToolOn(a.food, patch);
    a.Run(0.1, 0.02);
    EXPECT_FALSE(dirt->isClean);
    a.food->SetActive(false);
    a.Heard();

    a.PutToolOn(a.sponge, patch);
    // Two steps of 0.02 s are enough for the touch to be noticed; the ten steps after that keep
    // the sponge in place to show the sound does not repeat.
    a.Run(0.04, 0.02);
    EXPECT_TRUE(dirt->isClean);
    EXPECT_TRUE(Aquarium::Shown(bubble));
    EXPECT_EQ(a.Effects(), (Sounds{"sponge"}));
    a.Run(0.2, 0.02);
    EXPECT_TRUE(a.Effects().empty());  // once per touch, not every step

    // Far outside the patch's reach. The bubble follows the contact and goes, while isClean keeps
    // what the first touch set.
    a.sponge->SetPosition({20, 20, 0});
    a.Run(0.04, 0.02);
    EXPECT_FALSE(Aquarium::Shown(bubble));
    EXPECT_TRUE(dirt->isClean);
    // Hidden and shown again, as the patch is between two dirt showings.
    patch->SetActive(false);
    a.Run(1);
    patch->SetActive(true);
    a.Run(1);
    EXPECT_TRUE(dirt->isClean);
}

TEST_F(TutorialAndDirtTest, ThePatchPulsesFourTimes) {
    Node* patch = a.AddDirt();
    cleanCollider* dirt = patch->FindChild("cleancol")->GetComponent<cleanCollider>();
    dirt->ScaleClean();
    // The scale swings in halves of a second: 1.1 at 0.5 s and 1.0 again at 1.0 s. The last run
    // ends at 2.25 s, which leaves room for four such swings (4 x 0.5 s = 2 s) and a little over
    // before the tween must be gone.
    a.Run(0.5, 0.05);
    EXPECT_NEAR(patch->GetLocalScale().x, 1.1f, 1e-4f);
    a.Run(0.5, 0.05);
    EXPECT_NEAR(patch->GetLocalScale().x, 1.0f, 1e-4f);
    a.Run(1.25, 0.05);
    EXPECT_FALSE(engine::Tween::IsTweening(patch));
    EXPECT_NEAR(patch->GetLocalScale().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace home::test
