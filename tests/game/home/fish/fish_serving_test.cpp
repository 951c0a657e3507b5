// A fish's wishes served: food and medicine dropped on it or given by a tap, the advert wish,
// the wrong tool, the sale offer of quick taps, and fish that go while they are being served.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/destroy.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/drag_components.h"
#include "engine/ui/text.h"
#include "tests/game/home/fish/fish_fixture.h"

namespace home::test {
namespace {

using engine::Node;
using Sounds = std::vector<std::string>;

// Not the opposite of ToolReady: with just one of the two components off, both functions return
// false.
bool ToolTaken(const Node* tool) {
    return !tool->GetComponent<engine::Collider2D>()->IsEnabled() &&
           !tool->GetComponent<engine::SpriteDrag>()->IsEnabled();
}

// Whole seconds from now until the fish wishes for `wish` (-1 when it does not within `limit`).
int SecondsUntil(Aquarium& a, Fish* fish, const std::string& wish, double limit = 80) {
    // Steps in frames of 0.05 s and rounds to the nearest second, so a wish seen at 10.05 s counts
    // as 10. Call it when no other wish is open, because a different one ends the search with -1.
    const double start = a.Now();
    while (a.Now() - start < limit) {
        a.Run(0.05);
        if (fish->cDemand == wish) return static_cast<int>(std::lround(a.Now() - start));
        if (!fish->cDemand.empty()) return -1;
    }
    return -1;
}

class FishServingTest : public ::testing::Test {
  protected:
    // A fish of kind 1 that wants food now, at the origin.
    Fish* HungryFish() {
        // The short run lets the new fish start before it is made hungry, and the call to Heard
        // discards the sounds so far, so a test sees only those of the service.
        Fish* fish = a.AddFish();
        a.Run(0.1);
        fish->ShowFoodDiamond();  // the first wish at once, none pending
        a.Heard();
        return fish;
    }
    // Puts the tool on the fish every frame until the fish takes it.
    void DropUntilTaken(Node* tool, Fish* fish) {
        // The fish keeps swimming, so the tool is moved back onto it before each of at most 20
        // frames, 0.4 s in all.
        for (int i = 0; i < 20 && !ToolTaken(tool); ++i) {
            a.PutToolOn(tool, fish->GetNode());
            a.Run(0.02, 0.02);
        }
        // A failed ASSERT leaves only this helper; the calling test goes on, and its own checks
        // fail after it.
        ASSERT_TRUE(ToolTaken(tool));
    }
    Node* Child(Fish* fish, const char* name) { return fish->GetNode()->FindChild(name); }

