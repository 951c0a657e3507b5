// The EventSystem: what the pointer hits, clicks against drags, bubbling,
// handlers that destroy their own node, and one pointer from mouse and touch.
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drag_components.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {

// Records every pointer event it gets as "<tag>.<Event>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    COMPONENT(PointerProbe, Component)

  public:
    // Goes in front of each entry, so that probes sharing one journal can be told apart.
    std::string tag = "p";
    // Not owned. While it is null, Note drops the event.
    std::vector<std::string>* journal = nullptr;
    bool destroyOnClick = false;

    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override {
        Note("Click");
        // Destroy comes after Note, so the click is in the journal before the node starts to go.
        if (destroyOnClick) Destroy(GetNode());
    }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    // Joins tag and event with a dot: tag "t" and "Click" give "t.Click", the exact string the
    // tests count.
    void Note(const std::string& what) {
        if (journal) journal->push_back(tag + "." + what);
    }
};
// No named handlers: the probe is reached through the pointer interfaces it implements.
REGISTER_COMPONENT(PointerProbe) {}

// A handler layouts can name: "ClickCounter.Hit".
class ClickCounter : public Component {
    COMPONENT(ClickCounter, Component)

  public:
    // Both handlers add to this, so one tap that calls Hit and HitFrom makes it 2.
    int hits = 0;
    std::string lastFrom;
    void Hit() { ++hits; }
    // The node comes from the HandlerRef's arg. A null one still counts as a hit and is remembered
    // as "none".
    void HitFrom(Node* n) {
        ++hits;
        lastFrom = n ? n->GetName() : "none";
    }
};
REGISTER_COMPONENT(ClickCounter) {
    // The name given here is the part after the dot in the text that HandlerRef::Parse reads, as
    // in "ClickCounter.Hit".
    t.Handler("Hit", &ClickCounter::Hit);
    t.Handler("HitFrom", &ClickCounter::HitFrom);
}

namespace {

class EventsTest : public UiTest {
  protected:
    // Points each probe at the fixture's one journal, so events of different nodes stand in the
    // order they came. The returned probe lets a test set destroyOnClick.
    PointerProbe* Probe(Node* node, const std::string& tag) {
        auto* p = node->AddComponent<PointerProbe>();
        p->tag = tag;
        p->journal = &journal_;
        return p;
    }
    // Matches whole entries, tag included: "back.Click" is not counted for "front.Click".
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal_.begin(), journal_.end(), entry));
    }
    // Down at (x, y), a move to (x + dx, y), up there; a frame each.
    void Swipe(float x, float y, float dx) {
        // Only x changes, so the pointer travels exactly |dx| pixels, which the threshold test
        // needs for its 9 and 10 pixel swipes.
        Pointer(PointerAction::Down, x, y);
        Step();
        Pointer(PointerAction::Move, x + dx, y);
        Step();
        Pointer(PointerAction::Up, x + dx, y);
        Step();
    }
    std::vector<std::string> journal_;
};

TEST_F(EventsTest, FrontMostElementTakesTheTap) {
    Image* back = AddImage("Back", nullptr, {300, 300});
    Image* front = AddImage("Front", nullptr, {100, 100});
    Probe(back->GetNode(), "back");
    Probe(front->GetNode(), "front");
    Step();

    // The rows run in order on the same two images, and each change starts from what the row
    // before left behind. Moving or removing a row can alter the result of those after it.
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* taker;
    } cases[] = {
        {"later sibling is in front", [] {}, "front"},
        {"not a raycast target", [&] { front->raycastTarget = false; }, "back"},
        {"group lets rays through",
         [&] {
             // Undoes the row before, so that only the group can be what lets the tap through.
             front->raycastTarget = true;
             front->GetNode()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "back"},
        {"group blocks again", [&] { front->GetNode()->GetComponent<CanvasGroup>()->blocksRaycasts = true; }, "front"},
        {"inactive node", [&] { front->GetNode()->SetActive(false); }, "back"},
        {"disabled graphic",
         [&] {
             // The node is active again and its group blocks again since the fourth row, so only
             // the disabled graphic is left to explain the result.
             front->GetNode()->SetActive(true);
             front->SetEnabled(false);
         },
         "back"},
    };
    for (const Case& c : cases) {
        c.change();
        // Cleared for each row, so the counts of 1 and 0 below are about this tap alone.
        journal_.clear();
        Tap(0, 0);
        EXPECT_EQ(Count(std::string(c.taker) + ".Click"), 1) << c.name;
        // The other probe must hear no click, as a tap has one taker. Making one side a
        // std::string compares the text; two plain C strings would compare addresses.
        EXPECT_EQ(Count(std::string(c.taker == std::string("front") ? "back" : "front") + ".Click"), 0)
            << c.name;
    }
}

