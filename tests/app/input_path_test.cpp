// Scripted pointer events take the real input path: the engine's input, its
// hit tests and the handlers of interface elements.
#include <gtest/gtest.h>

#include "app/engine_demo.h"
#include "automation_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace app {
namespace {

class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
  public:
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

class InputPath : public test::ProgramFixture {
  protected:
    // A 100 x 100 button at window (600, 900) on the demo's canvas.
    ClickCounter* AddButton() {
        engine::Node* canvas = program_->GetEngine().Scenes().Find("Canvas");
        EXPECT_NE(canvas, nullptr);
        engine::Node* n = canvas->CreateChild("button");
        auto* rect = n->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {600 - 384, 512 - 900};
        rect->sizeDelta = {100, 100};
        n->AddComponent<engine::Image>();
        return n->AddComponent<ClickCounter>();
    }
};

TEST_F(InputPath, ATapOnAnElementClicksIt) {
    ClickCounter* button = AddButton();
    program_->Frame();  // laid out
    Ok(R"({"cmd":"tap","path":"Canvas/button"})");
    EXPECT_EQ(button->clicks, 1);
    Ok(R"({"cmd":"tap","x":640,"y":940})");
    EXPECT_EQ(button->clicks, 2) << "inside its rectangle";
    Ok(R"({"cmd":"tap","x":500,"y":940})");
    EXPECT_EQ(button->clicks, 2) << "outside it";
    // Down on it, away beyond the drag threshold, up elsewhere: no click.
    Ok(R"({"cmd":"pointer","action":"down","x":600,"y":900})");
    Ok(R"({"cmd":"pointer","action":"move","x":600,"y":960})");
    Ok(R"({"cmd":"pointer","action":"up","x":600,"y":1000})");
    EXPECT_EQ(button->clicks, 2);
}

TEST_F(InputPath, ADragScrollsTheScrollView) {
    engine::Node* view = program_->GetEngine().Scenes().Find("Canvas/scroll");
    ASSERT_NE(view, nullptr);
    auto* scroll = view->GetComponent<engine::ScrollRect>();
    const float before = scroll->GetVerticalNormalizedPosition();
    // Dragging the list upwards shows more of its lower end.
    Ok(R"({"cmd":"drag","from":"Canvas/scroll","to":[150,700],"seconds":0.2})");
    Ok(R"({"cmd":"wait","seconds":2})");
    EXPECT_LT(scroll->GetVerticalNormalizedPosition(), before - 0.05f);
}

}  // namespace
}  // namespace app
