// Sequences: where appended, joined, inserted and prepended items land,
// callbacks at their frames, loops of both kinds, nesting, ownership and
// the death of owners and nested targets.
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {
namespace {

using Frames_ = std::vector<int>;

// Times in these tests are multiples of 0.25 s, the step of a plain Frame(), so something due at
// time T lands on frame T / 0.25: 0.75 s is frame 3. That frame number follows the @ in the
// journal.
class SequenceTest : public TweenTest {
protected:
    // A linear move of x from 0 to 1, noting "<tag>.start" and "<tag>.complete".
    Tween Move(Node* n, float duration, const std::string& tag) {
        // With linear ease and quarter-second steps x takes values such as 0.25 and 0.5, which
        // floats hold exactly, so the tests can compare with EXPECT_EQ.
        return DOLocalMoveX(n, 1, duration)
            .SetEase(Ease::Linear)
            .OnStart(Note(tag + ".start"))
            .OnComplete(Note(tag + ".complete"));
    }
    float X(const Node* n) const { return n->GetLocalPosition().x; }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksLandOnTheirFrames) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Node* c = MakeNode("c");
    Sequence s = Sequence::Create(nullptr);
    // Append extends the end, Join reuses the start of the item appended last, and Insert takes an
    // absolute time. C and "mid" lie inside the span already there, so the duration stays 1.5.
    s.Append(Move(a, 1, "A"))              // [0, 1]
        .Join(Move(b, 0.5f, "B"))          // [0, 0.5]
        .AppendInterval(0.5f)              // [1, 1.5]
        .AppendCallback(Note("end"))       // 1.5
        .Insert(0.25f, Move(c, 0.25f, "C"))  // [0.25, 0.5]
        .InsertCallback(0.75f, Note("mid"));
    s.OnComplete(Note("seq"));
    EXPECT_EQ(s.Duration(), 1.5f);
    Frames(2);
    EXPECT_EQ(X(a), 0.5f);
    EXPECT_EQ(X(b), 1);
    EXPECT_EQ(X(c), 1);
    // One frame more than needed: the end is on frame 6, and frame 7 must add nothing to the
    // journal.
    Frames(5);
    // The first step covers 0 to 0.25 with both ends included, so C, due at 0.25, starts on frame
    // 1 as well. Within a frame, nested items and callbacks come before the sequence's own
    // completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start@1", "B.start@1", "C.start@1",
                                                 "B.complete@2", "C.complete@2", "mid@3",
                                                 "A.complete@4", "end@6", "seq@6"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependAndPrependIntervalMoveEverythingLater) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Sequence s = Sequence::Create(nullptr);
    // Each prepend shifts what is already there: the interval moves A to [0.5, 1], then B's 0.25 s
    // moves it on to [0.75, 1.25].
    s.Append(Move(a, 0.5f, "A")).PrependInterval(0.5f).Prepend(Move(b, 0.25f, "B"));
    s.OnComplete(Note("seq"));
    EXPECT_EQ(s.Duration(), 1.25f);  // B [0, 0.25], gap, A [0.75, 1.25]
    Frames(6);
    EXPECT_EQ(FramesOf("B.start"), Frames_{1});
    EXPECT_EQ(FramesOf("B.complete"), Frames_{1});
    EXPECT_EQ(FramesOf("A.start"), Frames_{3});
    EXPECT_EQ(FramesOf("A.complete"), Frames_{5});
    EXPECT_EQ(FramesOf("seq"), Frames_{5});
}

TEST_F(SequenceTest, JoinAfterAnIntervalStartsWithTheInterval) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Sequence s = Sequence::Create(nullptr);
    // The interval counts as the last appended item, so B is placed at [0.5, 0.75] and not beside
    // A at 0.
    s.Append(Move(a, 0.5f, "A")).AppendInterval(0.5f).Join(Move(b, 0.25f, "B"));
    Frames(4);
    EXPECT_EQ(FramesOf("B.start"), Frames_{2});
    EXPECT_EQ(FramesOf("B.complete"), Frames_{3});
}