TEST_F(EventsTest, MasksClipWhatCanBeHit) {
    Image* back = AddImage("Back", nullptr, {400, 400});
    RectTransform* view = AddRect("View", nullptr, {100, 100});
    view->GetNode()->AddComponent<RectMask2D>();
    // The item is 300 wide in a view 100 wide, so it reaches 150 pixels either side of the centre
    // while the mask shows only 50. The tap at 120 lies between the two.
    Image* inside = AddImage("Item", view->GetNode(), {300, 100});
    Probe(back->GetNode(), "back");
    Probe(inside->GetNode(), "item");
    Tap(0, 0);
    Tap(120, 0);  // on the item, but outside the mask
    EXPECT_EQ(Count("item.Click"), 1);
    EXPECT_EQ(Count("back.Click"), 1);
}

TEST_F(EventsTest, ColliderIsHitWhenNoElementIs) {
    Image* ui = AddImage("Button", nullptr, {100, 100}, {-200, 0});
    Probe(ui->GetNode(), "ui");
    Node* sprite = scene_->CreateRoot("Sprite");
    sprite->SetPosition({0, 0, 0});
    // One unit is 100 pixels here, so the collider covers 50 pixels either side of the centre. The
    // button spans -250 to -150, and neither tap can hit both.
    sprite->AddComponent<BoxCollider2D>()->size = {1, 1};
    Probe(sprite, "sprite");
    Tap(0, 0);
    Tap(-200, 0);
    EXPECT_EQ(Count("sprite.Click"), 1);
    EXPECT_EQ(Count("ui.Click"), 1);
    // An element over the sprite takes the tap instead.
    AddImage("Cover", nullptr, {200, 200});
    // The cover has no handler at all, yet it still keeps the tap from the sprite: the count stays
    // at 1.
    Tap(0, 0);
    EXPECT_EQ(Count("sprite.Click"), 1);
    // These are screen pixels, not offsets from the centre as Tap takes. (384, 512) is the middle
    // of the 768 x 1024 screen, under the cover; (700, 900) is clear of both images.
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverUI({384, 512}));
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverUI({700, 900}));
}

TEST_F(EventsTest, DragThresholdSeparatesClickFromDrag) {
    Image* img = AddImage("Thing", nullptr, {300, 300});
    Probe(img->GetNode(), "t");
    const float threshold = EventSystem::Current()->DragThresholdPixels();
    // Stops the test here if the threshold differs, since the swipes below are built on it: 9
    // pixels, then 10.
    ASSERT_EQ(threshold, 10);
    Swipe(0, 0, threshold - 1);
    EXPECT_EQ(Count("t.Click"), 1);
    EXPECT_EQ(Count("t.BeginDrag"), 0);
    journal_.clear();
    // Moving exactly the threshold is already a drag.
    Swipe(0, 0, threshold);
    EXPECT_EQ(Count("t.Click"), 0);
    EXPECT_EQ(Count("t.BeginDrag"), 1);
    // The single move both begins the drag and reports it, so BeginDrag and Drag come from the
    // same step.
    EXPECT_EQ(Count("t.Drag"), 1);
    EXPECT_EQ(Count("t.EndDrag"), 1);
    // A drag takes away the click, not the release: the pressed node still hears Up.
    EXPECT_EQ(Count("t.Up"), 1);
}

