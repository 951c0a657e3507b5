// The four tools of the tank with the hub: the fishing net's offers, the dirt on the glass and the
// sponge, and pulling a tool out of its button.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_log.h"
#include "engine/core/destroy.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/drag_components.h"
#include "game/home/clean_collider.h"
#include "game/home/decor_data.h"
#include "game/home/fish_data.h"
#include "game/home/move_fish.h"
#include "game/paint/painter_touch_feed.h"
#include "tank_fixture.h"

namespace home::test {
namespace {

using engine::Prefs;
using engine::Vec3;

// Each test starts from a tank freshly opened by the base fixture. The tests then invoke the
// tools' drag events directly, so no touch input is simulated. What a tool did is read from the
// hub, the game, the nodes and the recorded sounds.
class ToolsTest : public TankTest {
  protected:
    void SetUp() override {
        Prefs::SetInt("isfirstData", 1);
        OpenTank(true);
        // A fatal failure in SetUp skips the test body, so the tests may use hub without checking
        // it again.
        ASSERT_NE(hub, nullptr);
    }
    // Returns null both when the tool is not under allfun and when it has no SpriteDrag, so
    // callers that are unsure check the result.
    engine::SpriteDrag* Tool(const std::string& name) {
        engine::Node* tool = At("allfun/" + name);
        return tool ? tool->GetComponent<engine::SpriteDrag>() : nullptr;
    }
    // Picks the tool up and lets it go at world `at`.
    void DropTool(const std::string& name, Vec3 at) {
        engine::SpriteDrag* drag = Tool(name);
        ASSERT_NE(drag, nullptr) << name;
        // The tool is shown by hand because no button was pressed. The begin event must come
        // before the move and the end event after it, as in a real drag.
        drag->GetNode()->SetActive(true);
        drag->onPreBeginDrag.Invoke(drag);
        drag->GetNode()->SetPosition(at);
        // Hands the moved positions to physics before the end handler runs, so an overlap query
        // there works with where things stand now and not with where the last step left them.
        engine::Physics2D::SyncTransforms();
        drag->onEndDrag.Invoke(drag);
        EXPECT_FALSE(drag->GetNode()->IsActiveSelf()) << "a tool hides when let go";
    }
    // Items put at one spot, swimming stopped so they stay there.
    engine::Node* Swimmer(const std::string& name, Vec3 at) {
        if (name.starts_with("childfish_")) {
            // The kind is the number after the ten characters of "childfish_", so "childfish_12"
            // gives 12. The baby is recorded before it is generated, with a hue inside the 10 to
            // 49 that breeding draws.
            FishData::Instance().SetChildFish(std::stoi(name.substr(10)), 30);
            game->GenerateChildFish(std::stoi(name.substr(10)), false);
        } else {
            game->GenerateGood(name, false);
        }
        engine::Node* node = ChildrenNamed("BG/allfish", name).back();
        // Creatures come through here as well, so a swimmer without MoveFish is accepted and
        // simply has nothing to stop.
        if (auto* swim = node->GetComponent<MoveFish>()) swim->Kill();
        node->SetPosition(at);
        return node;
    }
};

// The mixed cases put the grown fish last, in the middle and first in the list, so the preference
// for it cannot come from the order of creation. The single cases show that each other sort is
// offered when no grown fish lies there.
TEST_F(ToolsTest, TheNetOffersAFishFirstElseTheLastOtherSwimmerOrDecorFound) {
    const Vec3 spot{4, -1, 0};
    struct Case {
        std::vector<std::string> under;  // what lies under the net
        std::string offered;             // "" = no offer
        int price;
    };
    const FishData& fish = FishData::Instance();
    const DecorData& decor = DecorData::Instance();
    for (const Case& c : {
             // Expected prices are read from the same tables the game uses, so a change of price
             // does not break the cases. A baby is expected at the price of its grown kind:
             // childfish_12 at GetFishPrice(12).
             Case{{"decor_4", "fish9"}, "fish9", fish.GetFishPrice(9)},
             Case{{"childfish_3", "fish2", "creatures_1"}, "fish2", fish.GetFishPrice(2)},
             Case{{"fish6", "childfish_6"}, "fish6", fish.GetFishPrice(6)},
             Case{{"childfish_12"}, "childfish_12", fish.GetFishPrice(12)},
             Case{{"creatures_5"}, "creatures_5", decor.GetDecorPrice("creatures", 5)},
             Case{{"coral_2"}, "coral_2", decor.GetDecorPrice("coral", 2)},
             Case{{}, "", 0},
         }) {
        SCOPED_TRACE(c.offered.empty() ? "nothing" : c.offered);
        std::vector<engine::Node*> made;
        for (const std::string& name : c.under) {
            if (name.starts_with("fish") || name.starts_with("creatures") ||
                name.starts_with("childfish")) {
                made.push_back(Swimmer(name, spot));
            } else {
                made.push_back(game->GenerateGood(name, false));
                made.back()->SetPosition(spot);
                // Overlap queries pass over disabled colliders, so the piece's collider is
                // switched on to let the net find it.
                made.back()->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
            }
        }
        Run(1.0 / 60);
        // The frame just run may have shifted the new items, so all are put back on the spot
        // before the net comes down.
        for (engine::Node* n : made) n->SetPosition(spot);
        hub->sellTrans = {};
        // No real price is -1, so an offer left from the case before cannot pass for this one's.
        hub->sellPrice = -1;
        DropTool("fishnet", spot);
        if (c.offered.empty()) {
            EXPECT_FALSE(hub->sellTrans.Get());
        } else {
            ASSERT_TRUE(hub->sellTrans.Get());
            EXPECT_EQ(hub->sellTrans.Get()->GetName(), c.offered);
            EXPECT_EQ(hub->sellPrice, c.price);
            // Kinds missing from the tables read as 0, and two zeros would match without proving
            // anything.
            EXPECT_GT(c.price, 0);
        }
        for (engine::Node* n : made) engine::Destroy(n);
        // Gives the destroyed items a frame to go, so that they do not lie under the net in the
        // next case.
        Run(1.0 / 60);
    }
}

// The order in which physics reports overlapping colliders is not fixed here. The test makes the
// same kind of point query itself and expects the net to agree with its last hit.
TEST_F(ToolsTest, TwoCreaturesUnderTheNetOfferTheLastOneTheQueryFinds) {
    const Vec3 spot{-3, 0.5f, 0};
    engine::Node* a = Swimmer("creatures_2", spot);
    engine::Node* b = Swimmer("creatures_9", spot);
    Run(1.0 / 60);
    a->SetPosition(spot);
    b->SetPosition(spot);
    engine::Physics2D::SyncTransforms();
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll({spot.x, spot.y}, hits, engine::Physics2D::kAllLayers);
    engine::Node* last = nullptr;
    // Other colliders may cover the point too, so only hits on the two creatures count.
    for (engine::Collider2D* hit : hits)
        if (hit->GetNode() == a || hit->GetNode() == b) last = hit->GetNode();
    ASSERT_NE(last, nullptr);
    DropTool("fishnet", spot);
    EXPECT_EQ(hub->sellTrans.Get(), last);
    EXPECT_EQ(hub->sellPrice, DecorData::Instance().GetDecorPrice("creatures", last == a ? 2 : 9));
}

TEST_F(ToolsTest, DirtComesAtTheDrawnSecondAndTheSpongeWipesItForAReward) {
    engine::Node* patch = At("BG/clean/clean");
    ASSERT_FALSE(patch->IsActiveSelf());
    EXPECT_TRUE(game->IsInvoking("GenerateClean"));
    double shownAt = -1;
    // Steps frame by frame and stops at the first frame that shows the dirt. The 125 s bound lies
    // past the latest allowed second, 119, so a missing patch ends the loop with shownAt still -1.
    for (int frame = 1; frame <= 125 * 60 && shownAt < 0; ++frame) {
        Run(1.0 / 60);
        if (patch->IsActiveSelf()) shownAt = frame / 60.0;
    }
    ASSERT_GT(shownAt, 0) << "no dirt within 125 s";
    // Whole seconds from 70 to 119 after the opening (one frame of lateness at most).
    const double second = std::floor(shownAt);
    EXPECT_GE(second, 70);
    EXPECT_LE(second, 119);
    // If the patch is first seen in frame 4201, shownAt is about 70.017, the whole second is 70
    // and the lateness is one frame. The second frame of allowance absorbs rounding in the summed
    // frame times.
    EXPECT_LE(shownAt - second, 2.0 / 60);
    EXPECT_TRUE(game->isshowClean);
    EXPECT_FALSE(game->IsInvoking("GenerateClean"));
    EXPECT_TRUE(hub->IsInvoking("ShowCleanTip")) << "the sponge button pulses";
    const Vec3 local = patch->GetLocalPosition();
    EXPECT_TRUE(std::fabs(local.x) <= 2 && std::fabs(local.y) <= 2);
    auto* tracker = At("BG/clean/clean/draw")->GetComponent<paint::ScribblePeopleTest>();
    EXPECT_FALSE(tracker->IsEnabled()) << "wiping waits for the sponge";
    const std::vector<std::string> heard = Heard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "splash"), heard.end());

