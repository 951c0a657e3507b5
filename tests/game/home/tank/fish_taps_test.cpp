// Taps on a fish of the shipped template, routed as the event system routes a click on the node
// under the finger: to the nearest node at or above it that takes clicks now.
#include <string>

#include "game/records/game_data.h"
#include "engine/ui/drag_components.h"
#include "engine/ui/event_system.h"
#include "game/home/fish.h"
#include "game/home/fish_data.h"
#include "tank_fixture.h"

namespace home::test {
namespace {

using engine::Node;

// Clicks `hit` as a finger would; answers the node whose touch took the click.
Node* ClickOn(Node* hit) {
    return engine::EventSystem::ExecuteHierarchy<engine::IPointerClickHandler>(
        hit, [hit](engine::IPointerClickHandler& handler) {
            engine::PointerEventData event;
            event.pointerPress = hit->GetHandle();
            handler.OnPointerClick(event);
        });
}

TEST_F(TankTest, ATapOnTheBubbleServesTheWishOnceWhateverTheWish) {
    engine::Prefs::SetInt("isfirstData", 1);
    OpenTank(true);
    game->GenerateGood("fish1", false);
    Node* fishNode = ChildrenNamed("BG/allfish", "fish1").at(0);
    Fish* fish = fishNode->GetComponent<Fish>();
    Node* bubble = fish->demandTrans.Get();
    ASSERT_NE(bubble, nullptr);
    const int reward = FishData::Instance().GetFishReward(1);
    ASSERT_GT(reward, 0);

    // A food wish: the bubble's own touch is off, so the tap reaches the fish body, one tap.
    fish->GenerateFoodDemand();
    const int gold = records::GameData::Instance().GetGoldNum();
    EXPECT_EQ(ClickOn(bubble), fishNode);
    EXPECT_EQ(fish->clickNums, 1);
    Run(2.5);  // the tap window, then the bob of the crumbs
    EXPECT_EQ(fish->cDemand, "");
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), gold + reward);

    // The advert wish: the bubble takes the tap itself, once, and the wish ends.
    fish->CancelInvoke("GenerateMedicineDemand");
    fish->GenerateADDemand();
    EXPECT_EQ(ClickOn(bubble), bubble);
    EXPECT_EQ(fish->clickNums, 1) << "one tap is one tap, not also the body's";
    Run(0.4);
    EXPECT_EQ(fish->cDemand, "");
    EXPECT_FALSE(bubble->GetComponent<engine::SpriteTouch>()->IsEnabled());
    EXPECT_FALSE(bubble->IsActiveSelf());

    // Two quick taps, one on the bubble and one on the body, offer the fish for sale.
    fish->CancelInvoke("GenerateFoodDemand");
    fish->GenerateFoodDemand();
    ClickOn(bubble);
    ClickOn(fishNode);
    Run(0.4);
    EXPECT_EQ(fish->cDemand, Fish::kFood) << "the wish waits while the sell page asks";
    EXPECT_TRUE(hub->GetNode()->Find("sellPage")->IsActiveSelf());
}

}  // namespace
}  // namespace home::test