TEST_F(EventsTest, ThresholdScalesWithTheScreen) {
    // Half of 768 x 1024 each way, so the threshold of 10 halves to 5.
    ASSERT_TRUE(display_->ResizeHeadless(384, 512));
    EXPECT_EQ(EventSystem::Current()->DragThresholdPixels(), 5);
}

TEST_F(EventsTest, ButtonCallsItsNamedHandlersThroughBubbling) {
    auto* counter = scene_->CreateRoot("Page")->AddComponent<ClickCounter>();
    Image* bg = AddImage("ShopBtn", nullptr, {120, 60});
    auto* button = bg->GetNode()->AddComponent<Button>();
    HandlerRef plain, withNode;
    ASSERT_TRUE(HandlerRef::Parse("ClickCounter.Hit", plain));
    ASSERT_TRUE(HandlerRef::Parse("ClickCounter.HitFrom", withNode));
    // The counter sits on another node than the button, so the handlers have to be told where to
    // find it.
    plain.target = counter->GetNode()->GetHandle();
    withNode.target = counter->GetNode()->GetHandle();
    // Becomes the argument of HitFrom, which is why lastFrom ends up as "ShopBtn".
    withNode.arg = bg->GetNode()->GetHandle();
    button->onClick = {plain, withNode};
    int codeListeners = 0;
    button->clicked.Add([&codeListeners] { ++codeListeners; });
    // The tap lands on the button's label, which has no handler of its own.
    AddImage("Label", bg->GetNode(), {60, 30});
    Tap(0, 0);
    // One tap ran both named handlers, and the listener added in code ran beside them.
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(counter->lastFrom, "ShopBtn");
    EXPECT_EQ(codeListeners, 1);
    // Not interactable: no click.
    button->interactable = false;
    Tap(0, 0);
    // Still 2 from the first tap: the second reached neither handler.
    EXPECT_EQ(counter->hits, 2);
}

TEST_F(EventsTest, APressedButtonShrinksWhileHeldAndAToggleDoesNot) {
    Image* bg = AddImage("PlayBtn", nullptr, {120, 60});
    // With a scale of 2 the held size must be 2 * pressedScale. A button that set its scale to
    // pressedScale outright would fail here.
    bg->GetNode()->SetLocalScale({2, 2, 1});  // a button's own scale is kept
    auto* button = bg->GetNode()->AddComponent<Button>();
    Image* other = AddImage("Sound", nullptr, {80, 80}, {-200, 0});
    other->GetNode()->AddComponent<Toggle>();
    Step();
    struct Row {
        Node* node;
        // held is the expected scale itself, not a factor; the toggle's is 1 because pressing
        // leaves it alone.
        float x, held;
    };
    for (const Row& row : {Row{bg->GetNode(), 0, 2 * button->pressedScale}, Row{other->GetNode(), -200, 1}}) {
        SCOPED_TRACE(row.node->GetName());
        // Read before the press, so that letting go is checked against the node's own scale.
        const float rest = row.node->GetLocalScale().x;
        Pointer(PointerAction::Down, row.x, 0);
        // Many steps, so that a scale which changes over several frames has time to settle before
        // it is read.
        for (int i = 0; i < 20; ++i) Step();
        EXPECT_NEAR(row.node->GetLocalScale().x, row.held, 1e-3) << "held down";
        Pointer(PointerAction::Up, row.x, 0);
        for (int i = 0; i < 20; ++i) Step();
        EXPECT_NEAR(row.node->GetLocalScale().x, rest, 1e-3) << "let go";
    }
}

