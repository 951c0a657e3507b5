// Playing, pausing, killing, completing, jumping and restarting tweens,
// alone and by target, and handles that outlive their tween.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {
namespace {

// Makes short linear tweens, steps them by hand at a quarter second a frame, and checks the node's
// position beside the journal, where Note callbacks write "text@frame". With a linear ease and a
// duration of 1, each frame covers a quarter of the way, so the expected values are exact floats
// and EXPECT_EQ can compare them. The ease is set here because the default curve is OutQuad.
// Control calls act inside the call, which is why many checks follow one without a frame between.
Tween LinearX(Node* n, float to = 1, float duration = 1) {
    return DOLocalMoveX(n, to, duration).SetEase(Ease::Linear);
}

TEST_F(TweenTest, PauseHoldsThePlaceAndPlayGoesOn) {
    Node* n = MakeNode();
    Tween t = LinearX(n);
    Frame();
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // Time spent paused is not made up later: x stays at 0.25 through three frames, and the first
    // frame after the toggle adds just one quarter.
    Frames(3);
    EXPECT_EQ(n->GetLocalPosition().x, 0.25f);
    t.TogglePause();
    Frame();
    EXPECT_EQ(n->GetLocalPosition().x, 0.5f);
}

TEST_F(TweenTest, KillWithoutCompleteStopsWhereItIsAndFiresOnlyOnKill) {
    Node* n = MakeNode();
    Tween t = LinearX(n).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frame();
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Frames(4);
    EXPECT_EQ(n->GetLocalPosition().x, 0.25f);
    // The stamp is frame 1, the frame in which Kill() was called, so OnKill ran inside the call
    // and not in a later step.
    EXPECT_EQ(journal, std::vector<std::string>{"kill@1"});
    EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndThenFiresOnCompleteAndOnKill) {
    Node* n = MakeNode();
    Tween t = LinearX(n, 4).OnUpdate(Note("update")).OnStepComplete(Note("step"))
                  .OnComplete(Note("complete")).OnKill(Note("kill"));
    Frame();
    // Frame 1 has already noted an update. Clearing it shows that Kill(true) jumps to the end
    // without calling OnUpdate or OnStepComplete.
    journal.clear();
    t.Kill(true);
    EXPECT_EQ(n->GetLocalPosition().x, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@1", "kill@1"}));
}

TEST_F(TweenTest, EndlessLoopsHaveNoEndToCompleteTo) {
    Node* n = MakeNode();
    Tween t = LinearX(n).SetLoops(-1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frame();
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(n->GetLocalPosition().x, 0.25f);
    // With no end to jump to, Kill(true) acts as a plain kill: OnKill runs and OnComplete does
    // not.
    t.Kill(true);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(journal, std::vector<std::string>{"kill@1"});
}

TEST_F(TweenTest, CompleteFinishesAndAutoKillDecidesWhatRemains) {
    Node* a = MakeNode("a");
    Tween killed = LinearX(a, 2).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    // No frame has run yet, so Complete() has to start and finish the tween by itself, and both
    // callbacks are stamped with frame 0.
    killed.Complete();
    EXPECT_EQ(a->GetLocalPosition().x, 2);
    EXPECT_FALSE(killed.IsActive());

    Node* b = MakeNode("b");
    Tween kept = LinearX(b, 2).SetAutoKill(false).OnComplete(Note("b complete"));
    Frames(4);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    kept.Play();  // a finished tween does not play on
    EXPECT_FALSE(kept.IsPlaying());
    kept.Restart();
    EXPECT_EQ(b->GetLocalPosition().x, 0);  // back at its start at once
    Frames(2);
    EXPECT_EQ(b->GetLocalPosition().x, 1);
    // The restart at frame 4 buys a whole new second, so the second completion falls on frame 8.
    // OnComplete fires once for each run, unlike OnStart.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a complete@0", "a kill@0", "b complete@4",
                                                 "b complete@8"}));
}

TEST_F(TweenTest, RestartKeepsTheCapturedStartAndHonoursTheDelay) {
    Node* n = MakeNode();
    n->SetLocalPosition({1, 0, 0});
    Tween t = LinearX(n, 3).SetDelay(0.5f).SetAutoKill(false).OnStart(Note("start"));
    Frames(4);  // the delay, then half-way
    EXPECT_EQ(n->GetLocalPosition().x, 2);
    // Restart goes back to the start captured on the first run, x = 1. Reading the node again here
    // would give 2.
    t.Restart();
    EXPECT_EQ(n->GetLocalPosition().x, 1);
    Frames(2);  // the delay again: it waits at its start
    EXPECT_EQ(n->GetLocalPosition().x, 1);
    Frame();
    EXPECT_EQ(n->GetLocalPosition().x, 1.5f);
    t.Restart(false);  // no delay this time
    Frame();
    // One frame without the delay covers a quarter of the way from 1 to 3: 1 + 0.25 * 2 = 1.5.
    EXPECT_EQ(n->GetLocalPosition().x, 1.5f);
    EXPECT_EQ(Count("start"), 1);  // OnStart fires once in a tween's life
}

