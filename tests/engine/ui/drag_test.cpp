// Dragging sprites and interface images, taps on sprites, and a tool pulled
// out of a button by its pointer-down.
#include "engine/core/destroy.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_components.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {

// Named in a pointer-down trigger: moves the tool under the button and
// starts its drag there.
class ToolPicker : public Component {
    COMPONENT(ToolPicker, Component)

  public:
    Handle<Node> tool;
    void Pick(Node* button) {
        Node* t = tool.Get();
        if (!t || !button) return;
        const Vec3 at = button->GetPosition();
        t->SetPosition({at.x, at.y, 0});
        t->SetActive(true);
        t->GetComponent<SpriteDrag>()->OnPointerDownHandler();
    }
};
REGISTER_COMPONENT(ToolPicker) {
    t.Handler("Pick", &ToolPicker::Pick);
}

class Tapped : public Component {
    COMPONENT(Tapped, Component)

  public:
    int taps = 0;
    void DemandClick() { ++taps; }
};
REGISTER_COMPONENT(Tapped) {
    t.Handler("DemandClick", &Tapped::DemandClick);
}

namespace {

class DragTest : public UiTest {
  protected:
    // A 1 x 1 unit sprite with a collider and a drag component at `at`.
    SpriteDrag* MakeTool(Vec3 at) {
        SpriteRenderer* r = AddSprite("food", SolidTexture(100, 100, kRed), at);
        r->GetNode()->AddComponent<BoxCollider2D>()->size = {1, 1};
        auto* drag = r->GetNode()->AddComponent<SpriteDrag>();
        drag->onPreBeginDrag.Add([this](SpriteDrag*) { events_.push_back("pre"); });
        drag->onBeginDrag.Add([this](SpriteDrag*) { events_.push_back("begin"); });
        drag->onEndDrag.Add([this](SpriteDrag*) { events_.push_back("end"); });
        return drag;
    }
    void Move(float x, float y) {
        Pointer(PointerAction::Move, x, y);
        Step();
    }
    std::vector<std::string> events_;
};

TEST_F(DragTest, SpriteFollowsTheFingerKeepingItsGrip) {
    SpriteDrag* drag = MakeTool({1, 0, 0});
    Node* food = drag->GetNode();
    Pointer(PointerAction::Down, 120, 0);  // 20 pixels right of its centre
    Step();
    Move(140, 0);
    Move(220, -100);
    EXPECT_EQ(events_, (std::vector<std::string>{"pre", "begin"}));
    EXPECT_NEAR(food->GetPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(food->GetPosition().y, -1.0f, 1e-4f);
    Pointer(PointerAction::Up, 220, -100);
    Step();
    EXPECT_EQ(events_.back(), "end");
    EXPECT_NEAR(food->GetPosition().x, 2.0f, 1e-4f);  // stays where it was let go
}

TEST_F(DragTest, ReleaseFliesBackWhenAsked) {
    SpriteDrag* drag = MakeTool({0, 0, 0});
    drag->releaseAutoBack = true;
    drag->backDuration = 0.25f;
    Pointer(PointerAction::Down, 0, 0);
    Step();
    Move(150, 150);
    Pointer(PointerAction::Up, 150, 150);
    Step();
    engine_->StepSeconds(0.5);
    EXPECT_NEAR(drag->GetNode()->GetPosition().x, 0, 1e-4f);
    EXPECT_NEAR(drag->GetNode()->GetPosition().y, 0, 1e-4f);
}

TEST_F(DragTest, DisablingWhileDraggingDropsTheDragWithoutItsEnd) {
    SpriteDrag* drag = MakeTool({0, 0, 0});
    Pointer(PointerAction::Down, 0, 0);
    Step();
    Move(50, 0);
    ASSERT_TRUE(drag->IsDragging());
    drag->SetEnabled(false);
    Move(150, 0);
    drag->SetEnabled(true);  // back on before the finger lifts: still no drag
    Move(200, 0);
    Pointer(PointerAction::Up, 200, 0);
    Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"pre", "begin"}));
    EXPECT_NEAR(drag->GetNode()->GetPosition().x, 0.5f, 1e-4f);
    // The next gesture drags again, end event included.
    Pointer(PointerAction::Down, 50, 0);
    Step();
    Move(100, 0);
    Pointer(PointerAction::Up, 100, 0);
    Step();
    EXPECT_EQ(events_.back(), "end");
}

