// Touch dispatch over sprites, and the pointer-over-interface tests it uses.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "game/util/input_util.h"
#include "game/util/sprite_layer_input_manager.h"
#include "tests/game/support/shell_test_support.h"

namespace shell::test {

// Notes "<node>.<message>" for every touch message its node receives.
class TouchProbe : public engine::Behaviour {
    COMPONENT(TouchProbe, engine::Behaviour)
  public:
    Journal* journal = nullptr;
    // Runs after the message is noted, so a case can act from inside a touch message, even by
    // destroying the node. When empty, the message is only noted.
    std::function<void(TouchProbe&, const std::string&)> react;
    void OnDown(SpriteLayerInputManager* m) { Note("OnDown", m); }
    void OnMove(SpriteLayerInputManager* m) { Note("OnMove", m); }
    void OnClick(SpriteLayerInputManager* m) { Note("OnClick", m); }
    void OnClickNone(SpriteLayerInputManager* m) { Note("OnClickNone", m); }
    void OnUp(SpriteLayerInputManager* m) { Note("OnUp", m); }

  private:
    // A failed ASSERT returns from this function alone, so the message then stays out of the
    // journal and the case's final comparison fails as well.
    void Note(const std::string& message, SpriteLayerInputManager* m) {
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->m_event.has_value());  // the touch is readable during the message
        if (journal) journal->push_back(GetNode()->GetName() + "." + message);
        if (react) react(*this, message);
    }
};

// The journal's wording comes from the literals in the methods above, not from these strings, so a
// renamed message has to change in both places.
REGISTER_COMPONENT(TouchProbe) {
    t.Handler("OnDown", &TouchProbe::OnDown);
    t.Handler("OnMove", &TouchProbe::OnMove);
    t.Handler("OnClick", &TouchProbe::OnClick);
    t.Handler("OnClickNone", &TouchProbe::OnClickNone);
    t.Handler("OnUp", &TouchProbe::OnUp);
}

