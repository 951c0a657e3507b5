// Scroll views on manual clocks, toggles and their groups, sliders, and
// interface tweens driven by presets.
#include <cmath>

#include "engine/core/destroy.h"

#include "engine/tween/tween_preset.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

// Drives the widgets through injected pointer actions and fixed steps of a sixtieth of a second,
// then reads their state back. A pointer action is taken by the step after it, so presses, moves
// and releases are each followed by a step. The scroll fixture holds a wide content in a narrower
// view and splits a drag into a held part and a release, so that tests can look at the content in
// between. The toggle, slider and button tests build their own widgets on the shared canvas, and
// the tween tests advance the engine's clock by whole stretches of time.
class ScrollTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RectTransform* view = AddRect("Scroll", nullptr, {300, 300});
        view->GetNode()->AddComponent<Image>();
        scroll_ = view->GetNode()->AddComponent<ScrollRect>();
        // The content is 600 pixels wider than the view, which gives it 300 of travel to either
        // side of the centre.
        content_ = AddRect("Content", view->GetNode(), {900, 300});
        scroll_->content = Handle<RectTransform>(content_);
        // With the vertical axis off, the tests can look at x alone.
        scroll_->vertical = false;
        Step();
    }
    // A drag of `dx` canvas pixels in `frames` moves, held at the end.
    void DragBy(float dx, int frames) {
        Pointer(PointerAction::Down, 0, 0);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // Positions are measured from the press and not from the last move: a drag of 400 in 4
            // frames goes to 100, 200, 300 and 400.
            Pointer(PointerAction::Move, dx * i / frames, 0);
            Step();
        }
    }
    // Ends a drag begun by DragBy. Pass the distance of that drag as x, so that the release adds
    // no movement of its own.
    void Release(float x) {
        Pointer(PointerAction::Up, x, 0);
        Step();
    }
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ScrollTest, ElasticEdgeResistsAndSpringsBack) {
    // Without inertia, whatever moves after the release is the spring alone.
    scroll_->inertia = false;
    // Content x may go from -300 to 300 (its ends meet the view's).
    DragBy(400, 4);
    const float pulled = content_->anchoredPosition.x;
    EXPECT_GT(pulled, 300);
    EXPECT_LT(pulled, 400);  // past the edge it lags behind the finger
    Release(400);
    float last = content_->anchoredPosition.x;
    // Sixty steps give the spring one second to settle.
    for (int i = 0; i < 60; ++i) {
        Step();
        EXPECT_LE(content_->anchoredPosition.x, last + 1e-3f);  // never springs outward
        last = content_->anchoredPosition.x;
    }
    EXPECT_NEAR(content_->anchoredPosition.x, 300, 0.5f);
    // At x = 300 the content's left end meets the view's, which is position 0.
    EXPECT_NEAR(scroll_->GetHorizontalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(ScrollTest, ClampedNeverLeavesTheEdges) {
    scroll_->movementType = static_cast<int>(ScrollMovement::Clamped);
    scroll_->inertia = false;
    DragBy(400, 4);
    // The same pull of 400 that stretched the elastic view stops dead at 300 here.
    EXPECT_NEAR(content_->anchoredPosition.x, 300, 0.01f);
    Release(400);
}

TEST_F(ScrollTest, InertiaCoastsAndDecelerates) {
    // With no edges, nothing but the deceleration can end the coasting.
    scroll_->movementType = static_cast<int>(ScrollMovement::Unrestricted);
    DragBy(-120, 12);  // 10 pixels a frame: 600 pixels a second
    // The drag goes left, so the velocity is negative and is turned round here and below.
    const float speed = -scroll_->GetVelocity().x;
    EXPECT_GT(speed, 300);
    Release(-120);
    const float released = content_->anchoredPosition.x;
    float lastSpeed = speed;
    // The loop ends when the speed is exactly 0; the limit of 600 steps, ten seconds, keeps a view
    // that would not stop from hanging the test.
    for (int i = 0; i < 600 && scroll_->GetVelocity().x != 0; ++i) {
        Step();
        EXPECT_LE(-scroll_->GetVelocity().x, lastSpeed + 1e-3f);
        lastSpeed = -scroll_->GetVelocity().x;
    }
    EXPECT_EQ(scroll_->GetVelocity().x, 0);
    // Speed falling to 0.135 of itself each second covers speed / ln(1 / 0.135).
    const float coast = released - content_->anchoredPosition.x;
    // The divisor is about 2, so a speed of 600 should cover roughly 300 pixels. The margin of a
    // tenth of the speed allows for whole steps and for the cut to 0 at the end.
    EXPECT_NEAR(coast, speed / std::log(1 / 0.135f), speed * 0.1f);
}

TEST_F(ScrollTest, NormalizedPositionAndChangeEvents) {
    int changes = 0;
    Vec2 last;
    scroll_->onValueChanged.Add([&](Vec2 v) {
        ++changes;
        last = v;
    });
    scroll_->SetHorizontalNormalizedPosition(1);
    // The content moves at once, while the listener is told in the next step.
    EXPECT_NEAR(content_->anchoredPosition.x, -300, 0.01f);
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(last.x, 1, 1e-3f);
    scroll_->SetNormalizedPosition({0.5f, 0});
    EXPECT_NEAR(content_->anchoredPosition.x, 0, 0.01f);
    Step();
    Step();
    // The second step moves nothing, so it must not report another change.
    EXPECT_EQ(changes, 2);
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    auto* group = canvasNode_->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    Image* checks[3];
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The boxes are centred at x = -100, 0 and 100, so a tap at the canvas centre meets the
        // middle one alone.
        Image* box = AddImage("t" + std::to_string(i), nullptr, {60, 60}, {i * 100.0f - 100, 0});
        checks[i] = AddImage("check", box->GetNode(), {40, 40});
        toggles[i] = box->GetNode()->AddComponent<Toggle>();
        toggles[i]->graphic = Handle<Graphic>(checks[i]);
        toggles[i]->isOn = i == 0;
        toggles[i]->group = Handle<ToggleGroup>(group);
        // The index is captured by value, since the loop variable has moved on by the time a
        // toggle changes.
        toggles[i]->valueChanged.Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "on" : "off")); });
    }
    Step();
    Tap(0, 0);  // the second
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    // The order counts: the old toggle reports going off before the new one reports going on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0off", "1on"}));
    EXPECT_EQ(checks[0]->GetTransitionTint().a, 0);
    EXPECT_EQ(checks[1]->GetTransitionTint().a, 1);
    Tap(0, 0);  // the one on stays on
    EXPECT_TRUE(toggles[1]->isOn);
    // The group looks at this when a toggle is tapped, so it works on toggles that have already
    // joined.
    group->allowSwitchOff = true;
    Tap(0, 0);
    EXPECT_FALSE(toggles[1]->isOn);
    EXPECT_FALSE(group->AnyTogglesOn());
    Frame();
    // The box shows; its check mark is hidden.
    EXPECT_EQ(AtCanvas(0, 0), AtCanvas(27, 27));
    EXPECT_NE(AtCanvas(0, 0), kBlack);
}