TEST_F(SequenceTest, CallbacksAtTheStartFireOnTheFirstStep) {
    Sequence s = Sequence::Create(nullptr);
    // Callbacks take no time, so the prepended one leaves the interval at [0, 1] and "last" at 1
    // s.
    s.AppendInterval(1).PrependCallback(Note("first")).AppendCallback(Note("last"));
    Frames(5);
    EXPECT_EQ(FramesOf("first"), Frames_{1});
    EXPECT_EQ(FramesOf("last"), Frames_{4});
}

TEST_F(SequenceTest, NestedDelayAndLoopsCountInTheSpan) {
    Node* a = MakeNode("a");
    Sequence s = Sequence::Create(nullptr);
    // The nested span is the delay plus both loops, 0.25 + 2 * 0.25 = 0.75. The loops end at 0.5
    // and 0.75, so the second step shares frame 3 with "after".
    s.Append(DOLocalMoveX(a, 1, 0.25f).SetLoops(2).SetDelay(0.25f).OnStepComplete(Note("step")))
        .AppendCallback(Note("after"));
    EXPECT_EQ(s.Duration(), 0.75f);
    Frames(4);
    EXPECT_EQ(FramesOf("step"), (Frames_{2, 3}));
    EXPECT_EQ(FramesOf("after"), Frames_{3});
}

TEST_F(SequenceTest, RestartLoopsRewindNestedTweensAndRunEveryItemEachLoop) {
    Node* a = MakeNode("a");
    Sequence s = Sequence::Create(nullptr);
    s.Append(Move(a, 1, "A")).PrependCallback(Note("zero")).AppendCallback(Note("one"));
    s.SetLoops(2, LoopType::Restart).OnStepComplete(Note("seq.step")).OnComplete(Note("seq.done"));
    Frames(4);
    EXPECT_EQ(X(a), 0);  // the second loop began: A is back at its start
    Frame();
    EXPECT_EQ(X(a), 0.25f);
    Frames(3);
    EXPECT_EQ(X(a), 1);
    // The end of loop one and the start of loop two are the same moment, so "zero" fires for the
    // second time on frame 4, together with "one", and not on frame 5.
    EXPECT_EQ(FramesOf("zero"), (Frames_{1, 4}));
    EXPECT_EQ(FramesOf("one"), (Frames_{4, 8}));
    EXPECT_EQ(FramesOf("A.complete"), (Frames_{4, 8}));
    EXPECT_EQ(FramesOf("seq.step"), (Frames_{4, 8}));
    EXPECT_EQ(FramesOf("seq.done"), Frames_{8});
    // OnStart is noted once over all loops, while a nested OnComplete repeats with each restart
    // loop.
    EXPECT_EQ(FramesOf("A.start"), Frames_{1});
}