namespace {

using engine::Input;
using engine::Node;
using engine::PointerAction;
using engine::Vec2;

// Screen pixels of a world point: the camera at the origin shows 100 pixels
// a unit, the screen's centre is (384, 512).
Vec2 Screen(Vec2 world) { return {384 + world.x * 100, 512 + world.y * 100}; }

// On the screen kA is (284, 512), kB is (484, 512) and kNothing is (384, 812), well above both
// sprites.
constexpr Vec2 kA{-1, 0}, kB{1, 0}, kNothing{0, 3};

// One small world per case. The sprites and the receiver write to a single journal, so the order
// of messages between nodes is compared too. The receiver has no collider: it hears only what the
// manager is told to send it.
struct TouchScene {
    TouchScene() {
        // The physics settings and the interface flag are static and outlive a scene, so each
        // scene starts by putting them back.
        engine::Physics2D::ResetSettings();
        InputUtil::isOnUI() = false;
        Node* cam = f.scene->CreateRoot("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        a = Sprite("A", kA);
        b = Sprite("B", kB);
        Node* managerNode = f.scene->CreateRoot("input");
        manager = managerNode->AddComponent<SpriteLayerInputManager>();
        receiver = f.scene->CreateRoot("R");
        receiver->AddComponent<TouchProbe>()->journal = &journal;
        f.Frames(1);  // the manager starts and takes the main camera
    }
    Node* Sprite(const std::string& name, Vec2 at) {
        Node* n = f.scene->CreateRoot(name);
        n->SetLocalPosition(engine::Vec3(at));
        n->AddComponent<engine::BoxCollider2D>();
        n->AddComponent<TouchProbe>()->journal = &journal;
        return n;
    }
    // Only queues input for the manager to see in a frame: a Down and an Up with no Frame()
    // between them fall into the same frame.
    void Pointer(PointerAction action, Vec2 world) {
        const Vec2 s = Screen(world);
        Input::InjectPointer(action, s.x, s.y);
    }
    void Frame(double seconds = 0.1) { f.Frames(1, seconds); }

    // Declared before the fixture, so it is destroyed after it: the probes on the fixture's nodes
    // hold a pointer to this journal.
    Journal journal;
    ShellFixture f;
    Node* a = nullptr;
    Node* b = nullptr;
    Node* receiver = nullptr;
    SpriteLayerInputManager* manager = nullptr;
};

// Each case plays in a new TouchScene and the whole journal is compared, so a missing, extra or
// misplaced message fails it.
TEST(SpriteLayerInputManager, DispatchesTouchesAsTheScenesExpect) {
    struct Case {
        const char* name;
        std::function<void(TouchScene&)> play;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"a tap on A",
         [](TouchScene& s) {
             s.Pointer(PointerAction::Down, kA);
             s.Pointer(PointerAction::Up, kA);
             s.Frame();
         },
         {"A.OnDown", "A.OnMove", "A.OnClick", "A.OnUp"}},
        {"a press held over frames, released on A",
         [](TouchScene& s) {
             // The press frame gives OnDown and OnMove, the next frame one more OnMove, and the
             // release frame OnClick and OnUp with no OnMove. Press to release takes 0.2 s, short
             // enough for a click.
             s.Pointer(PointerAction::Down, kA);
             s.Frame();
             s.Frame();
             s.Pointer(PointerAction::Up, kA);
             s.Frame();
         },
         {"A.OnDown", "A.OnMove", "A.OnMove", "A.OnClick", "A.OnUp"}},
        {"down on A, released on B",
         [](TouchScene& s) {
             // A goes on hearing the touch that began on it. The node now under the pointer comes
             // first, so both the move and the release reach B before A. Neither gets OnClick, as
             // the press and the release hit different nodes.
             s.Pointer(PointerAction::Down, kA);
             s.Frame();
             s.Pointer(PointerAction::Move, kB);
             s.Frame();
             s.Pointer(PointerAction::Up, kB);
             s.Frame();
         },
         {"A.OnDown", "A.OnMove", "B.OnMove", "A.OnMove", "B.OnUp", "A.OnUp"}},
        {"held longer than half a second: no click",
         [](TouchScene& s) {
             // From the press frame to the release frame 0.6 s pass (two frames of 0.25 s and one
             // of 0.1 s), which is over the half second.
             s.Pointer(PointerAction::Down, kA);
             s.Frame();
             s.Frame(0.25);
             s.Frame(0.25);
             s.Pointer(PointerAction::Up, kA);
             s.Frame();
         },
         {"A.OnDown", "A.OnMove", "A.OnMove", "A.OnMove", "A.OnUp"}},
        {"a tap on nothing reaches nobody",
         [](TouchScene& s) {
             s.Pointer(PointerAction::Down, kNothing);
             s.Pointer(PointerAction::Up, kNothing);
             s.Frame();
         },
         {}},
        {"with a receiver, everything goes there alone",
         [](TouchScene& s) {
             // The first tap hits A, yet only R is told. The second hits no sprite: R gets no
             // OnDown, and the click arrives as OnClickNone.
             s.manager->messageReceiver = s.receiver->GetHandle();
             s.Pointer(PointerAction::Down, kA);
             s.Pointer(PointerAction::Up, kA);
             s.Frame();
             s.Pointer(PointerAction::Down, kNothing);
             s.Pointer(PointerAction::Up, kNothing);
             s.Frame();
         },
         {"R.OnDown", "R.OnMove", "R.OnClick", "R.OnUp", "R.OnMove", "R.OnClickNone", "R.OnUp"}},
        {"moved beyond clickMoveValid while staying on A: no click",
         [](TouchScene& s) {
             // The release is 0.4 units right of the press, beyond the limit of 0.3. Only the
             // click is lost; OnUp still comes.
             s.manager->clickMoveValid = 0.3f;
             s.Pointer(PointerAction::Down, kA);
             s.Frame();
             s.Pointer(PointerAction::Up, {kA.x + 0.4f, kA.y});
             s.Frame();
         },
         {"A.OnDown", "A.OnMove", "A.OnUp"}},
        {"beyond clickNoneMoveValid on nothing: no OnClickNone",
         [](TouchScene& s) {
             // The receiver is needed here: without one a touch on nothing notes no message at
             // all, and the missing OnClickNone would prove nothing.
             s.manager->messageReceiver = s.receiver->GetHandle();
             s.manager->clickNoneMoveValid = 0.3f;
             s.Pointer(PointerAction::Down, kNothing);
             s.Frame();
             s.Pointer(PointerAction::Up, {kNothing.x + 1, kNothing.y});
             s.Frame();
         },
         {"R.OnMove", "R.OnUp"}},
        {"a touch that began over the interface is ignored",
         [](TouchScene& s) {
             // The flag is up for both the press and the release, and is lowered at the end
             // because it outlives this scene.
             InputUtil::isOnUI() = true;
             s.Pointer(PointerAction::Down, kA);
             s.Frame();
             s.Pointer(PointerAction::Up, kA);
             s.Frame();
             InputUtil::isOnUI() = false;
         },
         {}},
        {"unless the manager does not check the interface",
         [](TouchScene& s) {
             InputUtil::isOnUI() = true;
             s.manager->isCheckOnUGUI = false;
             s.Pointer(PointerAction::Down, kA);
             s.Pointer(PointerAction::Up, kA);
             s.Frame();
             InputUtil::isOnUI() = false;
         },
         {"A.OnDown", "A.OnMove", "A.OnClick", "A.OnUp"}},
        {"a layer mask that leaves A out",
         [](TouchScene& s) {
             // ~(1 << 5) has every bit set but bit 5, so layer 5, where A now sits, is the only
             // one left out.
             s.a->SetLayer(5);
             s.manager->layerMask = ~(1 << 5);
             s.Pointer(PointerAction::Down, kA);
             s.Pointer(PointerAction::Up, kA);
             s.Frame();
         },
         {}},
        {"a node destroyed by its own OnDown hears nothing more",
         [](TouchScene& s) {
             // A press gives OnDown and OnMove in one frame, so the destruction has to count at
             // once, within that frame, and not just for the later release.
             s.a->GetComponent<TouchProbe>()->react = [](TouchProbe& self, const std::string& m) {
                 if (m == "OnDown") engine::Destroy(self.GetNode());
             };
             s.Pointer(PointerAction::Down, kA);
             s.Frame();
             s.Pointer(PointerAction::Up, kA);
             s.Frame();
         },
         {"A.OnDown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchScene s;
        c.play(s);
        EXPECT_EQ(s.journal, c.expected);
        // However the touch ended, even if it was ignored, the manager must keep nothing of it
        // that could leak into the next one.
        EXPECT_FALSE(s.manager->m_event.has_value());
        EXPECT_FALSE(s.manager->m_isTouchDown);
    }
}

TEST(SpriteLayerInputManager, TwoFingersDoNothing) {
    TouchScene s;
    // SDL gives finger positions as fractions of the window with y running down, hence the
    // division and the flip: kA, at pixel (284, 512), becomes about (0.37, 0.5).
    auto finger = [](Uint32 type, SDL_FingerID id, Vec2 world) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        const Vec2 p = Screen(world);
        e.tfinger.x = p.x / 768;
        e.tfinger.y = 1 - p.y / 1024;
        Input::HandleSdlEvent(e);
    };
    // Both fingers go down before the frame, and both are lifted before the next, so no frame sees
    // a single finger, which could pass for an ordinary touch.
    finger(SDL_FINGERDOWN, 1, kB);
    finger(SDL_FINGERDOWN, 2, kA);
    s.Frame();
    // Shows that both fingers really arrived; otherwise an empty journal could simply mean lost
    // events.
    ASSERT_EQ(Input::TouchCount(), 2);
    finger(SDL_FINGERUP, 2, kA);
    finger(SDL_FINGERUP, 1, kB);
    s.Frame();
    EXPECT_TRUE(s.journal.empty());
}

TEST(InputUtil, ThePointerIsOverTheInterfaceOnlyWhereAnElementTakesRaycasts) {
    TouchScene s;
    EXPECT_FALSE(InputUtil::CheckMouseOnUI());
    // The flag alone makes both tests answer yes, before any canvas exists and whatever the
    // position.
    InputUtil::isOnUI() = true;
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
    EXPECT_TRUE(InputUtil::IsPointerOverGamelet(nullptr, {0, 0}));
    InputUtil::isOnUI() = false;

    Node* canvasNode = s.f.scene->CreateRoot("Canvas");
    canvasNode->AddComponent<engine::RectTransform>();
    canvasNode->AddComponent<engine::Canvas>();
    canvasNode->AddComponent<engine::CanvasScaler>();
    Node* button = canvasNode->CreateChild("button");
    auto* rt = button->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {100, 100};
    rt->anchoredPosition = {-100, 0};  // canvas pixels: world (-1, 0), over sprite A
    button->AddComponent<engine::Image>();
    // A second canvas with no element on it: asked about this one, the test must not count the
    // button of the first.
    Node* other = s.f.scene->CreateRoot("Other");
    other->AddComponent<engine::RectTransform>();
    other->AddComponent<engine::Canvas>();
    s.Frame();

    const Vec2 overButton = Screen(kA), elsewhere = Screen(kB);
    EXPECT_TRUE(InputUtil::IsPointerOverGamelet(canvasNode, overButton));
    EXPECT_FALSE(InputUtil::IsPointerOverGamelet(canvasNode, elsewhere));
    EXPECT_FALSE(InputUtil::IsPointerOverGamelet(other, overButton));

    // CheckMouseOnUI() takes no position, so the pointer itself has to be moved over the button
    // first.
    s.Pointer(PointerAction::Move, kA);
    s.Frame();
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
    // So a tap on the button does not reach the sprite under it; one on B does.
    s.Pointer(PointerAction::Down, kA);
    s.Pointer(PointerAction::Up, kA);
    s.Frame();
    s.Pointer(PointerAction::Down, kB);
    s.Pointer(PointerAction::Up, kB);
    s.Frame();
    // A's probe writes to this same journal, so its absence here shows that the button kept the
    // tap from it.
    EXPECT_EQ(s.journal, (Journal{"B.OnDown", "B.OnMove", "B.OnClick", "B.OnUp"}));
}

// With nothing to ask, both forms, with and without a position, must still answer false.
TEST(InputUtil, NoInterfaceMeansNothingIsOverIt) {
    ShellFixture f;  // no canvas and no pointer yet: no event system
    InputUtil::isOnUI() = false;
    EXPECT_FALSE(InputUtil::IsPointerOverGamelet());
    EXPECT_FALSE(InputUtil::IsPointerOverGamelet(nullptr, {1, 1}));
}

}  // namespace
}  // namespace shell::test
