// Endless lists: the far cell comes round to the near end and what is under the finger stays.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "game/lists/loop_view_helper.h"
#include "tests/game/lists/list_test_support.h"

namespace ui::test {
namespace {

using engine::PointerAction;

// Drives a real list with pointer events and frame steps, then reads back the names of the
// content's children, because their order shows whether a cell has been carried round. Long lists
// are dragged past either end, a list that just fills its view must keep its order, and a grid
// must get no loop helper.
std::vector<std::string> Order(ScrollView& list) {
    std::vector<std::string> names;
    engine::Node* content = list.Content()->GetNode();
    for (size_t i = 0; i < content->GetChildCount(); ++i) names.push_back(content->GetChild(i)->GetName());
    return names;
}

// Three 100-pixel items fill this 300-pixel view, so item 1 sits at -100, not at the -200 ItemX
// gives.
ListSetup LoopSetup(int count) {
    ListSetup s;
    s.itemCount = count;
    s.view = {300, 200};
    s.Loop = true;
    return s;
}

TEST_F(ListTest, ALoopBringsTheLastCellRoundAndKeepsTheItemUnderTheFinger) {
    ScrollView* list = MakeList(LoopSetup(10));
    ASSERT_NE(list->GetNode()->GetComponent<LoopViewHelper>(), nullptr);
    const float x0 = -100;  // item 1's centre
    Pointer(PointerAction::Down, x0, 0);
    Step();
    for (float dx : {10.0f, 30.0f, 60.0f}) {
        Pointer(PointerAction::Move, x0 + dx, 0);
        Step();
    }
    const std::vector<std::string> order = Order(*list);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "Item_10");
    EXPECT_EQ(list->loopItems.front().Get()->GetName(), "Item_10");
    // Putting a 100-pixel cell in front pushes the others right, so the content steps back by as
    // much: about 60 - 100 = -40.
    EXPECT_LT(list->Content()->anchoredPosition.x, 0);
    EXPECT_EQ(list->ItemAt({384 + x0 + 60, 512}), 1);
    // Further moves carry on from where the finger is.
    Pointer(PointerAction::Move, x0 + 70, 0);
    Step();
    EXPECT_EQ(list->ItemAt({384 + x0 + 70, 512}), 1);
    Pointer(PointerAction::Up, x0 + 70, 0);
    Step();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(ListTest, ALoopGoesRoundTheOtherWayAtTheFarEnd) {
    ScrollView* list = MakeList(LoopSetup(10));
    // Ten pixels short of the far end, so the 30-pixel drag below passes it and item 1 has to
    // follow item 10.
    list->SetContentAnchoredPosition({-690, 0});
    Step();
    const float x = 100;  // over item 10 (content 1000, view 300: the far end is -700)
    Pointer(PointerAction::Down, x, 0);
    Step();
    for (float dx : {-10.0f, -30.0f}) {
        Pointer(PointerAction::Move, x + dx, 0);
        Step();
    }
    EXPECT_EQ(Order(*list).back(), "Item_1");
    EXPECT_EQ(list->ItemAt({384 + x - 30, 512}), 10);
    Pointer(PointerAction::Up, x - 30, 0);
    Step();
}

TEST_F(ListTest, AShortLoopStaysStillThroughDragsAndCoasting) {
    ScrollView* list = MakeList(LoopSetup(3));
    const std::vector<std::string> before = Order(*list);
    Pointer(PointerAction::Down, -100, 0);
    Step();
    for (int i = 1; i <= 30; ++i) {
        // Offsets climb to 14 * 8 = 112, then jump to -120 and run on to -240, so one press pulls
        // past both ends.
        Pointer(PointerAction::Move, -100.0f + static_cast<float>(i) * 8.0f * (i < 15 ? 1.0f : -1.0f), 0);
        Step();
        EXPECT_EQ(Order(*list), before) << "drag frame " << i;
    }
    Pointer(PointerAction::Up, -100, 0);
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_EQ(Order(*list), before) << "coasting frame " << i;
    }
}

TEST_F(ListTest, AGridDoesNotLoop) {
    ListSetup s = LoopSetup(8);
    s.rankCount = 2;
    ScrollView* list = MakeList(s);
    EXPECT_EQ(list->GetNode()->GetComponent<LoopViewHelper>(), nullptr);
}

}  // namespace
}  // namespace ui::test