TEST_F(SequenceTest, YoyoLoopsPlayBackAndFireEachCallbackOnceAtATurn) {
    Node* a = MakeNode("a");
    Sequence s = Sequence::Create(nullptr);
    s.Append(Move(a, 1, "A"))
        .InsertCallback(0.25f, Note("quarter"))
        .PrependCallback(Note("zero"))
        .AppendCallback(Note("one"));
    // The second loop runs from 1 back to 0, so it passes 0.25 after 0.75 s of its own time: 1.75
    // s in all, frame 7. "one" sits on the turn, which belongs to both loops, yet must fire once
    // only.
    s.SetLoops(2, LoopType::Yoyo).OnStepComplete(Note("seq.step"));
    Frames(5);
    EXPECT_EQ(X(a), 0.75f);  // on the way back
    Frame();
    EXPECT_EQ(X(a), 0.5f);
    Frames(2);
    EXPECT_EQ(X(a), 0);
    EXPECT_EQ(FramesOf("zero"), (Frames_{1, 8}));
    EXPECT_EQ(FramesOf("quarter"), (Frames_{1, 7}));
    EXPECT_EQ(FramesOf("one"), Frames_{4});
    // Reaching its start while playing backwards does not count as a completion of A.
    EXPECT_EQ(FramesOf("A.complete"), Frames_{4});
    EXPECT_EQ(FramesOf("seq.step"), (Frames_{4, 8}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EndlessLoopsOfBothKinds) {
    Node* a = MakeNode("a");
    Sequence yoyo = Sequence::Create(nullptr);
    yoyo.Append(DOLocalMoveX(a, 1, 1).SetEase(Ease::Linear)).SetLoops(-1, LoopType::Yoyo);
    yoyo.OnStepComplete(Note("yoyo.step"));
    Sequence restart = Sequence::Create(nullptr);
    restart.AppendInterval(1).AppendCallback(Note("tick")).SetLoops(-1);
    // 40 frames are 10 s, or ten loops. After an even number of yoyo loops x is back at 0, and two
    // more frames bring it to 0.5 on the way out without finishing another loop.
    Frames(40);
    EXPECT_EQ(X(a), 0);
    Frames(2);
    EXPECT_EQ(X(a), 0.5f);
    EXPECT_EQ(Count("yoyo.step"), 10);
    EXPECT_EQ(Count("tick"), 10);
    EXPECT_TRUE(yoyo.IsActive());
    EXPECT_TRUE(restart.IsActive());
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    Node* a = MakeNode("a");
    LogCapture log;
    Tween inner = Move(a, 1, "A");
    Sequence s = Sequence::Create(nullptr);
    s.Append(inner);
    EXPECT_TRUE(inner.IsActive());
    EXPECT_FALSE(inner.IsPlaying());  // the sequence plays it
    // A nested tween is controlled through its sequence alone: this call is logged and ignored,
    // and inner ends only when s is killed below.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(log.Contains("ignored on a tween inside a sequence"));
    Sequence other = Sequence::Create(nullptr);
    other.Append(inner);  // one owner only
    EXPECT_TRUE(log.Contains("already belongs to a sequence"));
    Frame();
    // One step of movement for one frame: the refused Append has not made "other" drive inner too.
    EXPECT_EQ(X(a), 0.25f);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    other.Kill();
    Frame();
    EXPECT_EQ(X(a), 0.25f);
    EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Sequence s = Sequence::Create(nullptr);
    s.Append(Move(a, 0.5f, "A")).Append(Move(b, 0.5f, "B"));
    s.OnComplete(Note("seq"));
    Frame();
    // A dies halfway through its 0.5 s. Its span is not closed up: B still starts at 0.5 s, on
    // frame 2, and "A.complete" is never noted.
    Destroy(a);
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start@1", "B.start@2", "B.complete@4",
                                                 "seq@4"}));
    EXPECT_EQ(X(b), 1);
}

TEST_F(SequenceTest, ASequenceWhoseOwnerDiesIsRemovedSilently) {
    Node* owner = MakeNode("owner");
    Node* a = MakeNode("a");
    Sequence s = Sequence::Create(owner);
    s.Append(Move(a, 1, "A")).AppendCallback(Note("end"));
    s.OnComplete(Note("seq")).OnKill(Note("kill"));
    Frame();
    Destroy(owner);
    // The handle is inactive as soon as Destroy returns, with no frame in between.
    EXPECT_FALSE(s.IsActive());
    // From here the journal covers only the six frames after the owner's death. Node a outlives
    // the owner and keeps the 0.25 it had reached.
    journal.clear();
    Frames(6);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(X(a), 0.25f);
    EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(SequenceTest, DestroyingTheOwnerInsideACallbackStopsTheRestOfTheSequence) {
    Node* owner = MakeNode("owner");
    Sequence s = Sequence::Create(owner);
    // The first three callbacks are all due at time 0 and run in the order they were added, within
    // one step. The second ends the sequence, so its state has to be looked at again after each
    // callback, or the third and OnUpdate would still run.
    s.AppendCallback(Note("first"))
        .AppendCallback([owner] { Destroy(owner); })
        .AppendCallback(Note("same time, later"))
        .AppendInterval(1)
        .AppendCallback(Note("end"));
    s.OnUpdate(Note("seq.update"));
    Frames(6);
    EXPECT_EQ(journal, std::vector<std::string>{"first@1"});
}

TEST_F(SequenceTest, KillingTheSequenceInsideItsOwnCallback) {
    Node* a = MakeNode("a");
    Sequence s = Sequence::Create(nullptr);
    // A is moved to 0.25 before the callbacks due at that time run, so x keeps that value after
    // the kill. The second callback at 0.25 is dropped, but OnKill is still noted.
    s.Append(Move(a, 1, "A"))
        .InsertCallback(0.25f, [&s] { s.Kill(); })
        .InsertCallback(0.25f, Note("after kill"));
    s.OnKill(Note("kill"));
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start@1", "kill@1"}));
    EXPECT_EQ(X(a), 0.25f);
}

TEST_F(SequenceTest, SequencesNestInsideSequences) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Sequence inner = Sequence::Create(nullptr);
    inner.Append(Move(a, 0.5f, "A")).AppendCallback(Note("inner.end"));
    Sequence outer = Sequence::Create(nullptr);
    // Inner is placed at 0.5, which shifts its own times by that much: A plays in [0.5, 1] and
    // "inner.end" falls on 1. On frame 4 the ends are noted from the innermost outwards.
    outer.Append(Move(b, 0.5f, "B")).Append(inner).AppendCallback(Note("outer.end"));
    outer.OnComplete(Note("outer"));
    EXPECT_EQ(outer.Duration(), 1);
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"B.start@1", "B.complete@2", "A.start@2",
                                                 "A.complete@4", "inner.end@4", "outer.end@4",
                                                 "outer@4"}));
}