    // A sponge let go away from the dirt leaves it; the wiping waits for the next sponge.
    DropTool("sponge", patch->GetPosition() + Vec3{5, 0, 0});
    EXPECT_TRUE(patch->IsActiveSelf());
    EXPECT_FALSE(tracker->IsEnabled());
    EXPECT_FALSE(hub->cleanRewardPage.Get()->IsActiveSelf());

    // The sponge rubbed over the dirt and let go.
    engine::SpriteDrag* sponge = Tool("sponge");
    // The earlier drop hid the sponge, so it is shown again before the second drag.
    sponge->GetNode()->SetActive(true);
    sponge->onPreBeginDrag.Invoke(sponge);
    EXPECT_TRUE(tracker->IsEnabled());
    sponge->GetNode()->SetPosition(patch->GetPosition());
    // The contact between sponge and dirt is noticed while frames run, so isClean needs a few of
    // them before the release.
    Run(3.0 / 60);
    EXPECT_TRUE(At("BG/clean/clean/cleancol")->GetComponent<cleanCollider>()->isClean);
    // Reading the sounds also empties the record, so star1 below can only come from the release.
    Heard();
    sponge->onEndDrag.Invoke(sponge);

    const std::vector<std::string> after = Heard();
    EXPECT_NE(std::find(after.begin(), after.end(), "star1"), after.end());
    EXPECT_FALSE(patch->IsActiveSelf());
    EXPECT_FALSE(game->isshowClean);
    EXPECT_TRUE(hub->cleanRewardPage.Get()->IsActiveSelf());
    EXPECT_FALSE(hub->IsInvoking("ShowCleanTip")) << "the pulse stops";
    EXPECT_FALSE(At("allfun/sponge/bubble")->IsActiveSelf());
    EXPECT_TRUE(game->IsInvoking("GenerateClean")) << "the next dirt is on its way";
    // The wait starts again from the wipe: at 69.5 s even the earliest second, 70, has not come,
    // and 50 s later, at 119.5 s, the latest, 119, has passed.
    Run(69.5);
    EXPECT_FALSE(patch->IsActiveSelf());
    Run(50);
    EXPECT_TRUE(patch->IsActiveSelf());
}

