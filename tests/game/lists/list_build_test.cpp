// Building an item list: names, pictures, lock rules and the content's size, for lists shown and
// hidden while they build.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_probe.h"
#include "tests/game/lists/list_test_support.h"

namespace ui::test {
namespace {

// One list and what it must look like once built. An empty `sprites` leaves the pictures
// unchecked, whereas an empty `locked` demands that no item is locked.
struct BuildCase {
    const char* name;
    ListSetup setup;
    std::vector<std::string> sprites;                // sprite of item 1, 2, ...
    // The second number is the position of the rule in lockBeans, counted from 1, and not the
    // value of its LockType.
    std::vector<std::pair<int, int>> locked;         // (item, lockType)
    // Runs parallel to `locked`, so both have to be in the order of the items.
    std::vector<std::string> lockSprites;            // lock picture of each locked item
    float contentLength;                             // along the list
};

std::vector<BuildCase> BuildCases() {
    std::vector<BuildCase> cases;
    {
        ListSetup s;
        s.itemCount = 3;
        cases.push_back({"numbered", s, {"ui_hair_1", "ui_hair_2", "ui_hair_3"}, {}, {}, 300});
    }
    {
        ListSetup s;
        s.itemCount = 3;
        // The number takes the place of the percent sign instead of being appended. With
        // startIndex 0 the first item shows icon0b, though it is still item 1.
        s.texturesName = "icon%b";
        s.startIndex = 0;
        cases.push_back({"percent", s, {"icon0b", "icon1b", "icon2b"}, {}, {}, 300});
    }
    {
        ListSetup s;
        s.itemCount = 6;
        s.lockBeans = {Rule(LockType::OddNumber)};
        cases.push_back({"odd", s, {}, {{1, 1}, {3, 1}, {5, 1}}, {"lock_1", "lock_1", "lock_1"}, 600});
    }
    {
        ListSetup s;
        s.itemCount = 12;
        LockBean after = Rule(LockType::AfterNumber, "lock_2");
        // The item at the index itself stays open: with 10 the locks begin at item 11.
        after.lockIndex = 10;
        s.lockBeans = {after};
        cases.push_back({"after", s, {}, {{11, 1}, {12, 1}}, {"lock_2", "lock_2"}, 1200});
    }
    {
        ListSetup s;
        LockBean customer = Rule(LockType::CustomerNumber);
        customer.lockNumbers = {2, 5};
        s.lockBeans = {customer};
        cases.push_back({"customer", s, {}, {{2, 1}, {5, 1}}, {"lock_1", "lock_1"}, 500});
    }
    {
        ListSetup s;
        s.itemCount = 8;
        LockBean str = Rule(LockType::LockStr);
        // Spaces around a number are ignored, and the empty part behind the last comma adds no
        // lock.
        str.lockStr = " 3, 7,";
        s.lockBeans = {str};
        cases.push_back({"lock text with spaces and a trailing comma", s, {}, {{3, 1}, {7, 1}}, {"lock_1", "lock_1"}, 800});
    }
    {
        ListSetup s;
        s.itemCount = 8;
        LockBean str = Rule(LockType::LockStr);
        // The parts "x" and the empty one are no numbers and 42 is beyond the eight items, so only
        // 3 and 7 count.
        str.lockStr = "3,x,7,,42";
        LockBean customer = Rule(LockType::CustomerNumber, "lock_2");
        // Item 7 is named by both rules. The later one wins and gives it lockType 2, the picture
        // lock_2 and the price label of 30, while item 3 keeps the first rule and has no label.
        customer.lockNumbers = {7};
        customer.price = 30;
        s.lockBeans = {str, customer};
        cases.push_back({"the later rule names the lock", s, {}, {{3, 1}, {7, 2}}, {"lock_1", "lock_2"}, 800});
    }
    {
        ListSetup s;
        s.itemCount = 0;
        cases.push_back({"no items", s, {}, {}, {}, 0});
    }
    {
        ListSetup s;
        s.itemCount = 3;
        // Without a picture an item has no size, so three of them give a length of 0. The items
        // themselves are still created.
        s.texturesName = "missing_";
        cases.push_back({"missing pictures measure nothing", s, {"", "", ""}, {}, {}, 0});
    }
    return cases;
}

TEST_F(ListTest, BuildsItemsLocksAndSizeWhetherShownOrHidden) {
    for (const BuildCase& c : BuildCases()) {
        for (bool hidden : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (hidden ? " (hidden)" : " (shown)"));
            ListSetup s = c.setup;
            s.hidden = hidden;
            // The false leaves the building to the ManualInit below, so a hidden list is built by
            // the same call as a shown one.
            ScrollView* list = MakeList(s, false);
            list->ManualInit();
            ASSERT_TRUE(list->isInitDone);
            engine::Node* content = list->Content()->GetNode();
            EXPECT_EQ(content->FindChild("placeholder"), nullptr);
            ASSERT_EQ(list->itemList.size(), static_cast<size_t>(std::max(0, s.itemCount)));
            // The content may hold nothing but the items, so whatever stood in it before the build
            // has to be gone.
            EXPECT_EQ(content->GetChildCount(), list->itemList.size());
            // Counts the locked items met so far, which is the index into lockSprites.
            size_t locks = 0;
            for (int n = 1; n <= s.itemCount; ++n) {
                ScrollItem* item = list->GetItem(n);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->GetNode()->GetName(), "Item_" + std::to_string(n));
                if (!c.sprites.empty()) {
                    const engine::SpritePtr& shown = item->Picture()->GetSprite();
                    EXPECT_EQ(shown ? shown->GetName() : "", c.sprites[static_cast<size_t>(n - 1)]);
                }
                // 0 means no rule applies, which is also the lockType of an open item.
                int expectedRule = 0;
                for (auto [k, rule] : c.locked)
                    if (k == n) expectedRule = rule;
                EXPECT_EQ(item->isLocked, expectedRule != 0) << n;
                EXPECT_EQ(item->lockType, expectedRule) << n;
                engine::Node* lock = item->LockNode();
                EXPECT_EQ(lock != nullptr, expectedRule != 0) << n;
                if (lock) {
                    auto* image = lock->GetComponent<engine::Image>();
                    EXPECT_EQ(image->GetSprite()->GetName(), c.lockSprites[locks++]);
                    EXPECT_EQ(lock->GetLocalPosition().x, 20);
                    EXPECT_EQ(lock->GetLocalPosition().y, 20);
                    // Only a rule with a price labels its locks.
                    engine::Node* label = lock->FindChild("price");
                    // Rules count from 1 and the vector from 0. The line is reached only with a
                    // lock present, where expectedRule should be at least 1.
                    const int price = s.lockBeans[static_cast<size_t>(expectedRule - 1)].price;
                    EXPECT_EQ(label != nullptr, price > 0);
                    // The braces keep the if/else inside the EXPECT_EQ macro from pairing with
                    // this if.
                    if (label) { EXPECT_EQ(label->Find("txt")->GetComponent<engine::Text>()->GetText(), std::to_string(price)); }
                }
            }
            EXPECT_FLOAT_EQ(list->Content()->GetSize().x, c.contentLength);
            // Items count from 1, so 0 and the number after the last are both out of range and
            // give null instead of an error.
            EXPECT_EQ(list->GetItem(0), nullptr);
            EXPECT_EQ(list->GetItem(s.itemCount + 1), nullptr);
            // Removes the list at once, so nothing of it is on screen when the next case is built.
            engine::DestroyImmediate(list->GetNode());
        }
    }
}