TEST_F(EventsTest, DragStartingOnAButtonGoesToItsScrollView) {
    RectTransform* view = AddRect("Scroll", nullptr, {300, 300});
    view->GetNode()->AddComponent<Image>();
    auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
    // Three times as wide as the view, which leaves 300 pixels to scroll either way, so a move of
    // 60 stays well inside the range.
    RectTransform* content = AddRect("Content", view->GetNode(), {900, 300});
    scroll->content = Handle<RectTransform>(content);
    scroll->vertical = false;
    // With inertia the content could glide on after the release, and its position would no longer
    // be the length of the swipe.
    scroll->inertia = false;
    Image* item = AddImage("Item", content->GetNode(), {100, 100});
    auto* button = item->GetNode()->AddComponent<Button>();
    int clicks = 0;
    button->clicked.Add([&clicks] { ++clicks; });
    Step();
    // The press starts on the button, but the drag climbs to the ScrollRect above it. The 60
    // pixels are past the threshold, so the button gets no click.
    Swipe(0, 0, -60);
    EXPECT_EQ(clicks, 0);
    // The content moves by the whole swipe; the 10 pixels of threshold are not taken off.
    EXPECT_NEAR(content->anchoredPosition.x, -60, 0.5f);
    Tap(-60, 0);  // on the item where it is now
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, DestroyingTheNodeInItsOwnClickEndsTheGesture) {
    // Taken before the test makes any node, to compare with once both images are gone.
    const size_t before = ObjectRegistry::LiveCount();
    Image* img = AddImage("Popup", nullptr, {100, 100});
    PointerProbe* p = Probe(img->GetNode(), "popup");
    p->destroyOnClick = true;
    Image* under = AddImage("Under", nullptr, {300, 300});
    // Under was made later and would lie in front; as first sibling it goes behind the popup.
    under->GetNode()->SetSiblingIndex(0);
    Probe(under->GetNode(), "under");
    Step();
    // All three events are handled in one step, so the move arrives right after the click that
    // destroyed its target.
    Pointer(PointerAction::Down, 0, 0);
    Pointer(PointerAction::Up, 0, 0);
    Pointer(PointerAction::Move, 5, 0);
    Step();
    EXPECT_EQ(Count("popup.Click"), 1);
    // Nothing after the click: no exit, no drag, and the tap did not fall through.
    const std::vector<std::string> expected = {"popup.Enter", "popup.Down", "popup.Up",
                                               "popup.Click", "under.Enter"};
    // Compares the whole journal, so order counts and a stray event fails. The move to (5, 0) is
    // still within the popup's area, but enters Under because the popup no longer takes the
    // pointer.
    EXPECT_EQ(journal_, expected);
    // Gives the popup's Destroy one more frame before objects are counted.
    Step();
    DestroyImmediate(under->GetNode());
    EXPECT_EQ(ObjectRegistry::LiveCount(), before);
}

// A blocked event system (a scene change under way) presses nothing; a gesture pressed before the
// block ends at its release with no click; each dropped down is told; unblocked, taps click again.
TEST_F(EventsTest, ABlockedEventSystemPressesNothingAndEndsAPressWithoutAClick) {
    Image* img = AddImage("Thing", nullptr, {200, 200});
    Probe(img->GetNode(), "thing");
    Step();
    EventSystem& events = UiSystem::Get().GetEventSystem();
    int dropped = 0;
    Pointer(PointerAction::Down, 0, 0);
    Step();
    // The listener holds a reference to a local, so the block has to be lifted before the test
    // returns.
    events.SetBlocked(true, [&dropped] { ++dropped; });
    Pointer(PointerAction::Up, 0, 0);
    Step();
    EXPECT_EQ(Count("thing.Up"), 1) << "the press still hears its release";
    EXPECT_EQ(Count("thing.Click"), 0);
    EXPECT_EQ(Count("thing.Exit"), 1) << "blocking leaves what the pointer was over";
    Tap(0, 0);
    EXPECT_EQ(Count("thing.Down"), 1) << "no new press while blocked";
    EXPECT_EQ(Count("thing.Click"), 0);
    // Only the down of the blocked tap counts; the earlier press and its release do not.
    EXPECT_EQ(dropped, 1);
    events.SetBlocked(false);
    Tap(0, 0);
    EXPECT_EQ(Count("thing.Click"), 1);
    EXPECT_EQ(dropped, 1) << "the listener goes with the block";
}