TEST_F(SequenceTest, ItemsCanOnlyBeAddedBeforeTheSequenceStarts) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Sequence s = Sequence::Create(nullptr);
    s.Append(Move(a, 1, "A"));
    // The first frame starts the sequence and so closes it to new items. The refused tween stays
    // independent and finishes, whereas the refused callback is simply lost.
    Frame();
    LogCapture log;
    Tween late = Move(b, 0.5f, "B");
    s.Append(late).AppendCallback(Note("late callback"));
    EXPECT_TRUE(log.Contains("before it starts"));
    EXPECT_EQ(s.Duration(), 1);
    Frames(4);
    EXPECT_EQ(X(b), 1);  // it played on its own
    EXPECT_EQ(Count("late callback"), 0);
}

TEST_F(SequenceTest, CompleteMovesEverythingToItsEndQuietly) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Sequence s = Sequence::Create(nullptr);
    s.Append(Move(a, 1, "A"))
        .Append(DOLocalMoveY(b, 2, 1).OnStart(Note("B.start")))
        .InsertCallback(1.5f, Note("callback"));
    s.OnComplete(Note("seq"));
    // After one frame A is at a quarter and B has not started, so Complete() has to bring both a
    // running and a waiting item to their ends.
    Frame();
    journal.clear();
    s.Complete();
    EXPECT_EQ(X(a), 1);
    EXPECT_EQ(b->GetLocalPosition().y, 2);
    // Neither the nested start and complete notes nor the callback at 1.5 are heard, only the
    // sequence's own completion. It carries @1 because no further frame has run.
    EXPECT_EQ(journal, std::vector<std::string>{"seq@1"});
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EaseAndDelayOfTheSequenceItself) {
    Node* a = MakeNode("a");
    Sequence eased = Sequence::Create(nullptr);
    eased.Append(DOLocalMoveX(a, 1, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Node* b = MakeNode("b");
    Sequence delayed = Sequence::Create(nullptr);
    delayed.Append(Move(b, 0.5f, "B")).SetDelay(0.5f);
    Frames(2);
    // InQuad turns half the time into 0.5 * 0.5 = 0.25, and the linear nested tween is then placed
    // at that time.
    EXPECT_EQ(X(a), 0.25f);  // the sequence's own time is eased
    Frames(2);
    EXPECT_EQ(X(a), 1);
    EXPECT_EQ(FramesOf("B.start"), Frames_{2});
    EXPECT_EQ(FramesOf("B.complete"), Frames_{4});
}

TEST_F(SequenceTest, ARestartedSequenceReplaysFromItsStart) {
    Node* a = MakeNode("a");
    Sequence s = Sequence::Create(nullptr);
    s.Append(Move(a, 1, "A")).AppendCallback(Note("end"));
    // Without this the finished sequence would be killed, and neither IsComplete() nor Restart()
    // would have anything to act on.
    s.SetAutoKill(false);
    Frames(4);
    EXPECT_TRUE(s.IsComplete());
    s.Restart();
    // Restart() rewinds the nested tween at once, before the next frame. The second run then fires
    // its callback and completion again, four frames later.
    EXPECT_EQ(X(a), 0);
    Frames(4);
    EXPECT_EQ(X(a), 1);
    EXPECT_EQ(FramesOf("end"), (Frames_{4, 8}));
    EXPECT_EQ(FramesOf("A.complete"), (Frames_{4, 8}));
}

}  // namespace
}  // namespace engine::test
