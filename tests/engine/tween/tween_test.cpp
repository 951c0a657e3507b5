// Values over time: node tweens, generic tweens, delay, relative and From,
// rotation modes, time scale and unscaled time.
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/node_tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {
namespace {

// The tolerance absorbs the float rounding of values that pass through a rotated, scaled parent or
// through rotations.
void ExpectVec3(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTest, LinearMoveIsExactAtEveryFrameAndCompletesOnTime) {
    Node* n = MakeNode();
    Tween t = DOLocalMove(n, {4, 8, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("complete"));
    // Quarters of 4 and 8 are exact in floats, so no tolerance is needed.
    const Vec3 expected[] = {{1, 2, 0}, {2, 4, 0}, {3, 6, 0}, {4, 8, 0}};
    for (const Vec3& e : expected) {
        Frame();
        EXPECT_EQ(n->GetLocalPosition(), e);
    }
    EXPECT_EQ(FramesOf("complete"), std::vector<int>{4});
    EXPECT_FALSE(t.IsActive());  // auto-killed
    // The handle goes inactive on the frame of completion; the count of live tweens is read one
    // frame later.
    Frame();
    EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Node* n = MakeNode();
    DOLocalMoveX(n, 1, 1);
    Frames(2);
    // OutQuad at half the time is 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(n->GetLocalPosition().x, 0.75f);
}

TEST_F(TweenTest, NodeTweensReachTheirEndsAndLeaveOtherAxesAlone) {
    struct Case {
        const char* name;
        std::function<Tween(Node*)> make;
        std::function<Vec3(const Node*)> read;
        Vec3 expected;
    };
    // Each row reads back in the space its tween works in; a world move checked through the local
    // reader would give other numbers.
    auto world = [](const Node* n) { return n->GetPosition(); };
    auto local = [](const Node* n) { return n->GetLocalPosition(); };
    auto scale = [](const Node* n) { return n->GetLocalScale(); };
    auto angles = [](const Node* n) { return n->GetLocalEulerAngles(); };
    auto worldAngles = [](const Node* n) { return n->GetEulerAngles(); };
    // The child sits at local (1, 3, 0) under a parent at (10, 0, 0) scaled
    // by 2 and turned 30 degrees about z: world position and local differ.
    const Case cases[] = {
        {"DOMove", [](Node* n) { return DOMove(n, {12, 4, 0}, 1); }, world, {12, 4, 0}},
        {"DOMoveX", [](Node* n) { return DOMoveX(n, 14, 1); }, world, {14, 0, 0}},
        {"DOMoveY", [](Node* n) { return DOMoveY(n, -2, 1); }, world, {0, -2, 0}},
        {"DOLocalMove", [](Node* n) { return DOLocalMove(n, {5, 6, 7}, 1); }, local, {5, 6, 7}},
        {"DOLocalMoveX", [](Node* n) { return DOLocalMoveX(n, 5, 1); }, local, {5, 3, 0}},
        {"DOLocalMoveY", [](Node* n) { return DOLocalMoveY(n, 5, 1); }, local, {1, 5, 0}},
        {"DOLocalMoveZ", [](Node* n) { return DOLocalMoveZ(n, 5, 1); }, local, {1, 3, 5}},
        {"DOScale uniform", [](Node* n) { return DOScale(n, 2.0f, 1); }, scale, {2, 2, 2}},
        {"DOScale", [](Node* n) { return DOScale(n, Vec3{2, 3, 4}, 1); }, scale, {2, 3, 4}},
        {"DOScaleX", [](Node* n) { return DOScaleX(n, 3, 1); }, scale, {3, 1, 1}},
        {"DOScaleY", [](Node* n) { return DOScaleY(n, 3, 1); }, scale, {1, 3, 1}},
        {"DOLocalRotateZ", [](Node* n) { return DOLocalRotateZ(n, 50, 1); }, angles, {0, 0, 50}},
        {"DOLocalRotate about y", [](Node* n) { return DOLocalRotate(n, {0, 180, 0}, 1); },
         angles, {0, 180, 0}},
        {"DOLocalRotate z", [](Node* n) { return DOLocalRotate(n, {0, 0, 50}, 1); }, angles,
         {0, 0, 50}},
        {"DORotate (world)", [](Node* n) { return DORotate(n, {0, 0, 90}, 1); }, worldAngles,
         {0, 0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each row, so that the end values of one row do not become the start of
        // the next.
        Node* parent = MakeNode("parent");
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalScale({2, 2, 2});
        parent->SetLocalEulerAngles({0, 0, 30});
        Node* child = parent->CreateChild("child");
        child->SetLocalPosition({1, 3, 0});
        const Vec3 before = c.read(child);
        Tween t = c.make(child);
        // The one-axis world moves keep the other world axis.
        Vec3 expected = c.expected;
        // The 0 in these two rows is replaced by the value read before the tween. Through the
        // parent the child starts at about (8.73, 6.20) in the world: x is 10 + 2 * (cos 30 - 3 *
        // sin 30), y is 2 * (sin 30 + 3 * cos 30). Moving along one world axis changes both local
        // ones, so this catches a tween that writes a local axis instead.
        if (std::string(c.name) == "DOMoveX") expected.y = before.y;
        if (std::string(c.name) == "DOMoveY") expected.x = before.x;
        Frames(4);
        ExpectVec3(c.read(child), expected);
        EXPECT_FALSE(t.IsActive());
        Destroy(parent);
    }
}

TEST_F(TweenTest, FastRotationTakesTheShortWayAndBeyond360MovesAsWritten) {
    Node* a = MakeNode("a");
    a->SetLocalEulerAngles({0, 0, 350});
    DOLocalRotateZ(a, 10, 1).SetEase(Ease::Linear);  // +20 through 360, not -340
    Node* b = MakeNode("b");
    DOLocalRotateZ(b, 720, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Node* c = MakeNode("c");
    DOLocalRotateZ(c, 720, 1).SetEase(Ease::Linear);  // Fast: 720 is where it already is
    Frames(2);
    // Halfway from 350 to 370 is 360, and the angle reads back unwrapped, not as 0. For b, 360 is
    // half of the two full turns it was asked for.
    EXPECT_FLOAT_EQ(a->GetLocalEulerAngles().z, 360);
    EXPECT_FLOAT_EQ(b->GetLocalEulerAngles().z, 360);
    EXPECT_FLOAT_EQ(c->GetLocalEulerAngles().z, 0);
    Frames(2);
    // The remainder accepts the end both as 10 and as 370, which are the same rotation.
    EXPECT_FLOAT_EQ(std::fmod(a->GetLocalEulerAngles().z, 360.0f), 10);
    EXPECT_FLOAT_EQ(b->GetLocalEulerAngles().z, 720);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    Node* n = MakeNode();
    DOLocalMoveX(n, 2, 1)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnComplete(Note("complete"));
    Frame();
    EXPECT_EQ(n->GetLocalPosition().x, 0);
    n->SetLocalPosition({1, 0, 0});  // moved by something else during the delay
    Frame();                         // t = 0.5: the delay is over, the start is captured
    EXPECT_EQ(n->GetLocalPosition().x, 1);
    Frame();
    // A quarter of the way from the captured 1 to 2. Had the start been taken when the tween was
    // made, 0 to 2 would give 0.5 here.
    EXPECT_FLOAT_EQ(n->GetLocalPosition().x, 1.25f);
    Frames(2);
    EXPECT_FLOAT_EQ(n->GetLocalPosition().x, 1.75f);
    Frame();
    EXPECT_EQ(n->GetLocalPosition().x, 2);
    EXPECT_EQ(FramesOf("start"), std::vector<int>{2});
    // The waiting frame has no update. The frame on which the delay runs out has one, though x has
    // not moved yet, and the end comes at 0.5 + 1 = 1.5 s, frame 6.
    EXPECT_EQ(FramesOf("update"), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(FramesOf("complete"), std::vector<int>{6});
}

TEST_F(TweenTest, RelativeAndFromPickTheirStartAndEnd) {
    Node* rel = MakeNode("relative");
    rel->SetLocalPosition({3, 1, 0});
    // Relative adds the given value to the start: (3, 1, 0) + (2, 2, 0) ends at (5, 3, 0).
    DOLocalMove(rel, {2, 2, 0}, 1).SetRelative();

    Node* from = MakeNode("from");
    from->SetLocalPosition({3, 0, 0});
    // From() swaps the two ends, so the tween runs from 10 back to the 3 the node had.
    DOLocalMoveX(from, 10, 1).From();
    EXPECT_EQ(from->GetLocalPosition().x, 10);  // jumps to the end value at once

    Node* fromValue = MakeNode("from value");
    // A value given to From replaces the start only; the end remains the (1, 1, 0) passed to
    // DOLocalMove.
    DOLocalMove(fromValue, {1, 1, 0}, 1).From(Vec3{5, 5, 0});
    EXPECT_EQ(fromValue->GetLocalPosition(), (Vec3{5, 5, 0}));

    Node* fromRelative = MakeNode("from relative");
    fromRelative->SetLocalPosition({1, 0, 0});
    DOLocalMoveX(fromRelative, 4, 1).From(true);  // from 1 + 4 back to 1
    EXPECT_EQ(fromRelative->GetLocalPosition().x, 5);

    Frames(4);
    EXPECT_EQ(rel->GetLocalPosition(), (Vec3{5, 3, 0}));
    EXPECT_EQ(from->GetLocalPosition().x, 3);
    EXPECT_EQ(fromValue->GetLocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(fromRelative->GetLocalPosition().x, 1);
}

// Runs one generic tween over four frames for a value type V. V needs an exact ==, so choose a
// start and end whose quarter steps floats can hold.
template <typename V>
void CheckGenericTo(TweenTest* fixture, Node* owner, V start, V end, V half,
                    const std::function<void()>& frame) {
    V value = start;
    int writes = 0;
    // Getter and setter refer to locals of this function, so the tween must be over before it
    // returns. Four frames of 0.25 s use up its 1 s, and the IsActive() check at the end confirms
    // it.
    Tween t = Tween::To(owner, [&value] { return value; },
                        [&](V v) {
                            value = v;
                            ++writes;
                        },
                        end, 1)
                  .SetEase(Ease::Linear);
    frame();
    frame();
    EXPECT_EQ(value, half);
    frame();
    frame();
    EXPECT_EQ(value, end);
    // One write for each frame: capturing the start goes through the getter and writes nothing.
    EXPECT_EQ(writes, 4);
    EXPECT_FALSE(t.IsActive());
    (void)fixture;
}

TEST_F(TweenTest, GenericToMovesFloatVec2Vec3AndColour) {
    Node* owner = MakeNode();
    auto frame = [this] { Frame(); };
    CheckGenericTo<float>(this, owner, 2, 4, 3, frame);
    CheckGenericTo<Vec2>(this, owner, {0, 0}, {2, -4}, {1, -2}, frame);
    CheckGenericTo<Vec3>(this, owner, {0, 0, 0}, {2, 4, 6}, {1, 2, 3}, frame);
    CheckGenericTo<Color>(this, owner, Color::White(), Color::Clear(), {0.5f, 0.5f, 0.5f, 0.5f},
                          frame);
}

TEST_F(TweenTest, ToPropertyAnimatesAComponentThroughPlainFunctions) {
    Node* n = MakeNode();
    auto* probe = n->AddComponent<Probe>();
    // The two functions capture nothing and are handed the component on each call. That component
    // is also the tween's target, as the next check shows.
    Tween t = Tween::ToProperty(
                  probe, [](Probe& p) { return p.color; },
                  [](Probe& p, Color c) { p.color = c; }, Color{0, 0, 1, 0}, 1)
                  .SetEase(Ease::Linear);
    EXPECT_EQ(t.Target(), probe);
    Frames(2);
    // Red, green and alpha are halfway from 1 to 0, while blue has 1 at both ends and must not
    // drift.
    EXPECT_EQ(probe->color, (Color{0.5f, 0.5f, 1, 0.5f}));
    Frames(2);
    EXPECT_EQ(probe->color, (Color{0, 0, 1, 0}));
}

TEST_F(TweenTest, TimeScaleAndUnscaledTime) {
    Node* fast = MakeNode("fast");
    // At double speed the 1 s tween needs only 0.5 s, two frames.
    DOLocalMoveX(fast, 1, 1).SetEase(Ease::Linear).SetTimeScale(2);
    Frames(2);
    EXPECT_EQ(fast->GetLocalPosition().x, 1);

    // With global time stopped, scaled tweens receive no time at all. SetUpdate(true) puts a tween
    // on unscaled time, so it moves on regardless.
    Time::SetTimeScale(0);
    Node* scaled = MakeNode("scaled");
    Node* unscaled = MakeNode("unscaled");
    DOLocalMoveX(scaled, 1, 1).SetEase(Ease::Linear);
    DOLocalMoveX(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Frames(2);
    EXPECT_EQ(scaled->GetLocalPosition().x, 0);
    EXPECT_EQ(unscaled->GetLocalPosition().x, 0.5f);
    // Time scale is global state, so it is put back to 1. The scaled tween goes on from 0 and
    // reaches 0.5 in two frames, without catching up on the time it stood still.
    Time::SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(scaled->GetLocalPosition().x, 0.5f);
}

TEST_F(TweenTest, CustomEaseAndEaseParameters) {
    Node* cubic = MakeNode("cubic");
    DOLocalMoveX(cubic, 1, 1).SetEase([](float t) { return t * t * t; });
    Node* back = MakeNode("back");
    DOLocalMoveX(back, 1, 1).SetEase(Ease::InBack, 0.0f);  // no overshoot: a cubic too
    Frames(2);
    EXPECT_FLOAT_EQ(cubic->GetLocalPosition().x, 0.125f);
    // InBack is t * t * ((s + 1) * t - s); with s = 0 that is t cubed, 0.125 at half time.
    EXPECT_FLOAT_EQ(back->GetLocalPosition().x, 0.125f);
}

TEST_F(TweenTest, StateReadsElapsedDurationAndLoops) {
    Node* n = MakeNode();
    Tween t = DOLocalMoveX(n, 1, 1).SetLoops(3).SetDelay(0.5f);
    // The total covers all loops but not the delay: 3 * 1 = 3. Passing false asks for a single
    // loop.
    EXPECT_EQ(t.Duration(), 3);
    EXPECT_EQ(t.Duration(false), 1);
    EXPECT_EQ(t.Loops(), 3);
    EXPECT_EQ(t.Target(), n);
    Frames(8);  // 2 s: 0.5 of delay, then 1.5
    // Elapsed() leaves out the delay as well, and with false it gives the time within the current
    // loop: 1.5 is one finished loop and 0.5 of the second.
    EXPECT_FLOAT_EQ(t.Elapsed(), 1.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_TRUE(t.IsPlaying());
    // An endless tween has no total length, and -1 stands for that.
    EXPECT_EQ(DOLocalMoveX(n, 1, 1).SetLoops(-1).Duration(), -1);
}

TEST_F(TweenTest, ANodeTweenWithoutANodeIsInactive) {
    LogCapture log;
    // The factory still returns a handle, so a chain of calls on it works without a check for null
    // first.
    Tween t = DOMove(nullptr, {1, 1, 0}, 1);
    EXPECT_FALSE(t.IsActive());
    t.SetEase(Ease::Linear).SetLoops(2).Kill();  // safe no-ops
    EXPECT_TRUE(log.Contains("DOMove: no node"));
}

}  // namespace
}  // namespace engine::test