TEST_F(EventsTest, OnePointerFromMouseAndTouch) {
    // Covers the whole screen, so the finger and the mouse both land on it wherever they press.
    Image* img = AddImage("Thing", nullptr, {768, 1024});
    Probe(img->GetNode(), "t");
    Step();
    auto send = [](SDL_Event e) { Input::HandleSdlEvent(e); };
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 1;
    // SDL gives finger positions as fractions of the window: 0.5 is 384 across and 512 down, the
    // same point as the mouse event below.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    SDL_Event mouseFromTouch{};
    mouseFromTouch.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks the mouse events it makes up from touches with this id. Taking them as well would
    // press twice for one finger.
    mouseFromTouch.button.which = SDL_TOUCH_MOUSEID;
    mouseFromTouch.button.button = SDL_BUTTON_LEFT;
    mouseFromTouch.button.x = 384;
    mouseFromTouch.button.y = 512;
    send(finger);
    send(mouseFromTouch);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::TouchCount(), 1);
    finger.type = SDL_FINGERUP;
    mouseFromTouch.type = SDL_MOUSEBUTTONUP;
    send(finger);
    send(mouseFromTouch);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::TouchCount(), 0);
    // One press and one click, although a finger event and a mouse event arrived for each.
    EXPECT_EQ(Count("t.Down"), 1);
    EXPECT_EQ(Count("t.Click"), 1);

    // The mouse, with the touches SDL makes up from it.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = 0;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 100;
    mouse.button.y = 100;
    SDL_Event touchFromMouse{};
    touchFromMouse.type = SDL_FINGERDOWN;
    // The mark for the opposite case, a touch made up from the mouse. It must not raise
    // TouchCount.
    touchFromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    send(mouse);
    send(touchFromMouse);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    // SDL counts y from the top and Input from the bottom, so 100 becomes 924.
    EXPECT_EQ(Input::MousePosition(), Vec3(100, 1024 - 100, 0));  // top-left converted once
    mouse.type = SDL_MOUSEBUTTONUP;
    touchFromMouse.type = SDL_FINGERUP;
    send(mouse);
    send(touchFromMouse);
    Step();
    // Totals for the whole test: one from the finger, one from the mouse.
    EXPECT_EQ(Count("t.Down"), 2);
    EXPECT_EQ(Count("t.Click"), 2);
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(EventsTest, SecondFingerCountsButDoesNotPress) {
    Image* img = AddImage("Thing", nullptr, {768, 1024});
    Probe(img->GetNode(), "t");
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 3;
    // Both fingers land on the image, so a press by the second would show up as another Down.
    f.tfinger.x = f.tfinger.y = 0.5f;
    f.tfinger.fingerId = 1;
    Input::HandleSdlEvent(f);
    f.tfinger.fingerId = 2;
    Input::HandleSdlEvent(f);
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Count("t.Down"), 1);
    EXPECT_TRUE(Input::AnyTouchThisFrame());
    // The event still carries fingerId 2, so this lifts the second finger while the first stays.
    f.type = SDL_FINGERUP;  // the second finger lifts first: the pointer stays down
    Input::HandleSdlEvent(f);
    Step();
    EXPECT_TRUE(Input::GetMouseButton());
    // True only in the step where fingers landed: one is still held here, but none is new.
    EXPECT_FALSE(Input::AnyTouchThisFrame());
    EXPECT_EQ(Count("t.Up"), 0);
}

}  // namespace
}  // namespace engine::test
