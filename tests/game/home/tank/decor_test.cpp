// The placed decor: kept across a scene change and across a restart of the game in the stored form
// of the player's record, new copies at the top of the tank ready to be moved, and moving an item
// (stacking, the bin, the sale offer).
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/drag_components.h"
#include "game/home/decor_data.h"
#include "engine/core/destroy.h"
#include "game/home/dress_tip.h"
#include "game/home/savedress_data.h"
#include "tank_fixture.h"

namespace home::test {
namespace {

using engine::Prefs;
using engine::Vec3;

struct Placed {
    std::string name;
    Vec3 local;
};

class DecorTest : public TankTest {
  protected:
    void PlaceAll(const std::vector<Placed>& items) {
        for (const Placed& p : items) {
            engine::Node* item = game->GenerateGood(p.name, false);
            ASSERT_NE(item, nullptr) << p.name;
            item->SetLocalPosition(p.local);
        }
    }
    // Every placed item, in child order.
    std::vector<Placed> Tank() const {
        std::vector<Placed> out;
        engine::Node* container = At("BG/alldress");
        for (size_t i = 0; i < container->GetChildCount(); ++i)
            out.push_back(
                {container->GetChild(i)->GetName(), container->GetChild(i)->GetLocalPosition()});
        return out;
    }
    static void ExpectSame(const std::vector<Placed>& got, const std::vector<Placed>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, want[i].name) << i;
            EXPECT_EQ(got[i].local, want[i].local) << got[i].name << " " << i;
        }
    }
};

TEST_F(DecorTest, ComesBackInPlaceAfterASceneChangeAndAfterARestart) {
    UseStoreFile();
    Prefs::SetInt("isfirstData", 1);
    Prefs::SetInt("coral_3", 2);
    Prefs::SetInt("weed_2", 1);
    OpenTank();
    const std::vector<Placed> placed = {{"coral_3", {-2.0f, -3.0f, -0.1f}},
                                        {"weed_2", {1.25f, -3.5f, -0.2f}},
                                        {"coral_3", {3.0f, -2.5f, -0.3f}}};
    PlaceAll(placed);
    LeaveTank();

    // Distinct names in child order, in the stored string-array form; one position per copy.
    EXPECT_EQ(Prefs::GetString("SaveDecorData"), "AwcG|coral_3weed_2");
    EXPECT_EQ(Prefs::GetFloat("coral_30X"), -2.0f);
    EXPECT_EQ(Prefs::GetFloat("coral_31Y"), -2.5f);
    EXPECT_EQ(Prefs::GetFloat("weed_20Z"), -0.2f);
    EXPECT_TRUE(log.Contains("SaveData--------"));

    // A scene change (the records stay as they are) ...
    OpenTank();
    // ... puts the copies back by name in list order: both corals, then the weed.
    const std::vector<Placed> restored = {placed[0], placed[2], placed[1]};
    ExpectSame(Tank(), restored);
    LeaveTank();

    // ... and so does a new run of the game on the same store file.
    ReopenStoreFile();
    ForgetRecords();
    OpenTank();
    ExpectSame(Tank(), restored);
    for (size_t i = 0; i < At("BG/alldress")->GetChildCount(); ++i) {
        engine::Node* item = At("BG/alldress")->GetChild(i);
        std::vector<engine::BoxCollider2D*> boxes;
        item->GetComponents(boxes);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_FALSE(boxes[0]->IsEnabled()) << "restored decor is moved in decor mode only";
        EXPECT_EQ(SpriteAt(item), item->GetName());
    }

    // A third copy bought in the shop arrives at the top of the tank and can be moved at once.
    Prefs::SetInt("coral_3", 3);
    engine::Node* third = game->GenerateGood("coral_3", true);
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->GetPosition().x, 0);
    EXPECT_FLOAT_EQ(third->GetPosition().y, 3);
    std::vector<engine::BoxCollider2D*> boxes;
    third->GetComponents(boxes);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0]->IsEnabled());
    EXPECT_TRUE(boxes[0]->isTrigger);
    EXPECT_EQ(boxes[0]->size, (engine::Vec2{kStandInWidth, kStandInHeight}));
    Run(0.1);
    EXPECT_TRUE(boxes[0]->IsInWorld());
    third->SetLocalPosition({0.5f, -1.0f, -0.4f});
    LeaveTank();
    EXPECT_EQ(Prefs::GetFloat("coral_32X"), 0.5f);
    OpenTank();
    EXPECT_EQ(ChildrenNamed("BG/alldress", "coral_3").size(), 3u);
}