TEST_F(ToolsTest, TheTutorialsEndBringsDirtAtOnceWithOnePendingAfterIt) {
    game->ShowTipClean();
    EXPECT_TRUE(At("BG/clean/clean")->IsActiveSelf());
    // Opening the tank had already set a GenerateClean going. It must be gone while this dirt is
    // up, or a second one would fall due on top of it.
    EXPECT_FALSE(game->IsInvoking("GenerateClean"));
}

TEST_F(ToolsTest, AToolButtonPullsTheToolOfItsNameOutAtTheButton) {
    for (const char* name : {"food", "medicine", "sponge", "fishnet"}) {
        engine::Node* button = hub->GetNode()->Find(std::string("BtnContainer/") + name);
        ASSERT_NE(button, nullptr) << name;
        game->ChooseFun(button);
        engine::Node* tool = At(std::string("allfun/") + name);
        EXPECT_TRUE(tool->IsActiveSelf()) << name;
        EXPECT_FLOAT_EQ(tool->GetPosition().x, button->GetPosition().x) << name;
        EXPECT_FLOAT_EQ(tool->GetPosition().y, button->GetPosition().y) << name;
        // Only x and y follow the button; the tool is put at depth 0 whatever the button's own
        // depth is.
        EXPECT_FLOAT_EQ(tool->GetPosition().z, 0) << name;
    }
}

TEST_F(ToolsTest, FoodSoundsOnceAndTheSpongeLoopsUntilLetGo) {
    Heard();
    DropTool("food", {0, 0, 0});
    engine::SpriteDrag* sponge = Tool("sponge");
    sponge->GetNode()->SetActive(true);
    sponge->onPreBeginDrag.Invoke(sponge);
    std::vector<engine::AudioEvent> events = engine::AudioLog::Drain();
    // The food was picked up and let go, yet it accounts for one event only, so its release is
    // silent. The other event is the sponge's start.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].clip.find("food"), std::string::npos);
    EXPECT_FALSE(events[0].loop);
    EXPECT_NE(events[1].clip.find("sponge"), std::string::npos);
    EXPECT_TRUE(events[1].loop);
    sponge->onEndDrag.Invoke(sponge);
    events = engine::AudioLog::Drain();
    ASSERT_FALSE(events.empty());
    // The stop is looked for at the end, so other sounds of the release may come before it.
    EXPECT_EQ(events.back().kind, engine::AudioEventKind::Stop);
    EXPECT_NE(events.back().clip.find("sponge"), std::string::npos);
}

}  // namespace
}  // namespace home::test