TEST_F(TweenTest, GotoJumpsAndPausesUnlessToldToPlay) {
    Node* n = MakeNode();
    Tween t = LinearX(n, 4).SetDelay(1).OnComplete(Note("complete"));
    // Goto counts from the end of the delay, so 0.5 means half of the move, x = 2, though the
    // one-second delay has not begun to run.
    t.Goto(0.5f);  // after the delay
    EXPECT_EQ(n->GetLocalPosition().x, 2);
    EXPECT_FALSE(t.IsPlaying());
    Frame();
    EXPECT_EQ(n->GetLocalPosition().x, 2);
    // The jump puts x at 1 and the tween keeps playing, so the next frame brings it to 2.
    t.Goto(0.25f, true);
    Frame();
    EXPECT_EQ(n->GetLocalPosition().x, 2);
    t.Goto(5);  // past the end: completes
    EXPECT_EQ(n->GetLocalPosition().x, 4);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RewindAndPlayingBackwards) {
    Node* n = MakeNode();
    Tween t = LinearX(n, 4).SetAutoKill(false).OnComplete(Note("complete"));
    Frames(4);
    EXPECT_TRUE(t.IsComplete());
    t.PlayBackwards();
    EXPECT_TRUE(t.IsBackwards());
    EXPECT_TRUE(t.IsPlaying());
    Frame();
    EXPECT_EQ(n->GetLocalPosition().x, 3);
    // Three frames would bring x from 3 to 0. The two extra ones show that it stops there and does
    // not run past its start.
    Frames(5);
    EXPECT_EQ(n->GetLocalPosition().x, 0);  // pauses at its start
    EXPECT_FALSE(t.IsPlaying());
    t.PlayForward();
    Frames(2);
    EXPECT_EQ(n->GetLocalPosition().x, 2);
    t.Rewind();
    EXPECT_EQ(n->GetLocalPosition().x, 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(Count("complete"), 1);  // reaching the start is no completion
}

TEST_F(TweenTest, AStaleHandleIsASafeNoOpEvenWhenItsSlotIsReused) {
    Node* n = MakeNode();
    Tween old = LinearX(n);
    old.Kill();
    Frame();  // the slot is freed after the step
    Tween fresh = LinearX(n, 2);
    old.Kill();
    old.Complete();
    old.Pause();
    // Setters on a stale handle still return something to chain on, but must not reach the tween
    // that now holds the slot.
    old.SetLoops(3).SetDelay(1).OnComplete(Note("old"));
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Elapsed(), 0);
    EXPECT_EQ(old.Target(), nullptr);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(old == fresh);
    // Had the loops or the delay leaked into the fresh tween, x would not be 2 after four frames.
    Frames(4);
    EXPECT_EQ(n->GetLocalPosition().x, 2);
    EXPECT_EQ(Count("old"), 0);

    // A default-made handle names no tween and accepts the same calls.
    Tween none;
    none.Play();
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, ByTargetKillCompletePauseAndPlay) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Tween a1 = LinearX(a, 4).OnComplete(Note("a1"));
    Tween a2 = DOScale(a, 2.0f, 1).OnComplete(Note("a2"));
    Tween b1 = LinearX(b, 4);
    EXPECT_TRUE(Tween::IsTweening(a));

    // The calls by target return how many tweens they acted on, here the move and the scale of a.
    EXPECT_EQ(Tween::Pause(a), 2);
    // IsTweening asks for a playing tween, so a target whose tweens are all paused answers false.
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(b1.IsPlaying());
    EXPECT_EQ(Tween::Play(a), 2);
    Frame();

    EXPECT_EQ(DOKill(a, true), 2);  // completes both
    EXPECT_EQ(a->GetLocalPosition().x, 4);
    EXPECT_EQ(a->GetLocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(Count("a1") + Count("a2"), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());
    // The killed tweens no longer count, even though no frame has run since to free their slots.
    EXPECT_EQ(Tween::Kill(a), 0);

    EXPECT_EQ(Tween::Complete(b), 1);
    EXPECT_EQ(b->GetLocalPosition().x, 4);
}

TEST_F(TweenTest, KillAllKillsEveryTopLevelTween) {
    Node* n = MakeNode();
    LinearX(n).OnKill(Note("kill"));
    DOScale(n, 2.0f, 1).OnKill(Note("kill"));
    // Four tweens are made in this test, but the move appended here belongs to the sequence, so
    // KillAll counts three.
    Sequence::Create(nullptr).Append(DOLocalMoveY(n, 1, 1)).OnKill(Note("kill"));
    EXPECT_EQ(Tween::KillAll(), 3);
    EXPECT_EQ(Count("kill"), 3);
    // Killed tweens leave the live count after a step, hence the frame before the check.
    Frame();
    EXPECT_EQ(LiveTweens(), 0u);
}

}  // namespace
}  // namespace engine::test