TEST_F(DragTest, ToolPulledOutOfAButtonFollowsTheFinger) {
    SpriteDrag* drag = MakeTool({0, 0, 0});
    Node* tool = drag->GetNode();
    tool->SetActive(false);
    auto* picker = scene_->CreateRoot("MainGame")->AddComponent<ToolPicker>();
    picker->tool = tool->GetHandle();
    Image* bg = AddImage("food", nullptr, {100, 100}, {-200, -300});
    auto* button = bg->GetNode()->AddComponent<Button>();
    int clicks = 0;
    button->clicked.Add([&clicks] { ++clicks; });
    auto* trigger = bg->GetNode()->AddComponent<PointerDownTrigger>();
    HandlerRef pick;
    ASSERT_TRUE(HandlerRef::Parse("ToolPicker.Pick", pick));
    pick.target = picker->GetNode()->GetHandle();
    pick.arg = bg->GetNode()->GetHandle();
    trigger->onPointerDown = {pick};
    Step();

    Pointer(PointerAction::Down, -200, -300);
    Step();
    EXPECT_TRUE(tool->IsActiveInHierarchy());
    EXPECT_EQ(events_, (std::vector<std::string>{"pre", "begin"}));
    EXPECT_NEAR(tool->GetPosition().x, -2.0f, 1e-4f);
    Move(-100, -100);  // a small move already drags: the drag has begun
    EXPECT_NEAR(tool->GetPosition().x, -1.0f, 1e-4f);
    EXPECT_NEAR(tool->GetPosition().y, -1.0f, 1e-4f);
    Pointer(PointerAction::Up, -100, -100);
    Step();
    EXPECT_EQ(events_.back(), "end");
    EXPECT_EQ(clicks, 0);
    // A quick tap on the button pulls the tool out and lets it go: no click.
    Tap(-200, -300);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events_.back(), "end");
}

TEST_F(DragTest, InterfaceImageDragReportsThePointerEvent) {
    Image* img = AddImage("blusher", nullptr, {100, 100});
    auto* drag = img->GetNode()->AddComponent<UGUIDrag>();
    Vec2 beganAt, endedAt;
    drag->onBeginDrag.Add([&](UGUIDrag*, PointerEventData& e) { beganAt = e.pressPosition; });
    drag->onEndDrag.Add([&](UGUIDrag*, PointerEventData& e) { endedAt = e.position; });
    Step();
    Pointer(PointerAction::Down, 10, 10);
    Step();
    Move(60, 110);
    Pointer(PointerAction::Up, 60, 110);
    Step();
    EXPECT_EQ(beganAt, Vec2(394, 522));
    EXPECT_EQ(endedAt, Vec2(444, 622));
    // Moved with the finger, in canvas pixels, anchors kept.
    EXPECT_NEAR(img->GetRectTransform()->anchoredPosition.x, 50, 1e-3f);
    EXPECT_NEAR(img->GetRectTransform()->anchoredPosition.y, 100, 1e-3f);
}

TEST_F(DragTest, SpriteTouchCallsItsHandlerUntilSwitchedOff) {
    SpriteRenderer* fish = AddSprite("fish1", SolidTexture(100, 100, kRed));
    fish->GetNode()->AddComponent<BoxCollider2D>()->size = {1, 1};
    auto* tapped = fish->GetNode()->AddComponent<Tapped>();
    auto* touch = fish->GetNode()->AddComponent<SpriteTouch>();
    HandlerRef h;
    ASSERT_TRUE(HandlerRef::Parse("Tapped.DemandClick", h));
    touch->onClick = {h};  // no target: found on the node itself
    Tap(0, 0);
    EXPECT_EQ(tapped->taps, 1);
    touch->SetEnabled(false);
    Tap(0, 0);
    EXPECT_EQ(tapped->taps, 1);
    touch->SetEnabled(true);
    Pointer(PointerAction::Down, 0, 0);
    Step();
    Move(40, 0);  // a drag is not a tap... but nothing here drags: it still clicks
    Pointer(PointerAction::Up, 40, 0);
    Step();
    EXPECT_EQ(tapped->taps, 2);
}

TEST_F(DragTest, DestroyingTheDraggedSpriteEndsTheGestureQuietly) {
    SpriteDrag* drag = MakeTool({0, 0, 0});
    Pointer(PointerAction::Down, 0, 0);
    Step();
    Move(50, 0);
    Destroy(drag->GetNode());
    Move(100, 0);
    Pointer(PointerAction::Up, 100, 0);
    Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"pre", "begin"}));
}

}  // namespace
}  // namespace engine::test