TEST_F(ListTest, UnbuildableListsFinishEmptyAndIgnoreLaterCalls) {
    struct Case {
        const char* name;
        std::function<void(ScrollView&)> spoil;
    };
    // Each entry breaks one condition of an otherwise buildable list, after MakeList and before
    // the build.
    const Case cases[] = {
        {"both directions", [](ScrollView& l) { l.vertical = true; }},
        {"no direction", [](ScrollView& l) { l.horizontal = false; }},
        {"no content", [](ScrollView& l) { engine::DestroyImmediate(l.GetNode()->Find("Viewport/Content")); }},
        {"no rows", [](ScrollView& l) { l.rankCount = 0; }},
        {"a grid without a grid layout", [](ScrollView& l) { l.rankCount = 2; }},
        {"negative count", [](ScrollView& l) { l.itemCount = -3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollView* list = MakeList({}, false);
        c.spoil(*list);
        list->ManualInit();
        // A list that can't be built still reports itself as done, so code that waits for
        // isInitDone isn't held up for good.
        EXPECT_TRUE(list->isInitDone);
        EXPECT_TRUE(list->itemList.empty());
        // Item 1 doesn't exist here, so these calls have to do nothing, and ScrollFromEnd must not
        // leave the list scrolling.
        list->UnLock(1);
        list->SetItemEnabled(1, false, true);
        list->ScrollFromEnd(1);
        EXPECT_FALSE(list->isAutoScroll);
        // Taps where the first item would be. With no item there, nothing may be reported.
        Tap(ItemX(1), 0);
        EXPECT_TRUE(journal_.empty());
        engine::DestroyImmediate(list->GetNode());
    }
}

TEST_F(ListTest, ASecondManualInitChangesNothing) {
    ScrollView* list = MakeList({});
    list->ManualInit();
    // Building twice would show as ten items or a length of 1000 in place of 500.
    EXPECT_EQ(list->itemList.size(), 5u);
    EXPECT_EQ(list->Content()->GetNode()->GetChildCount(), 5u);
    EXPECT_FLOAT_EQ(list->Content()->GetSize().x, 500);
}

struct SizeCase {
    const char* name;
    ListSetup setup;
    engine::Vec2 content;  // the content's size along the list; the other axis is the view's
};

TEST_F(ListTest, SizesTheContentFromThePictures) {
    std::vector<SizeCase> cases;
    {
        ListSetup s;
        s.itemCount = 4;
        s.spacing = 10;
        s.padding = {5, 7, 0, 0};
        // Four pictures of 100, three gaps of 10 and the side paddings 5 + 7 make 442. There is no
        // gap behind the last item.
        cases.push_back({"row with spacing and padding", s, {4 * 100 + 3 * 10 + 12, 200}});
    }
    {
        ListSetup s;
        s.horizontal = false;
        s.view = {200, 500};
        s.itemCount = 3;
        s.spacing = 20;
        s.padding = {0, 0, 4, 6};
        // The same sum along y: 300 for the pictures, 40 for two gaps and 4 + 6 of padding make
        // 350.
        cases.push_back({"column", s, {200, 3 * 100 + 2 * 20 + 10}});
    }
    {
        ListSetup s;
        s.itemCount = 3;
        s.background = true;
        // The cell is as wide as its background, 140, and not as the picture of 100, which makes
        // 420.
        cases.push_back({"a background wider than its picture", s, {3 * 140, 200}});
    }
    {
        ListSetup s;
        s.itemCount = 7;
        s.rankCount = 2;
        s.spacing = 10;
        // Seven items in two rows need four columns, the last one half filled: 400 + 3 * 10 = 430.
        cases.push_back({"horizontal grid", s, {4 * 100 + 3 * 10, 200}});
    }
    {
        ListSetup s;
        s.horizontal = false;
        s.view = {200, 500};
        s.itemCount = 7;
        s.rankCount = 2;
        s.spacing = 10;
        // Also four lines of two, but with four gaps instead of three: 400 + 4 * 10 = 440 against
        // the 430 of the horizontal grid.
        cases.push_back({"vertical grid keeps a spacing below its last row", s, {200, 4 * 100 + 4 * 10}});
    }
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollView* list = MakeList(c.setup);
        EXPECT_FLOAT_EQ(list->Content()->GetSize().x, c.content.x);
        EXPECT_FLOAT_EQ(list->Content()->GetSize().y, c.content.y);
        engine::DestroyImmediate(list->GetNode());
    }
}

TEST_F(ListTest, ItemsSitOnTheirBackgroundCells) {
    ListSetup s;
    s.itemCount = 2;
    s.background = true;
    ScrollView* list = MakeList(s);
    engine::Node* content = list->Content()->GetNode();
    // With backgrounds the content's children are the cells, and each item is a child of its cell.
    ASSERT_EQ(content->GetChildCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        engine::Node* cell = content->GetChild(i);
        EXPECT_EQ(cell->GetName(), "itembg");
        ASSERT_NE(cell->FindChild("Item_" + std::to_string(i + 1)), nullptr);
        // loopItems refers to the cell and not to the item inside it, so moving an entry moves
        // background and picture together.
        EXPECT_EQ(list->loopItems[i].Get(), cell);
    }
    // The second cell starts where the first (140 wide) ends.
    EXPECT_NEAR(engine::EngineScreenRectOf(content->GetChild(1))->x - engine::EngineScreenRectOf(content->GetChild(0))->x, 140, 0.5);
}

}  // namespace
}  // namespace ui::test