// A stored count is a loop count: the tank restores at most the item's shop limit (coral 3: 5,
// weed 2: 8 in the shipped info file), and a negative count restores none.
TEST_F(DecorTest, StoredCountsPastTheLimitRestoreTheLimit) {
    Prefs::SetInt("isfirstData", 1);
    DecorData::Instance().SaveDecorData({"coral_3", "weed_2", "decor_4"});
    Prefs::SetInt("coral_3", 2147483647);
    Prefs::SetInt("weed_2", 20000);
    Prefs::SetInt("decor_4", -5);
    OpenTank();
    EXPECT_EQ(ChildrenNamed("BG/alldress", "coral_3").size(), 5u);
    EXPECT_EQ(ChildrenNamed("BG/alldress", "weed_2").size(), 8u);
    EXPECT_TRUE(ChildrenNamed("BG/alldress", "decor_4").empty());
    EXPECT_EQ(Prefs::GetInt("coral_3"), 2147483647) << "reading writes nothing back";
}

TEST_F(DecorTest, SavesNoMoreCopiesThanOwnedAndLeavesMissingOnesAlone) {
    Prefs::SetInt("isfirstData", 1);
    Prefs::SetInt("decor_5", 1);  // two placed, one owned (the other was just sold)
    Prefs::SetInt("coral_9", 3);  // one placed, three owned
    Prefs::SetFloat("coral_92X", 7.5f);
    OpenTank();
    PlaceAll({{"decor_5", {1, 1, 0}}, {"decor_5", {2, 2, 0}}, {"coral_9", {-1, -2, 0}}});
    LeaveTank();
    EXPECT_EQ(Prefs::GetFloat("decor_50X"), 1.0f);
    EXPECT_FALSE(Prefs::HasKey("decor_51X"));
    EXPECT_EQ(Prefs::GetFloat("coral_90Y"), -2.0f);
    EXPECT_FALSE(Prefs::HasKey("coral_91X"));
    EXPECT_EQ(Prefs::GetFloat("coral_92X"), 7.5f);
}

TEST_F(DecorTest, ACopySoldJustBeforeASaveLeavesItsPlaceToNoOther) {
    // Two corals owned; the first is sold and the game saves in the same frame (the app is
    // paused at once): the copy that stays keeps its own place under index 0.
    Prefs::SetInt("isfirstData", 1);
    Prefs::SetInt("coral_3", 2);
    OpenTank();
    PlaceAll({{"coral_3", {-2, -3, 0}}, {"coral_3", {3, -2.5f, 0}}});
    engine::Node* sold = At("BG/alldress")->GetChild(0);
    Prefs::SetInt("coral_3", 1);
    engine::Destroy(sold);
    At("BG/alldress")->GetComponent<SavedressData>()->SaveData();
    EXPECT_EQ(Prefs::GetFloat("coral_30X"), 3.0f);
    EXPECT_EQ(Prefs::GetFloat("coral_30Y"), -2.5f);
    EXPECT_EQ(Prefs::GetString("SaveDecorData"), "Awc=|coral_3");

    // The last copy sold the same way leaves no name to restore.
    Run(1.0 / 60);
    Prefs::SetInt("coral_3", 0);
    engine::Destroy(At("BG/alldress")->GetChild(0));
    At("BG/alldress")->GetComponent<SavedressData>()->SaveData();
    EXPECT_EQ(Prefs::GetString("SaveDecorData"), "Aw==|");
}

TEST_F(DecorTest, RestoredDecorIsMovableInDecorModeOnly) {
    Prefs::SetInt("isfirstData", 1);
    Prefs::SetInt("coral_1", 1);
    DecorData::Instance().SaveDecorData({"coral_1"});
    OpenTank();
    ASSERT_EQ(ChildrenNamed("BG/alldress", "coral_1").size(), 1u);
    // Decor mode switches every placed item's collider on and off.
    game->SetDragDress(true);
    EXPECT_TRUE(At("BG/alldress")->GetChild(0)->GetComponent<engine::BoxCollider2D>()->IsEnabled());
    game->SetDragDress(false);
    EXPECT_FALSE(
        At("BG/alldress")->GetChild(0)->GetComponent<engine::BoxCollider2D>()->IsEnabled());
}

