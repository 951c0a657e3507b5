// What the tank keeps between visits and between runs: placed decor where the player put it
// (with the stored decor list byte for byte), the background and ground, and the doll's suit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/home/main_game.h"
#include "game/doll/dress_data.h"
#include "game/doll/model_controller.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

struct Placed {
    std::string name;
    float x, y;
};

std::vector<Placed> DecorOf(const SceneHarness& h) {
    std::vector<Placed> out;
    if (const engine::Node* all = h.Find(kAllDress))
        for (const auto& child : all->Children())
            if (!child->IsDestroyQueued())
                out.push_back({child->GetName(), child->GetLocalPosition().x, child->GetLocalPosition().y});
    return out;
}

// The same items at the same places (in any order: reopening may rebuild them in list order).
void ExpectSameDecor(const std::vector<Placed>& expected, const std::vector<Placed>& actual) {
    ASSERT_EQ(actual.size(), expected.size());
    std::vector<bool> used(actual.size(), false);
    for (const Placed& e : expected) {
        bool found = false;
        for (size_t i = 0; i < actual.size() && !found; ++i) {
            if (used[i] || actual[i].name != e.name) continue;
            if (std::abs(actual[i].x - e.x) < 1e-3f && std::abs(actual[i].y - e.y) < 1e-3f) found = used[i] = true;
        }
        EXPECT_TRUE(found) << e.name << " at (" << e.x << ", " << e.y << ")";
    }
}

TEST(Persistence, DecorMovedInDecorModeStaysPutAcrossAVisitAndARestart) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(WithPlacedDecor()));
    ExpectSameDecor({{"coral_3", -3.0f, -2.0f}, {"coral_3", 2.5f, -2.5f}, {"weed_2", 0.5f, -3.0f}}, DecorOf(h));

    ASSERT_TRUE(EnterDecorMode(h));
    engine::Node* coral = h.ChildrenNamed(kAllDress, "coral_3").at(0);
    const std::optional<engine::Vec2> from = h.WindowPointOf(coral);
    ASSERT_TRUE(from.has_value());
    h.ClearSounds();
    ASSERT_TRUE(h.DragAlong(coral, {{from->x + 100, from->y - 250}}));  // well clear of the bin
    h.Step(0.1);
    EXPECT_EQ(h.CountSound("put"), 1) << "the coral is set down";
    EXPECT_FALSE(h.Active(Hub("sellPage")));
    ASSERT_TRUE(h.Tap(Hub("changeBtn/doneBtn")));
    h.Step(0.2);
    const std::vector<Placed> arranged = DecorOf(h);
    bool moved = false;
    for (const Placed& p : arranged) moved = moved || (p.name == "coral_3" && std::abs(p.x + 3.0f) > 0.1f);
    ASSERT_TRUE(moved) << "the drag moved the coral";

    ASSERT_TRUE(h.ChangeScene("start"));
    EXPECT_EQ(h.PrefString("SaveDecorData"), kCoralAndWeed) << "the list as stored, byte for byte";
    for (const Placed& p : arranged) {
        // Whichever copy index each coral got, its place is under one of the two keys.
        if (p.name != "coral_3") continue;
        const bool under0 = std::abs(h.PrefFloat("coral_30X") - p.x) < 1e-3f && std::abs(h.PrefFloat("coral_30Y") - p.y) < 1e-3f;
        const bool under1 = std::abs(h.PrefFloat("coral_31X") - p.x) < 1e-3f && std::abs(h.PrefFloat("coral_31Y") - p.y) < 1e-3f;
        EXPECT_TRUE(under0 || under1) << "coral at (" << p.x << ", " << p.y << ") is stored";
    }

    ASSERT_TRUE(h.OpenMain());
    ExpectSameDecor(arranged, DecorOf(h));

    ASSERT_TRUE(h.Relaunch(BootSetup{}));
    EXPECT_EQ(h.PrefString("SaveDecorData"), kCoralAndWeed);
    ASSERT_TRUE(h.OpenMain());
    ExpectSameDecor(arranged, DecorOf(h));
    // A third copy bought now arrives at (0, 3) under the light, ready to be dragged.
    home::MainGame* tank = TankOf(h);
    ASSERT_NE(tank, nullptr);
    engine::Node* bought = tank->GenerateGood("coral_3", true);
    ASSERT_NE(bought, nullptr);
    EXPECT_NEAR(bought->GetPosition().x, 0.0f, 1e-3);
    EXPECT_NEAR(bought->GetPosition().y, 3.0f, 1e-3);
}

