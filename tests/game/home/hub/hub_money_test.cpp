// The hub's money on its real layout: the coin button over a visit, the fish gold cap, the
// coin-reward and clean-reward pages with their adverts, and the sell page.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/records/game_data.h"
#include "engine/core/destroy.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/home/fish_data.h"
#include "tests/game/home/hub/hub_fixture.h"

namespace home::test {
namespace {

using engine::Prefs;

// Opens a hub through the fixture, drives its money paths and compares the balance, the fish gold,
// the visible pages and the sounds after each step. The coin jar, the clean reward and the adverts
// run in HubTest itself, while HubSellTest adds items to the tank and takes them through the sell
// page. The tests read the gold first and check differences, so they don't depend on the starting
// balance. A test that opens several hubs destroys the ui and steps the engine before the next
// Open.
int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST_F(HubTest, CoinButtonPaysTheFirstThreeCollectionsAndOffersThePageFromTheFourth) {
    struct Row {
        int collection;  // 1 = the first of the visit
        int fishGold;
    };
    for (const int collection : {1, 2, 3, 4}) {
        for (const int fishGold : {0, 40, 60, 100}) {
            const Row row{collection, fishGold};
            SCOPED_TRACE("collection " + std::to_string(row.collection) + ", fish gold " +
                         std::to_string(row.fishGold));
            Open();
            // RewardTimes holds the collections already made in this visit, so the click below
            // becomes the row's own: a 3 here makes it the fourth, which brings up the page.
            hub->RewardTimes = row.collection - 1;
            SetFishGold(row.fishGold);
            hub->RefreshGoldTxt();
            EXPECT_EQ(TextAt("BtnContainer/goldBtn/txt"), std::to_string(row.fishGold));
            EXPECT_FLOAT_EQ(hub->fillGold->GetFillAmount(), row.fishGold / 100.0f);
            // The tip needs more than half a jar: 60 and 100 show it, 0 and 40 don't.
            EXPECT_EQ(Shown("BtnContainer/goldBtn/tip"), row.fishGold > 50);
            const int gold = Gold();
            // Reading the effects drops what opening the hub played, so the list read after the
            // click holds the click's sounds alone.
            Effects();

            hub->GoldBtnClick();
            const std::vector<std::string> heard = Effects();
            EXPECT_EQ(Count(heard, "button"), 1) << "the click, also with nothing to collect";
            if (row.fishGold == 0) {
                EXPECT_EQ(hub->RewardTimes, row.collection - 1) << "an empty jar is no collection";
                EXPECT_EQ(Gold(), gold);
                EXPECT_FALSE(Shown("RewardPage"));
            } else if (row.collection <= 3) {
                EXPECT_EQ(Gold(), gold + row.fishGold);
                EXPECT_EQ(FishGold(), 0);
                EXPECT_EQ(Count(heard, "coin2"), 1);
                EXPECT_FALSE(Shown("RewardPage"));
                EXPECT_FALSE(Shown("BtnContainer/goldBtn/tip"));
                EXPECT_EQ(TextAt("BtnContainer/goldBtn/txt"), "0");
            } else {
                EXPECT_EQ(Gold(), gold) << "the fourth collection waits for the page";
                EXPECT_TRUE(Shown("RewardPage"));
                EXPECT_EQ(TextAt("RewardPage/Text"), "+" + std::to_string(row.fishGold));
                // The fish go on producing while the page is up; the button pays what there is.
                hub->GenerateFishGold(5, {0, 0, 0});
                // The sum is taken at the press, not when the page opened: a jar of 40 that showed
                // "+40" pays 45, while a jar of 100 is held at the cap and still pays 100.
                const int owed = std::min(row.fishGold + 5, 100);
                Press("RewardPage/getBtn");
                EXPECT_EQ(Gold(), gold + owed);
                EXPECT_EQ(FishGold(), 0);
                EXPECT_FALSE(Shown("RewardPage")) << "paid once and closed";
                // Calling the handler directly gets past the closed page, so the handler itself
                // has to refuse the second payment.
                hub->RewardGetBtnClick();
                EXPECT_EQ(Gold(), gold + owed) << "a second press pays nothing";
            }
            // The fourth collection is counted as well, so the number grows by one in each row
            // with gold and stays put for an empty jar.
            EXPECT_EQ(hub->RewardTimes, row.collection - (row.fishGold == 0 ? 1 : 0));
            // Destroy takes effect with the following step, so the old hub must be stepped away
            // before the next row opens its own.
            engine::Destroy(ui);
            engine.Step(0.05);
        }
    }
}

TEST_F(HubTest, TheAdvertOnTheCoinPagePaysThreeTimesAndCloses) {
    Open();
    // Three collections are used up, so the click opens the page instead of paying straight away.
    hub->RewardTimes = 3;
    SetFishGold(40);
    hub->GoldBtnClick();
    ASSERT_TRUE(Shown("RewardPage"));
    const int gold = Gold();
    Press("RewardPage/ADBtn");
    EXPECT_EQ(RewardAdverts(), 1);
    EXPECT_EQ(adverts->currentName, "GetGoldAD");
    GrantReward();
    // Three times the 40 in the jar. The jar is emptied by the same payment, so the plain button
    // can't pay that gold again.
    EXPECT_EQ(Gold(), gold + 120);
    EXPECT_EQ(FishGold(), 0);
    EXPECT_FALSE(Shown("RewardPage"));
    GrantReward();  // a second answer carries no tag
    EXPECT_EQ(Gold(), gold + 120);
}

TEST_F(HubTest, FishGoldStopsAtTheCapAndAFullJarShowsNoCoins) {
    Open();
    SetFishGold(40);
    // 40 + 30 stays under the cap and gives 70; the next call would reach 115 and is cut to 100.
    // The number of coins has a limit of its own, so 30 gold still sends out 20.
    hub->GenerateFishGold(30, {1, 1, 0});
    EXPECT_EQ(FishGold(), 70);
    EXPECT_EQ(FlyingCoins(), 20) << "at most twenty coins fly";
    hub->GenerateFishGold(45, {1, 1, 0});
    EXPECT_EQ(FishGold(), 100);
    EXPECT_EQ(TextAt("BtnContainer/goldBtn/txt"), "100");
    // The coins of the first two calls must have landed, or the zero below would say nothing about
    // the full jar.
    Run(3);
    ASSERT_EQ(FlyingCoins(), 0);
    hub->GenerateFishGold(5, {1, 1, 0});
    EXPECT_EQ(FishGold(), 100);
    EXPECT_EQ(FlyingCoins(), 0);
}

TEST_F(HubTest, WishesAndAFullJarPulseTheirPicturesAndEndAtTheirSize) {
    Open();
    hub->ShowFoodTip();
    hub->ShowMedicineTip();
    // 60 is above the half-jar mark, so refreshing the text also starts the jar's pulse.
    SetFishGold(60);
    hub->RefreshGoldTxt();
    for (const char* picture :
         {"BtnContainer/food/main", "BtnContainer/medicine/main", "BtnContainer/goldBtn/main"}) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(engine::Tween::IsTweening(At(picture)));
    }
    // Half a second brings the pulse to its peak of about 1.2; the tolerance allows for the size
    // of the time steps.
    Run(0.5);
    EXPECT_NEAR(At("BtnContainer/food/main")->GetLocalScale().x, 1.2f, 0.02f);
    hub->ShowFoodTip();  // a second wish restarts the pulse from the picture's own size
    EXPECT_FLOAT_EQ(At("BtnContainer/food/main")->GetLocalScale().x, 1.0f);
    // The food picture was restarted last, so once its pulse has run out the other two have ended
    // as well.
    Run(3.1);
    for (const char* picture :
         {"BtnContainer/food/main", "BtnContainer/medicine/main", "BtnContainer/goldBtn/main"}) {
        SCOPED_TRACE(picture);
        EXPECT_FALSE(engine::Tween::IsTweening(At(picture)));
        EXPECT_NEAR(At(picture)->GetLocalScale().x, 1.0f, 0.001f) << "an even number of yoyo loops";
    }
}

TEST_F(HubTest, CleanRewardPaysThirtyOrNinetyByTheAdvert) {
    Open();
    hub->ScaleSpongeBtn(true);
    Run(0.1);
    EXPECT_TRUE(Shown("BtnContainer/sponge/tip"));
    hub->ShowCleanRewardPage();
    EXPECT_TRUE(Shown("cleanRewardPage"));
    EXPECT_FALSE(Shown("BtnContainer/sponge/tip"));
    hub->ScaleSpongeBtn(false);
    // Long enough for a pulse that was still repeating to bring the tip back.
    Run(6);
    EXPECT_FALSE(Shown("BtnContainer/sponge/tip")) << "the sponge pulse stopped";

    const int gold = Gold();
    Effects();
    Press("cleanRewardPage/getBtn");
    EXPECT_EQ(Gold(), gold + 30);
    EXPECT_FALSE(Shown("cleanRewardPage"));
    EXPECT_EQ(Count(Effects(), "button"), 1);
    hub->CleanPageGetBtnClick();
    EXPECT_EQ(Gold(), gold + 30) << "a closed page pays nothing";

    hub->ShowCleanRewardPage();
    Press("cleanRewardPage/ADBtn");
    EXPECT_EQ(adverts->currentName, "CleanAD");
    GrantReward();
    // The gold was read before both payments, so the sum holds the 30 of the button and the 90 of
    // the advert.
    EXPECT_EQ(Gold(), gold + 30 + 90);
    EXPECT_FALSE(Shown("cleanRewardPage"));
}

TEST_F(HubTest, AFishAdvertPaysNinety) {
    Open();
    const int gold = Gold();
    adverts->ShowRewardAD("fishAD");
    GrantReward();
    EXPECT_EQ(Gold(), gold + 90);
    hub->ADReward("");
    // A tag that the hub has no reward for leaves the balance alone.
    hub->ADReward("somethingElse");
    EXPECT_EQ(Gold(), gold + 90);
}

// Adds items under the tank's BG node, named like their stored counts, because a sale uses the
// node's name to find the record it lowers.
class HubSellTest : public HubTest {
  protected:
    engine::Node* Item(const std::string& name, engine::Vec3 at) {
        engine::Node* item = game->Find("BG")->CreateChild(name);
        item->SetLocalPosition(at);
        // A baby fish carries its sprite and hue on a child called "fish", every other item on its
        // own node, so the sell page has to look in two places.
        if (name.starts_with("childfish")) {
            auto* body = item->CreateChild("fish")->AddComponent<engine::SpriteRenderer>();
            body->SetSprite(picture);
            body->GetMaterial()->SetFloat("_Hue", 0.3f);
        } else {
            item->AddComponent<engine::SpriteRenderer>()->SetSprite(picture);
        }
        return item;
    }
    engine::Image* Picture() { return At("sellPage/main")->GetComponent<engine::Image>(); }