TEST_F(DecorTest, PausingTheGameSavesWhatIsPlaced) {
    Prefs::SetInt("isfirstData", 1);
    Prefs::SetInt("weed_7", 1);
    OpenTank();
    PlaceAll({{"weed_7", {-4, -3, 0}}});
    engine.SendApplicationPause(true);
    EXPECT_EQ(Prefs::GetFloat("weed_70X"), -4.0f);
    EXPECT_EQ(DecorData::Instance().saveDecor, std::vector<std::string>{"weed_7"});
}

TEST_F(DecorTest, StructuresTakeTheirBuiltInPicture) {
    Prefs::SetInt("isfirstData", 1);
    OpenTank();
    engine::Node* item = game->GenerateGood("structure_4", false);
    EXPECT_EQ(SpriteAt(item), "Texture/structure/structure_4");
    EXPECT_EQ(item->GetName(), "structure_4");
    // The new item's depth follows the container's child count (it is the first child).
    EXPECT_FLOAT_EQ(item->GetPosition().z, -1.1f);
}

TEST_F(DecorTest, MovingAnItemRestacksTheTankAndTheBinOffersItForSale) {
    Prefs::SetInt("isfirstData", 1);
    OpenTank(true);
    engine::Node* first = game->GenerateGood("coral_3", false);
    engine::Node* second = game->GenerateGood("decor_7", false);
    engine::Node* third = game->GenerateGood("weed_1", false);
    auto* tip = first->GetComponent<dressTip>();
    auto* drag = first->GetComponent<engine::SpriteDrag>();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(tip->gameUI.Get(), hub);

    drag->onPreBeginDrag.Invoke(drag);
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->sortingOrder, dressTip::kLiftedOrder);
    EXPECT_EQ(hub->chooseTrans.Get(), first);

    first->SetLocalScale({0.95f, 0.95f, 1});
    drag->onEndDrag.Invoke(drag);
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->sortingOrder, dressTip::kRestingOrder);
    EXPECT_EQ(first->GetLocalScale(), Vec3::One());
    EXPECT_EQ(first->GetSiblingIndex(), 2);
    EXPECT_FLOAT_EQ(second->GetLocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(third->GetLocalPosition().z, -0.1f);
    EXPECT_FLOAT_EQ(first->GetLocalPosition().z, -0.2f);
    EXPECT_FALSE(hub->sellTrans.Get()) << "not over the bin: no offer";

    // Over the bin: the catalogue price of its type and number is offered.
    engine::Node* bin = hub->GetNode()->Find("DeleteBtn");
    ASSERT_NE(bin, nullptr);
    auto* binCollider = bin->GetComponent<engine::Collider2D>();
    ASSERT_NE(binCollider, nullptr);
    auto* secondTip = second->GetComponent<dressTip>();
    auto* secondDrag = second->GetComponent<engine::SpriteDrag>();
    secondDrag->onPreBeginDrag.Invoke(secondDrag);
    secondTip->OnTriggerEnter2D(binCollider);
    EXPECT_TRUE(secondTip->isdelete);
    secondDrag->onEndDrag.Invoke(secondDrag);
    EXPECT_EQ(hub->sellTrans.Get(), second);
    EXPECT_EQ(hub->sellPrice, DecorData::Instance().GetDecorPrice("decor", 7));
    EXPECT_GT(hub->sellPrice, 0);
    secondTip->OnTriggerExit2D(binCollider);
    EXPECT_FALSE(secondTip->isdelete);
}

TEST(ItemNameTest, SplitsTypeAndNumberAtTheUnderscore) {
    struct Case {
        const char* name;
        const char* type;
        int number;
    };
    for (const Case& c :
         {Case{"coral_3", "coral", 3}, Case{"childfish_40", "childfish", 40},
          Case{"creatures_17", "creatures", 17}, Case{"fish12", "fish12", 0},
          Case{"weed_x", "weed", 0}, Case{"decor_", "decor", 0}, Case{"decor_2b", "decor", 0}}) {
        const ItemName parts = SplitItemName(c.name);
        EXPECT_EQ(parts.type, c.type) << c.name;
        EXPECT_EQ(parts.number, c.number) << c.name;
    }
}

}  // namespace
}  // namespace home::test