TEST_F(UiTest, SliderFollowsThePointer) {
    RectTransform* root = AddRect("Slider", nullptr, {200, 20});
    root->GetNode()->AddComponent<Image>();  // the background takes the presses
    auto* slider = root->GetNode()->AddComponent<Slider>();
    RectTransform* area = AddRect("Fill Area", root->GetNode(), {0, 0});
    area->Stretch();
    RectTransform* fill = AddRect("Fill", area->GetNode(), {0, 0});
    fill->GetNode()->AddComponent<Image>();
    slider->fillRect = Handle<RectTransform>(fill);
    std::vector<float> values;
    slider->valueChanged.Add([&values](float v) { values.push_back(v); });
    Step();
    Pointer(PointerAction::Down, 50, 0);  // three quarters along
    Step();
    // The slider spans -100 to 100, so 50 lies (50 + 100) / 200 = 0.75 along, and the fill is 0.75
    // of 200 pixels wide.
    EXPECT_NEAR(slider->value, 0.75f, 1e-3f);
    EXPECT_NEAR(fill->GetRect().w, 150, 0.01f);
    // A held slider keeps following a pointer that has left its rectangle, and the value is
    // clamped to its minimum.
    Pointer(PointerAction::Move, -500, 0);  // past the start
    Step();
    Pointer(PointerAction::Up, -500, 0);
    Step();
    EXPECT_EQ(slider->value, 0);
    // The release at the same place changes nothing and so reports nothing.
    EXPECT_EQ(values, (std::vector<float>{0.75f, 0}));
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Tap(50, 0);
    EXPECT_EQ(slider->value, 8);  // 7.5 rounds to a whole number
    slider->direction = static_cast<int>(SliderDirection::RightToLeft);
    Tap(50, 0);
    // From the right, the same point is a quarter along: 2.5 of 10. A half rounds up here, to 3,
    // as 7.5 went to 8.
    EXPECT_EQ(slider->value, 3);
}