    Aquarium a;
};

// Follows one meal along its timeline, counted from the contact: the fish stops at 0 s, the food
// arrives and is eaten by 0.5 s, and the reward is paid by 1 s. After that the fish swims again
// and waits for its next wish.
TEST_F(FishServingTest, FoodDroppedOnTheFishIsEatenAndPaidOneSecondLater) {
    Fish* fish = HungryFish();
    ASSERT_EQ(Aquarium::BubbleSprite(fish), "bubblefood");
    ASSERT_TRUE(Aquarium::Shown(fish->demandTrans));
    ASSERT_TRUE(fish->foodseq.IsActive());
    // Gold is compared with this starting amount, never with a fixed total, since the player
    // record is shared between tests.
    const int gold = a.Gold();

    DropUntilTaken(a.food, fish);
    // The number of frames until contact varies, so later moments are measured from here.
    const double contact = a.Now();
    // The contact frame: the tool is out of the player's hand, the fish stops and eats.
    EXPECT_TRUE(Aquarium::Shown(a.food->FindChild("fishfood")));
    EXPECT_FALSE(Aquarium::Shown(fish->demandTrans));
    EXPECT_TRUE(Aquarium::Shown(Child(fish, "heart")));
    EXPECT_FALSE(fish->moveseq.IsPlaying());
    EXPECT_FALSE(fish->foodseq.IsActive());
    EXPECT_EQ(fish->cDemand, "");
    EXPECT_EQ(a.Effects(), (Sounds{"food"}));

    // Runs only what is left until 0.5 s after contact, here 25 frames of 0.02 s. The same sum
    // further down leads to the 1 s mark.
    a.Run(0.5 - (a.Now() - contact), 0.02);
    // The earlier read used up "food", so "eat" is the only new sound.
    EXPECT_EQ(a.Effects(), (Sounds{"eat"}));
    const engine::Vec3 flown = a.food->GetPosition();
    const engine::Vec3 fishAt = fish->GetNode()->GetPosition();
    EXPECT_NEAR(flown.x, fishAt.x + 1, 0.2);  // the fish swam on a little meanwhile
    EXPECT_NEAR(flown.y, fishAt.y + 1, 0.2);
    EXPECT_EQ(a.Gold(), gold);

    a.Run(1.0 - (a.Now() - contact), 0.02);
    // Paid, with the counter up to date before any coin has arrived.
    EXPECT_EQ(a.Gold(), gold + kReward);
    EXPECT_EQ(a.Counter(), std::to_string(gold + kReward));
    // One coin flies for each piece of gold, so a reward of 5 shows 5 coins.
    EXPECT_EQ(a.FlyingCoins(), kReward);
    EXPECT_EQ(a.Effects(), (Sounds{"coin2"}));
    // Hidden, but with collider and drag component on again, the tool is ready for its next use.
    EXPECT_FALSE(Aquarium::Shown(a.food));
    EXPECT_FALSE(Aquarium::Shown(a.food->FindChild("fishfood")));
    EXPECT_TRUE(Aquarium::ToolReady(a.food));
    EXPECT_FALSE(Aquarium::Shown(Child(fish, "heart")));
    EXPECT_TRUE(fish->moveseq.IsPlaying());

    const int wait = SecondsUntil(a, fish, Fish::kMedicine);
    EXPECT_GE(wait, Fish::kMedicineMin);
    EXPECT_LE(wait, Fish::kMedicineMax);
    EXPECT_EQ(Aquarium::BubbleSprite(fish), "bubblemedicine");
}

TEST_F(FishServingTest, MedicineDroppedOnTheFishPaysWhenItArrives) {
    Fish* fish = HungryFish();
    // Ends the food wish's sequence first, so that it cannot act while the medicine wish is open.
    fish->foodseq.Kill();
    fish->GenerateMedicineDemand();
    // An odd size on purpose: the later check for scale one then proves that serving resets it.
    a.medicine->SetLocalScale({1.3f, 1.3f, 1});
    const int gold = a.Gold();

    DropUntilTaken(a.medicine, fish);
    const double contact = a.Now();
    EXPECT_EQ(a.Effects(), (Sounds{"pill"}));
    EXPECT_FALSE(Aquarium::Shown(fish->demandTrans));
    EXPECT_TRUE(Aquarium::Shown(Child(fish, "heart")));
    EXPECT_FALSE(fish->moveseq.IsPlaying());
    EXPECT_FALSE(fish->medicineseq.IsActive());

    // Brackets the arrival: nothing is paid 0.44 s after contact, and the reward is there by 0.54
    // s.
    a.Run(0.44 - (a.Now() - contact), 0.02);
    EXPECT_EQ(a.Gold(), gold);
    a.Run(0.1, 0.02);
    EXPECT_EQ(a.Gold(), gold + kReward);
    EXPECT_FALSE(Aquarium::Shown(a.medicine));
    EXPECT_EQ(a.medicine->GetLocalScale(), engine::Vec3::One());
    EXPECT_TRUE(Aquarium::ToolReady(a.medicine));
    EXPECT_FALSE(Aquarium::Shown(Child(fish, "heart")));
    EXPECT_TRUE(fish->moveseq.IsPlaying());

    const int wait = SecondsUntil(a, fish, Fish::kAdvert);
    EXPECT_GE(wait, Fish::kAdvertMin);
    EXPECT_LE(wait, Fish::kAdvertMax);
}

// A tap is served once the time for further taps has run out, between 0.25 and 0.35 s. The picture
// then bobs for a second, so payment falls between 1.1 and 1.4 s after the tap.
TEST_F(FishServingTest, ATapServesFoodAndMedicineForTheSameReward) {
    struct Case {
        const char* wish;
        const char* picture;
        Sounds sounds;
        const char* next;
        int nextMin, nextMax;
    };
    // Each row gives the wish, the child node that bobs, the sounds expected right after the tap
    // window, and the next wish with its range of waiting seconds.
    const Case cases[] = {
        {Fish::kFood, "food", {"food", "eat"}, Fish::kMedicine, Fish::kMedicineMin, Fish::kMedicineMax},
        {Fish::kMedicine, "medicine", {"pill"}, Fish::kAdvert, Fish::kAdvertMin, Fish::kAdvertMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wish);
        Fish* fish = HungryFish();
        if (std::string(c.wish) == Fish::kMedicine) {
            fish->foodseq.Kill();
            fish->GenerateMedicineDemand();
        }
        Node* picture = Child(fish, c.picture);
        const float restY = picture->GetLocalPosition().y;
        const int gold = a.Gold();

        ASSERT_TRUE(a.Tap(fish->GetNode()));
        a.Run(0.25);
        EXPECT_EQ(fish->cDemand, c.wish);  // the tap window is still open
        a.Run(0.1);
        EXPECT_EQ(fish->cDemand, "");
        EXPECT_EQ(a.Effects(), c.sounds);
        EXPECT_FALSE(Aquarium::Shown(fish->demandTrans));
        EXPECT_TRUE(Aquarium::Shown(Child(fish, "heart")));
        EXPECT_TRUE(Aquarium::Shown(picture));
        EXPECT_FALSE(fish->moveseq.IsPlaying());
        // Four quarter-second bobs towards y 0 and back.
        a.Run(0.1);
        // About 0.45 s after the tap the picture is in its first bob and so below its resting
        // height.
        EXPECT_LT(picture->GetLocalPosition().y, restY);
        // Reaches 1.1 s after the tap, before the last bob ends; the 0.3 s that follow take it
        // past the end.
        a.Run(0.65);
        EXPECT_EQ(a.Gold(), gold);
        a.Run(0.3);
        EXPECT_EQ(a.Gold(), gold + kReward);
        EXPECT_FLOAT_EQ(picture->GetLocalPosition().y, restY);
        EXPECT_FALSE(Aquarium::Shown(picture));
        EXPECT_FALSE(Aquarium::Shown(Child(fish, "heart")));
        EXPECT_TRUE(fish->moveseq.IsPlaying());
        const int wait = SecondsUntil(a, fish, c.next);
        EXPECT_GE(wait, c.nextMin);
        EXPECT_LE(wait, c.nextMax);
        // Removes this fish before the next case puts a new one at the same place; the extra frame
        // lets the removal happen.
        engine::Destroy(fish->GetNode());
        a.Run(0.05);
    }
}

// Covers both ends of an advert wish, a tap and a timeout. Both clear the wish and switch the
// bubble's touch off, but only the tap asks for an advert.
TEST_F(FishServingTest, TheAdvertWishAsksOnceAndIsClearedEitherWay) {
    Fish* fish = HungryFish();
    fish->foodseq.Kill();
    fish->cDemand.clear();
    fish->GenerateADDemand();
    Node* bubble = fish->demandTrans.Get();
    EXPECT_EQ(Aquarium::BubbleSprite(fish), "tv");
    EXPECT_TRUE(Aquarium::Shown(bubble));
    EXPECT_TRUE(bubble->GetComponent<engine::SpriteTouch>()->IsEnabled());

    ASSERT_TRUE(a.Tap(bubble));
    // Long enough for the tap window to close, since a single tap is acted on only then.
    a.Run(0.35);
    EXPECT_EQ(a.RewardAdverts(), 1);
    EXPECT_EQ(a.adverts->currentName, "fishAD");
    EXPECT_EQ(fish->cDemand, "");
    EXPECT_FALSE(Aquarium::Shown(bubble));
    EXPECT_FALSE(bubble->GetComponent<engine::SpriteTouch>()->IsEnabled());
    EXPECT_FALSE(fish->adseq.IsActive());

    // A later tap finds no wish: nothing is asked, no second wish chain starts.
    a.adverts->currentName.clear();
    // The bubble's touch component is off by now, so the tap is refused. The fish's own component
    // still accepts one, but there is no wish left to serve.
    EXPECT_FALSE(a.Tap(bubble));
    ASSERT_TRUE(a.Tap(fish->GetNode()));
    a.Run(0.35);
    EXPECT_EQ(a.RewardAdverts(), 1);
    EXPECT_EQ(a.adverts->currentName, "");
    // Counting starts about 0.35 s after the wish was cleared, and rounding absorbs the
    // difference: 9.65 s still reads as 10.
    const int wait = SecondsUntil(a, fish, Fish::kFood);
    EXPECT_GE(wait, Fish::kAfterAdvertMin);
    EXPECT_LE(wait, Fish::kAfterAdvertMax);

    // Left alone, the advert wish times out after 4 s the same way.
    fish->foodseq.Kill();
    fish->cDemand.clear();
    fish->GenerateADDemand();
    // 78 frames of 0.05 s end just before the 4 s limit, and three more reach 4.05 s.
    a.Run(3.9);
    EXPECT_EQ(fish->cDemand, Fish::kAdvert);
    a.Run(0.15);
    EXPECT_EQ(fish->cDemand, "");
    EXPECT_FALSE(Aquarium::Shown(bubble));
    EXPECT_FALSE(bubble->GetComponent<engine::SpriteTouch>()->IsEnabled());
    EXPECT_EQ(a.RewardAdverts(), 1);
}

TEST_F(FishServingTest, AToolTheFishDoesNotWantIsIgnored) {
    Fish* fish = HungryFish();
    const int gold = a.Gold();
    // Holds the medicine on a hungry fish for 0.2 s. DropUntilTaken would not do here, because it
    // fails unless the tool is taken.
    for (int i = 0; i < 10; ++i) {
        a.PutToolOn(a.medicine, fish->GetNode());
        a.Run(0.02, 0.02);
    }
    EXPECT_TRUE(Aquarium::ToolReady(a.medicine));
    EXPECT_TRUE(Aquarium::Shown(a.medicine));  // hidden by the tank's end of drag, not here
    EXPECT_EQ(fish->cDemand, Fish::kFood);
    EXPECT_TRUE(fish->foodseq.IsActive());
    EXPECT_TRUE(Aquarium::Shown(fish->demandTrans));
    EXPECT_TRUE(a.Effects().empty());
    // Twice the time a meal needs to pay out, so a late payment would show.
    a.Run(2);
    EXPECT_EQ(a.Gold(), gold);
}

TEST_F(FishServingTest, QuickTapsOfferTheFishForSaleAndLeaveTheWish) {
    Fish* fish = HungryFish();
    // The taps come 0.05 s apart, so two or three of them fall within one tap window and count
    // together.
    for (int taps : {2, 3}) {
        SCOPED_TRACE(taps);
        for (int i = 0; i < taps; ++i) {
            ASSERT_TRUE(a.Tap(fish->GetNode()));
            a.Run(0.05);
        }
        EXPECT_TRUE(fish->checkisClick);
        a.Run(0.3);
        EXPECT_FALSE(fish->checkisClick);
        EXPECT_EQ(fish->clickNums, 0);
        EXPECT_EQ(fish->cDemand, Fish::kFood);
        EXPECT_TRUE(fish->foodseq.IsActive());
        EXPECT_TRUE(Aquarium::Shown(fish->demandTrans));
        // The hub offers this fish at its price (a fifth of it paid on "yes").
        EXPECT_EQ(a.Effects(), (Sounds{"sell"}));
        EXPECT_EQ(a.hub->sellTrans.Get(), fish->GetNode());
        EXPECT_EQ(a.hub->sellPrice, kPrice);
        EXPECT_TRUE(Aquarium::Shown(a.uiRoot->Find("sellPage")));
        // A fifth of the price of 10 is 2.
        EXPECT_EQ(a.uiRoot->Find("sellPage/gold/txt")->GetComponent<engine::Text>()->GetText(), "x2");
        // Hidden again, so that the next round proves its own offer opened the page.
        a.uiRoot->Find("sellPage")->SetActive(false);
    }
}

// Removes the fish at five points of a service and then checks that no gold or sound follows, and
// that the tool ends up hidden and usable.
TEST_F(FishServingTest, AFishThatGoesMidServiceCallsNothingAndGivesTheToolBack) {
    enum class Cut { FoodPayout, MedicineFlight, TapWindow, TapBob, ComponentOnly };
    for (Cut cut : {Cut::FoodPayout, Cut::MedicineFlight, Cut::TapWindow, Cut::TapBob, Cut::ComponentOnly}) {
        SCOPED_TRACE(static_cast<int>(cut));
        Fish* fish = HungryFish();
        Node* node = fish->GetNode();
        // The tap cases use no tool; for them the food tool only has to remain as it was, hidden
        // and ready.
        Node* tool = a.food;
        switch (cut) {
            case Cut::FoodPayout:
                DropUntilTaken(a.food, fish);
                a.Run(0.6);  // the food has arrived; the payout is due
                break;
            case Cut::MedicineFlight:
                fish->foodseq.Kill();
                fish->GenerateMedicineDemand();
                tool = a.medicine;
                DropUntilTaken(a.medicine, fish);
                // Less than half of the medicine's flight, which takes about 0.5 s.
                a.Run(0.2);
                break;
            case Cut::TapWindow:
                // Calls the handler that a tap would reach. After 0.1 s the tap window is still
                // open and nothing has been served.
                fish->DemandClick(node);
                a.Run(0.1);
                break;
            case Cut::TapBob:
            case Cut::ComponentOnly:
                fish->DemandClick(node);
                // Past the tap window and into the bobbing, but well before the payment at about
                // 1.3 s.
                a.Run(0.5);
                break;
        }
        // Gold and sounds from before the cut are set aside here, so the checks below see only
        // what happens after it.
        const int gold = a.Gold();
        a.Heard();
        if (cut == Cut::ComponentOnly) {
            // Destroys the Fish component alone. Its node and the picture live on, so the bobbing
            // has to be stopped by the fish itself and does not end with the node.
            engine::Destroy(fish);
        } else {
            engine::Destroy(node);
        }
        // Longer than any of these services takes, so a leftover callback would have run by then.
        a.Run(3);
        EXPECT_EQ(a.Gold(), gold);
        EXPECT_TRUE(a.Effects().empty());
        EXPECT_TRUE(Aquarium::ToolReady(tool));
        EXPECT_FALSE(Aquarium::Shown(tool));
        if (cut == Cut::ComponentOnly) {
            // The node stays; its bobbing picture was stopped with the fish.
            EXPECT_FALSE(engine::Tween::IsTweening(node->FindChild("food")));
            engine::Destroy(node);
            a.Run(0.05);
        }
    }
}

}  // namespace
}  // namespace home::test
