// The touch rules of an item list: taps, scrolls and pulls, one report per touch, and what can
// be hit. Items are 100 pixels wide, centred on the canvas's middle row.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/destroy.h"
#include "tests/game/lists/list_test_support.h"

namespace ui::test {
namespace {

using engine::PointerAction;

// Plays scripted touches on freshly built lists and compares the callbacks written to the
// fixture's journal, along with the list's own state. Gesture and Taps turn item numbers into
// pointer events, which the table test feeds in one per frame. The remaining tests cover scrolling
// by finger and by timer, unlocking before and after the build, greying, the selection marker, and
// listeners or lists destroyed while in use. Journal entries read "click item previous", where -1
// means no item was chosen before.
struct Move {
    PointerAction action;
    float x, y;  // canvas pixels from the centre
};

// A press on item `k`, then moves of `distance` pixels at `degrees` from straight up, then a lift.
std::vector<Move> Gesture(int k, std::vector<float> distances, float degrees) {
    const float x0 = ItemX(k);
    // Zero degrees is up and 90 is right, along a horizontal list, which is why x takes the sine
    // and y the cosine. Six pixels at 140 degrees give about (3.9, -4.6), mostly across the list.
    const float rad = degrees * 3.14159265f / 180.0f;
    std::vector<Move> moves{{PointerAction::Down, x0, 0}};
    // Distances are measured from the press, not from the move before: {2, 4} ends 4 pixels away,
    // not 6.
    for (float d : distances) moves.push_back({PointerAction::Move, x0 + d * std::sin(rad), d * std::cos(rad)});
    moves.push_back({PointerAction::Up, moves.back().x, moves.back().y});
    return moves;
}

// No Move comes between press and lift, so these touches cannot turn into a scroll or a pull.
std::vector<Move> Taps(std::vector<int> items) {
    std::vector<Move> moves;
    for (int k : items) {
        moves.push_back({PointerAction::Down, ItemX(k), 0});
        moves.push_back({PointerAction::Up, ItemX(k), 0});
    }
    return moves;
}

// setUp edits the settings before the list is built, while before acts on the finished list. An
// empty expected means the touch must report nothing, and lastItem is the item the list should
// remember afterwards.
struct TouchCase {
    const char* name;
    std::function<void(ListSetup&)> setUp;
    std::function<void(ScrollView&)> before;
    std::vector<Move> moves;
    std::vector<std::string> expected;
    int lastItem;
};

TEST_F(ListTest, TellsTapsScrollsAndPullsApart) {
    LockBean locked = Rule(LockType::CustomerNumber);
    locked.lockNumbers = {3};
    auto none = [](ListSetup&) {};
    auto dragging = [](ListSetup& s) { s.canDrag = true; };
    auto noop = [](ScrollView&) {};
    // The distances bracket the drag threshold: 4 pixels still tap, 6 do not. With canDrag on, 40
    // and 140 degrees pull the item while 100 scrolls. A locked item reports its lock and leaves
    // lastItem at -1. In the clipped case item 6 is centred at 300, beyond the view's right edge
    // at 250. With item 2 hidden, item 3 moves into its place, so a tap there reports 3.
    const TouchCase cases[] = {
        {"two taps", none, noop, Taps({4, 2}), {"click 4 -1", "click 2 4"}, 2},
        {"a 4-pixel wobble is a tap", none, noop, Gesture(2, {2, 4}, 90), {"click 2 -1"}, 2},
        {"6 pixels along the list scroll", none, noop, Gesture(2, {6}, 90), {}, -1},
        {"a pull at 140 degrees", dragging, noop, Gesture(2, {6}, 140), {"pull 2 -1"}, 2},
        {"a pull at 40 degrees", dragging, noop, Gesture(2, {6}, 40), {"pull 2 -1"}, 2},
        {"100 degrees scrolls", dragging, noop, Gesture(2, {6}, 100), {}, -1},
        {"4 pixels at 140 degrees is still a tap", dragging, noop, Gesture(2, {4}, 140), {"click 2 -1"}, 2},
        {"a tap on a locked item", [&](ListSetup& s) { s.lockBeans = {locked}; }, noop, Taps({3}), {"lock 3 1"}, -1},
        {"a pull of a locked item", [&](ListSetup& s) { s.lockBeans = {locked}; s.canDrag = true; }, noop,
         Gesture(3, {8}, 170), {"lock 3 1"}, -1},
        {"a disabled item", none, [](ScrollView& l) { l.SetItemEnabled(2, false, false); }, Taps({2}), {}, -1},
        {"taps switched off", none, [](ScrollView& l) { l.canClick = false; }, Taps({2}), {}, -1},
        {"a hidden prize keeps a blank slot at the end that is never hit", none,
         [](ScrollView& l) { l.GetItem(5)->GetNode()->SetActive(false); }, Taps({5}), {}, -1},
        {"the items after a hidden one are hit where they are shown", none,
         [](ScrollView& l) { l.GetItem(2)->GetNode()->SetActive(false); }, Taps({2}), {"click 3 -1"}, 3},
        {"an item clipped by the viewport is never hit", [](ListSetup& s) { s.itemCount = 8; }, noop, Taps({6}), {}, -1},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListSetup s;
        c.setUp(s);
        ScrollView* list = MakeList(s);
        c.before(*list);
        // Gives the layout a frame to close the gap left by an item hidden in before, so the
        // touches meet the final positions.
        Step();
        journal_.clear();
        bool draggedWhileDown = false;
        for (const Move& m : c.moves) {
            Pointer(m.action, m.x, m.y);
            Step();
            // The lift clears isDrag, so a scroll can only be seen by sampling during the moves.
            if (m.action == PointerAction::Move) draggedWhileDown = draggedWhileDown || list->isDrag;
        }
        EXPECT_EQ(journal_, c.expected);
        EXPECT_EQ(list->lastItem, c.lastItem);
        EXPECT_FALSE(list->isDrag) << "the lift ends every drag";
        EXPECT_EQ(list->currentState, StateType::None);
        // Picks the scroll cases by the word "scroll" in their name; a new scroll case without it
        // would skip this check.
        if (c.expected.empty() && c.moves.size() > 2 && std::string(c.name).find("scroll") != std::string::npos) {
            EXPECT_TRUE(draggedWhileDown);
        }
        // The next case builds its list in the same spot on the canvas, so this one has to be gone
        // before more touches are sent.
        engine::DestroyImmediate(list->GetNode());
        Step();
    }
}

TEST_F(ListTest, AScrollMovesTheContentWithTheFinger) {
    ListSetup s;
    s.itemCount = 10;
    ScrollView* list = MakeList(s);
    Pointer(PointerAction::Down, ItemX(4), 0);
    Step();
    for (float x : {-10.0f, -60.0f, -120.0f}) {
        Pointer(PointerAction::Move, ItemX(4) + x, 0);
        Step();
    }
    // Ten items make 1000 pixels in a 500-pixel view, so the content can travel from 0 to -500 and
    // -120 is well clear of both ends.
    EXPECT_NEAR(list->Content()->anchoredPosition.x, -120, 0.5);
    EXPECT_EQ(list->ItemAt({384 + ItemX(4) - 120, 512}), 4) << "the item stays under the finger";
    Pointer(PointerAction::Up, ItemX(4) - 120, 0);
    Step();
    EXPECT_TRUE(journal_.empty());
}

// Items 2 and 4 are locked by number and item 5 by the string rule, so both kinds of rule are
// tried on a built list and on one still to be built.
TEST_F(ListTest, UnLockFreesItemsAndIgnoresNumbersOutsideTheList) {
    LockBean customer = Rule(LockType::CustomerNumber);
    customer.lockNumbers = {2, 4};
    LockBean str = Rule(LockType::LockStr, "lock_2");
    str.lockStr = "5";
    ListSetup s;
    s.lockBeans = {customer, str};
    {
        ScrollView* list = MakeList(s);
        list->UnLock(2);
        EXPECT_FALSE(list->GetItem(2)->isLocked);
        EXPECT_EQ(list->GetItem(2)->lockType, 0);
        EXPECT_EQ(list->GetItem(2)->LockNode(), nullptr);
        list->UnLock(1);  // free already
        EXPECT_FALSE(list->GetItem(1)->isLocked);
        // The list runs from 1 to 5, so 0 and 6 fall just outside either end; item 4 must still be
        // locked afterwards.
        list->UnLock(0);
        list->UnLock(6);
        EXPECT_TRUE(list->GetItem(4)->isLocked);
        // A lock node a page removed does not keep the item locked.
        engine::DestroyImmediate(list->GetItem(4)->LockNode());
        list->UnLock(4);
        EXPECT_FALSE(list->GetItem(4)->isLocked);
        Step();
        journal_.clear();
        // A locked item would journal "lock", so a click shows that the touch handling sees the
        // unlock too.
        Tap(ItemX(2), 0);
        EXPECT_EQ(journal_, std::vector<std::string>{"click 2 -1"});
        list->UnlockAll();
        EXPECT_FALSE(list->GetItem(5)->isLocked);
        engine::DestroyImmediate(list->GetNode());
    }
    {
        // Before the build only the rules' number lists change: LockStr numbers stay locked.
        ScrollView* list = MakeList(s, false);
        // Item 4 leaves the CustomerNumber list and is built free. Item 5 comes from lockStr,
        // which this call does not alter, so it is built locked.
        list->UnLock(4);
        list->UnLock(5);
        list->ManualInit();
        EXPECT_TRUE(list->GetItem(2)->isLocked);
        EXPECT_FALSE(list->GetItem(4)->isLocked);
        EXPECT_TRUE(list->GetItem(5)->isLocked);
        engine::DestroyImmediate(list->GetNode());
    }
    {
        // MakeList copies the rules out of s, so the earlier unlocks have not touched them and
        // this list starts with the same three locks.
        ScrollView* list = MakeList(s, false);
        list->UnlockAll();
        list->ManualInit();
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(list->GetItem(n)->isLocked) << n;
    }
}

TEST_F(ListTest, ScrollsOnceFromTheEndAndGivesTapsBack) {
    ListSetup s;
    s.itemCount = 10;
    ScrollView* list = MakeList(s);
    list->ScrollFromEnd(1);
    // The far end is 500 - 1000 = -500, and the content must be there at once, before any frame
    // has run.
    EXPECT_FLOAT_EQ(list->Content()->anchoredPosition.x, -500);
    EXPECT_FALSE(list->canScroll);
    Tap(ItemX(3), 0);
    EXPECT_TRUE(journal_.empty()) << "no taps while it runs";
    for (int i = 0; i < 29; ++i) Step();
    // Half the one-second run should be over by now; at roughly 8 pixels a frame, the slack of 10
    // allows for about one frame either way.
    EXPECT_NEAR(list->Content()->anchoredPosition.x, -250, 10);
    // More frames than the run still needs, so the content has to stop at exactly 0 and hand
    // scrolling and taps back.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_FLOAT_EQ(list->Content()->anchoredPosition.x, 0);
    EXPECT_TRUE(list->canScroll);
    EXPECT_FALSE(list->isAutoScroll);
    Tap(ItemX(3), 0);
    EXPECT_EQ(journal_, std::vector<std::string>{"click 3 -1"});
}

TEST_F(ListTest, AutoScrollOfAShortListOrNoTimeStartsAtTheStart) {
    struct Case {
        const char* name;
        bool horizontal;
        int count;
        float time;
    };
    const Case cases[] = {{"short vertical list", false, 2, 1}, {"no time", true, 10, 0}, {"negative time", true, 10, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListSetup s;
        s.horizontal = c.horizontal;
        s.itemCount = c.count;
        if (!c.horizontal) s.view = {200, 500};
        ScrollView* list = MakeList(s);
        // Moved 50 pixels off the start first; otherwise finding it at 0 would not show that the
        // call put it there.
        list->Content()->anchoredPosition = {c.horizontal ? -50.0f : 0.0f, c.horizontal ? 0.0f : 50.0f};
        list->ScrollFromEnd(c.time);
        EXPECT_FALSE(list->isAutoScroll);
        EXPECT_TRUE(list->canScroll);
        EXPECT_FLOAT_EQ(list->Content()->anchoredPosition.x, 0);
        EXPECT_FLOAT_EQ(list->Content()->anchoredPosition.y, 0);
        EXPECT_TRUE(list->GetItem(1)->controllEnabled);
        engine::DestroyImmediate(list->GetNode());
    }
    // With canScroll already off the call must not start a run at all.
    ScrollView* still = MakeList({});
    still->canScroll = false;
    still->ScrollFromEnd(1);
    EXPECT_FALSE(still->isAutoScroll);
}

TEST_F(ListTest, GreysOnlyTheChosenItemsOwnPicture) {
    ScrollView* list = MakeList({});
    list->SetItemEnabled(3, false, true);
    EXPECT_FLOAT_EQ(list->GetItem(3)->Gray(), 0);
    EXPECT_FLOAT_EQ(list->GetItem(2)->Gray(), 1);
    EXPECT_EQ(list->GetItem(3)->Picture()->GetMaterial().get(), list->GetItem(3)->material.get())
        << "the grey reaches the drawn material";
    // Each item needs a material of its own; with a shared one, greying item 3 would grey its
    // neighbours as well.
    EXPECT_NE(list->GetItem(3)->material, list->GetItem(2)->material);
    list->SetAllItemsEnabled(true, true);
    EXPECT_FLOAT_EQ(list->GetItem(3)->Gray(), 1);
}

TEST_F(ListTest, AListDestroyedInItsOwnCallbackReportsNothingMore) {
    // A page closing from the callback: the list's exit logic runs inside its own call.
    for (bool wobble : {false, true}) {
        SCOPED_TRACE(wobble ? "a tap with a wobble" : "a still tap");
        ScrollView* list = MakeList({});
        int calls = 0;
        list->OnItemClicked.Add([&calls, list](int, int) {
            ++calls;
            engine::Destroy(list->GetNode());
        });
        Pointer(PointerAction::Down, ItemX(2), 0);
        Step();
        // Three pixels stay below the drag threshold, so both passes end in a tap and call the
        // listener.
        Pointer(PointerAction::Move, ItemX(2) + (wobble ? 3.0f : 0.0f), 0);
        Step();
        Pointer(PointerAction::Up, ItemX(2) + (wobble ? 3.0f : 0.0f), 0);
        Step();
        // Touches the place where the list was; a second call would mean it still handles input
        // after its destruction.
        Tap(ItemX(2), 0);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ListTest, TheSelectionMarkerFollowsTheChosenItem) {
    ScrollView* list = MakeList({});
    EXPECT_EQ(list->MoveChoose(2), nullptr) << "a list without a marker";
    engine::Node* marker = AddImage("choose", list->GetNode(), {110, 110})->GetNode();
    marker->SetActive(false);
    list->OnItemClicked.Add([list](int n, int) { list->MoveChoose(n); }, list);
    Tap(ItemX(2), 0);
    EXPECT_EQ(marker->GetParent(), list->GetItem(2)->GetNode());
    EXPECT_TRUE(marker->IsActiveSelf());
    Tap(ItemX(4), 0);
    EXPECT_EQ(marker->GetParent(), list->GetItem(4)->GetNode());
    EXPECT_EQ(list->GetItem(2)->GetNode()->FindChild("choose"), nullptr);
    // Item 9 does not exist in a list of five, so the call returns null and the marker stays on
    // item 4.
    EXPECT_EQ(list->MoveChoose(9), nullptr);
    EXPECT_EQ(marker->GetParent(), list->GetItem(4)->GetNode());
    // A tap on the marker itself still finds the item under it.
    Tap(ItemX(4), 0);
    // The last 4 is the item chosen before. Had the marker swallowed this tap, the newest entry
    // would still be "click 4 2".
    EXPECT_EQ(journal_.back(), "click 4 4");
}

TEST_F(ListTest, ADestroyedListenerIsNotCalled) {
    ScrollView* list = MakeList({});
    engine::Node* page = canvasNode_->CreateChild("page");
    int calls = 0;
    list->OnItemClicked.Add([&calls](int, int) { ++calls; }, page);
    engine::Destroy(page);
    Step();
    Tap(ItemX(1), 0);
    EXPECT_EQ(calls, 0);
    // The fixture's own listener belongs to the list and still hears the tap, so the zero above is
    // not down to a missed touch.
    EXPECT_EQ(journal_.size(), 1u);
}

}  // namespace
}  // namespace ui::test