// One property name a preset can animate. Number properties take their target from toFloat and
// vector ones from to; read fetches a single component of the result to compare with expected.
struct PresetCase {
    const char* property;
    float toFloat;
    Vec3 to;
    std::function<float(Node&)> read;
    float expected;
};

TEST_F(UiTest, PresetTweensDriveInterfaceProperties) {
    const PresetCase cases[] = {
        {"anchoredPositionX", 50, {}, [](Node& n) { return n.GetComponent<RectTransform>()->anchoredPosition.x; }, 50},
        {"anchoredPosition", 0, {10, 20, 0}, [](Node& n) { return n.GetComponent<RectTransform>()->anchoredPosition.y; }, 20},
        {"sizeDelta", 0, {30, 40, 0}, [](Node& n) { return n.GetComponent<RectTransform>()->sizeDelta.x; }, 30},
        {"fillAmount", 0.25f, {}, [](Node& n) { return n.GetComponent<Image>()->fillAmount; }, 0.25f},
        {"alpha", 0.5f, {}, [](Node& n) { return n.GetComponent<Image>()->color.a; }, 0.5f},
        {"canvasGroupAlpha", 0.2f, {}, [](Node& n) { return n.GetComponent<CanvasGroup>()->alpha; }, 0.2f},
    };
    for (const PresetCase& c : cases) {
        // The node is named after the property, which is how the second loop finds it again.
        Image* img = AddImage(c.property);
        img->GetNode()->AddComponent<CanvasGroup>();
        auto* preset = img->GetNode()->AddComponent<TweenPreset>();
        preset->property = c.property;
        preset->toFloat = c.toFloat;
        preset->to = c.to;
        preset->duration = 0.5f;
        preset->DOKill();  // the one made on enabling animates the default property
        preset->DORestart();
    }
    // Longer than the half second each tween lasts, so the values read below are final ones.
    engine_->StepSeconds(0.6);
    for (const PresetCase& c : cases) {
        Node* n = canvasNode_->FindChild(c.property);
        ASSERT_NE(n, nullptr);
        EXPECT_NEAR(c.read(*n), c.expected, 1e-3f) << c.property;
    }
    // The tween moved the anchored position; the layout pass placed the node.
    EXPECT_EQ(canvasNode_->FindChild("anchoredPositionX")->GetLocalPosition().x, 50);
}

TEST_F(UiTest, FadeTweenOfATextDiesWithIt) {
    auto* label = AddRect("Label")->GetNode()->AddComponent<Text>();
    // With a linear ease, half the time means half the fade, so alpha is about 0.5 after half a
    // second.
    Tween fade = DOFade(label, 0, 1).SetEase(Ease::Linear);
    engine_->StepSeconds(0.5);
    EXPECT_NEAR(label->color.a, 0.5f, 0.02f);
    DestroyImmediate(label->GetNode());
    // The tween still had half its time left, so it can only have ended because its label was
    // destroyed.
    engine_->StepSeconds(0.1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTest, ButtonTintsWhilePressed) {
    Image* img = AddImage("Btn", nullptr, {100, 100});
    auto* button = img->GetNode()->AddComponent<Button>();
    // With no fade the tint reaches its colour within the step that changes the state, so one step
    // after each action is enough.
    button->fadeDuration = 0;
    Step();
    Pointer(PointerAction::Down, 0, 0);
    Step();
    EXPECT_EQ(img->GetTransitionTint(), button->pressedColor);
    Pointer(PointerAction::Up, 0, 0);
    Step();
    EXPECT_NE(img->GetTransitionTint(), button->pressedColor);
    button->interactable = false;
    Step();
    EXPECT_EQ(img->GetTransitionTint(), button->disabledColor);
}

}  // namespace
}  // namespace engine::test