// Every kind of item the shops will sell arrives with its own picture, the large structures
// (pictures by path, outside the atlases) included.
TEST(Persistence, EveryKindOfItemArrivesWithItsPicture) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    home::MainGame* tank = TankOf(h);
    ASSERT_NE(tank, nullptr);
    for (const char* item : {"coral_16", "decor_21", "structure_1", "structure_12", "weed_15"}) {
        engine::Node* node = tank->GenerateGood(item, false);
        ASSERT_NE(node, nullptr) << item;
        EXPECT_TRUE(SpriteIs(h.SpriteOf(node), item)) << item << " shows '" << h.SpriteOf(node) << "'";
    }
    engine::Node* creature = tank->GenerateGood("creatures_17", false);
    ASSERT_NE(creature, nullptr);
    EXPECT_TRUE(SpriteIs(h.SpriteOf(creature->FindChild("fish")), "creatures_17"));
}

TEST(Persistence, BackgroundAndGroundNumbersAreShownAndKept) {
    SceneHarness h;
    BootSetup setup = ReturningPlayer();
    setup.ints.insert(setup.ints.end(), {{"MainBGNum", 3}, {"MainGroundNum", 5}});
    ASSERT_TRUE(h.BootIntoMain(setup));
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank("BG/bg")), "bg_3")) << h.SpriteOf(Tank("BG/bg"));
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank("BG/ground/ground1")), "tankdi_5"));

    home::MainGame* tank = TankOf(h);
    ASSERT_NE(tank, nullptr);
    tank->ChangeBG(4);  // the decor shop's choice
    tank->ChangeGround(2);
    EXPECT_EQ(h.PrefInt("MainBGNum"), 4);
    EXPECT_EQ(h.PrefInt("MainGroundNum"), 2);
    ASSERT_TRUE(h.Relaunch(BootSetup{}));
    ASSERT_TRUE(h.OpenMain());
    for (const char* node : {"BG/bg", "BG/bg/bg0", "BG/bg/bg1"})
        EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank(node)), "bg_4")) << node;
    for (const char* node : {"BG/ground", "BG/ground/ground0", "BG/ground/ground1"})
        EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank(node)), "tankdi_2")) << node;
}

TEST(Persistence, ASuitDressesTheDollAndIsSaved) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    home::MainGame* tank = TankOf(h);
    auto* model = h.Find(Tank("BG/model"))->GetComponent<doll::ModelController>();
    ASSERT_TRUE(tank && model);
    // Suit 2: earring 19, necklace 4, toushi 4, top 4, fish 10, waist 4, tail 4, magic 3.
    tank->ChangeSuit(2);
    const std::vector<int> dressed = model->cData;
    EXPECT_EQ(dressed[7], 19);
    EXPECT_EQ(dressed[12], 4);
    EXPECT_EQ(dressed[13], 10);
    EXPECT_EQ(dressed[16], 3);
    EXPECT_TRUE(SpriteIs(h.SpriteOf(model->top.Get()), "top_4"));
    EXPECT_TRUE(h.HasPref("SaveDressData")) << "the suit is saved at once";
    EXPECT_EQ(doll::DressData::Instance().saveDress, dressed);

    ASSERT_TRUE(h.Relaunch(BootSetup{}));
    ASSERT_TRUE(h.OpenMain());
    model = h.Find(Tank("BG/model"))->GetComponent<doll::ModelController>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->cData, dressed) << "the doll comes back in her suit";
    EXPECT_TRUE(SpriteIs(h.SpriteOf(model->top.Get()), "top_4"));
}

}  // namespace
}  // namespace scenes::test