    // All items share this one sprite, so comparing pointers shows that the page took the picture
    // from the item.
    engine::SpritePtr picture =
        engine::Sprite::FromTexture(std::make_shared<engine::Texture>(64, 48, "item"));
};

TEST_F(HubSellTest, YesPaysAFifthLowersTheCountAndDestroysTheItemOnce) {
    struct Row {
        const char* name;
        int price;
        int paid;
    };
    // The payment is a fifth of the price, rounded down: 99 gives 19 and 12 gives 2.
    const Row rows[] = {
        {"fish1", 99, 19}, {"coral_3", 40, 8}, {"creatures_2", 200, 40}, {"childfish_7", 12, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open();
        // Starting from two copies makes a double sale visible: it would leave 0 instead of 1.
        Prefs::SetInt(row.name, 2);
        // Only the sale of childfish_7 may reset this entry; the other rows check that it keeps
        // its 25.
        FishData::Instance().SetChildFish(7, 25);
        engine::Node* item = Item(row.name, {1, 1, 0});
        // The raw pointer dangles after the sale, so the handle is what can be asked whether the
        // node still exists.
        const engine::Handle<engine::Node> handle(item);
        if (std::string(row.name) == "coral_3") {
            // A decor item dragged onto the bin is the one offered.
            hub->RecordChooseTrans(item);
            item->SetLocalPosition({0, -3, 0});
        }
        Effects();
        hub->ShowSellPage(item, row.price);
        EXPECT_TRUE(Shown("sellPage"));
        EXPECT_EQ(TextAt("sellPage/gold/txt"), "x" + std::to_string(row.paid));
        EXPECT_EQ(Picture()->GetSprite(), picture);
        EXPECT_EQ(Count(Effects(), "sell"), 1);

        const int gold = Gold();
        Press("sellPage/yesBtn");
        // No step has run since the first press, so the sale must forget its item at once and not
        // wait for the node to disappear.
        hub->YesSellbtnClick();  // a second "Yes" in the same breath
        engine.Step(0.05);
        EXPECT_EQ(Gold(), gold + row.paid);
        EXPECT_EQ(Prefs::GetInt(row.name), 1);
        EXPECT_FALSE(handle.Get()) << "the sold item is gone";
        EXPECT_FALSE(Shown("sellPage"));
        EXPECT_FALSE(hub->sellTrans);
        EXPECT_FALSE(hub->chooseTrans);
        EXPECT_EQ(FishData::Instance().GetChildFish(7),
                  std::string(row.name) == "childfish_7" ? 0 : 25);
        engine::Destroy(ui);
        engine.Step(0.05);
    }
}

TEST_F(HubSellTest, ABabyFishShowsItsBodyInItsHue) {
    Open();
    engine::Node* baby = Item("childfish_4", {0, 0, 0});
    hub->ShowSellPage(baby, 30);
    EXPECT_EQ(Picture()->GetSprite(), picture);
    EXPECT_FLOAT_EQ(Picture()->GetSharedMaterial()->GetFloat("_Hue"), 0.3f);
    engine::Node* fish = Item("fish2", {0, 0, 0});
    hub->ShowSellPage(fish, 30);
    // A fish without a hue has to bring the default material back, or it would be drawn in the hue
    // of the baby offered before it.
    EXPECT_EQ(Picture()->GetSharedMaterial(), engine::Material::Default())
        << "a second offer replaces the first";
    EXPECT_EQ(hub->sellTrans.Get(), fish);
}

TEST_F(HubSellTest, NoPutsBackOnlyTheDecorThatWasOffered) {
    Open();
    engine::Node* coral = Item("coral_3", {2, -1, 0});
    // Records the coral at (2, -1) before the drag, which is the place that "No" has to return it
    // to.
    hub->RecordChooseTrans(coral);
    coral->SetLocalPosition({0, -3, 0});
    hub->ShowSellPage(coral, 40);
    const int gold = Gold();
    Press("sellPage/noBtn");
    EXPECT_FALSE(Shown("sellPage"));
    EXPECT_EQ(coral->GetLocalPosition().x, 2);
    EXPECT_EQ(coral->GetLocalPosition().y, -1);

    // Placed elsewhere later; an offer for a fish then declined leaves the coral where it is.
    hub->RecordChooseTrans(coral);
    coral->SetLocalPosition({4, 1, 0});
    engine::Node* fish = Item("fish1", {0, 0, 0});
    hub->ShowSellPage(fish, 10);
    Press("sellPage/noBtn");
    EXPECT_EQ(coral->GetLocalPosition().x, 4);
    EXPECT_EQ(coral->GetLocalPosition().y, 1);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(fish->IsActiveSelf());
    hub->YesSellbtnClick();
    engine.Step(0.05);
    EXPECT_EQ(Gold(), gold) << "nothing is remembered after No";
}

}  // namespace
}  // namespace home::test
