// Pulling a picture out of a plain scroll view.
#include "game/lists/check_item.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_test_support.h"

namespace ui::test {
namespace {

using engine::PointerAction;

class CheckItemTest : public engine::test::UiTest {
  protected:
    // A horizontal scroll view; its content holds the cell `cellName` with the picture.
    CheckItemScroll* MakePicture(const std::string& cellName) {
        // The view is 400 wide and its content 1200, which leaves room to scroll sideways.
        engine::RectTransform* view = AddRect("view", nullptr, {400, 200});
        view->GetNode()->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
        scroll = view->GetNode()->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        engine::RectTransform* content = AddRect("content", view->GetNode(), {1200, 200});
        scroll->content = engine::Handle<engine::RectTransform>(content);
        engine::RectTransform* cell = AddRect(cellName, content->GetNode(), {100, 100});
        engine::Image* picture = AddImage("picture", cell->GetNode(), {100, 100});
        picture->GetNode()->AddComponent<CheckItem>();
        auto* check = picture->GetNode()->AddComponent<CheckItemScroll>();
        check->OnDragChoose.Add([this](int n) { chosen.push_back(n); }, check);
        // Runs once before the test reads the content's position, so the start value is taken from
        // a view that has been stepped.
        Step();
        return check;
    }
    // Splits the way into four equal moves with a Step after each: Drag(0, 80) passes 20, 40, 60
    // and 80. The press and the release get their own Step too.
    void Drag(float dx, float dy) {
        Pointer(PointerAction::Down, 0, 0);
        Step();
        for (int i = 1; i <= 4; ++i) {
            Pointer(PointerAction::Move, dx * static_cast<float>(i) / 4, dy * static_cast<float>(i) / 4);
            Step();
        }
        Pointer(PointerAction::Up, dx, dy);
        Step();
    }
    engine::ScrollRect* scroll = nullptr;
    std::vector<int> chosen;
};

TEST_F(CheckItemTest, AnUpwardDragPullsThePictureAndASidewaysOneScrolls) {
    MakePicture("3");
    const float start = scroll->content.Get()->anchoredPosition.x;
    Drag(0, 80);
    // The number is the name of the cell, and it comes once although the drag consists of four
    // moves.
    EXPECT_EQ(chosen, std::vector<int>{3});
    // A pull must not scroll the view as well.
    EXPECT_FLOAT_EQ(scroll->content.Get()->anchoredPosition.x, start);
    chosen.clear();
    Drag(-120, 0);
    EXPECT_TRUE(chosen.empty());
    // A drag to the left lowers the content's x. The bound of 50 is well below the 120 dragged, so
    // the test doesn't depend on the exact distance.
    EXPECT_LT(scroll->content.Get()->anchoredPosition.x, start - 50) << "the view scrolls from the picture";
}

TEST_F(CheckItemTest, AnUnnumberedCellChoosesNothing) {
    MakePicture("itembg");
    // Captures from here on, so the message has to come from the drag and not from building the
    // picture.
    engine::LogCapture log;
    Drag(0, 80);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(log.Contains("is not numbered"));
}

}  // namespace
}  // namespace ui::test
