// Loops of each type: the values along the way, how many times
// OnStepComplete and OnComplete fire, endless loops, and loops crossed
// within one long frame.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {
namespace {

struct Sample {
    int frame;  // quarter seconds
    float x;
};

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    int frames;  // how long to run
    std::vector<Sample> samples;
    int stepCompletes;
    int completes;
};

TEST_F(TweenTest, LoopTypesGiveTheirValuesAndCallbackCounts) {
    // A linear move of x from 0 to 1 in 1 s, four frames a loop.
    const LoopCase cases[] = {
        {"restart twice", LoopType::Restart, 2, 10, {{3, 0.75f}, {4, 0}, {5, 0.25f}, {8, 1}}, 2,
         1},
        {"yoyo twice ends at the start", LoopType::Yoyo, 2, 10,
         {{2, 0.5f}, {4, 1}, {6, 0.5f}, {7, 0.25f}, {8, 0}}, 2, 1},
        {"yoyo three times ends at the end", LoopType::Yoyo, 3, 14, {{6, 0.5f}, {10, 0.5f}, {12, 1}},
         3, 1},
        {"incremental", LoopType::Incremental, 3, 14, {{4, 1}, {6, 1.5f}, {10, 2.5f}, {12, 3}}, 3,
         1},
        {"endless yoyo", LoopType::Yoyo, -1, 40, {{38, 0.5f}, {40, 0}}, 10, 0},
        {"endless restart", LoopType::Restart, -1, 41, {{41, 0.25f}}, 10, 0},
        {"once", LoopType::Restart, 0, 6, {{4, 1}}, 1, 1},  // 0 loops count as one
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Node* n = MakeNode(c.name);
        Tween t = DOLocalMoveX(n, 1, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete(Note("step"))
                      .OnComplete(Note("complete"));
        size_t next = 0;
        for (int f = 1; f <= c.frames; ++f) {
            Frame();
            if (next < c.samples.size() && c.samples[next].frame == f) {
                EXPECT_FLOAT_EQ(n->GetLocalPosition().x, c.samples[next].x) << "frame " << f;
                ++next;
            }
        }
        EXPECT_EQ(next, c.samples.size());
        EXPECT_EQ(Count("step"), c.stepCompletes);
        EXPECT_EQ(Count("complete"), c.completes);
        EXPECT_EQ(t.IsActive(), c.loops < 0);
        t.Kill();
    }
}

TEST_F(TweenTest, StepCompletesFireAtTheEndOfEachLoop) {
    Node* n = MakeNode();
    DOLocalMoveX(n, 1, 0.5f)
        .SetLoops(3, LoopType::Yoyo)
        .SetDelay(0.25f)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    Frames(8);
    EXPECT_EQ(FramesOf("step"), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(FramesOf("complete"), std::vector<int>{7});
    // The callbacks of the last step run in order: step, then complete.
    EXPECT_EQ(journal.back(), "complete@7");
}

TEST_F(TweenTest, ALongFrameCrossesSeveralLoopsAndFiresEachStepComplete) {
    Node* n = MakeNode();
    DOLocalMoveX(n, 1, 0.0625f)
        .SetLoops(6)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    Frame();  // four loops in one frame
    EXPECT_EQ(Count("step"), 4);
    EXPECT_EQ(Count("complete"), 0);
    Frame();
    EXPECT_EQ(Count("step"), 6);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_EQ(n->GetLocalPosition().x, 1);
}

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
    Node* n = MakeNode();
    DOLocalMoveX(n, 1, 1).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Frames(5);  // 0.25 into the way back: the forward curve at 0.75
    EXPECT_FLOAT_EQ(n->GetLocalPosition().x, EvaluateEase(Ease::OutQuad, 0.75f));
}

TEST_F(TweenTest, IncrementalRotationTurnsOnEachLoop) {
    Node* n = MakeNode();
    DOLocalRotateZ(n, 90, 1, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(4, LoopType::Incremental);
    Frames(16);
    EXPECT_FLOAT_EQ(n->GetLocalEulerAngles().z, 360);
}

TEST_F(TweenTest, ZeroDurationTweensCompleteOnTheirFirstStep) {
    Node* n = MakeNode();
    LogCapture log;
    DOLocalMoveX(n, 3, 0).SetLoops(2).OnStepComplete(Note("step")).OnComplete(Note("complete"));
    DOLocalMoveY(n, 3, 0).SetLoops(-1).OnComplete(Note("endless"));
    Frame();
    EXPECT_EQ(n->GetLocalPosition(), (Vec3{3, 3, 0}));
    EXPECT_EQ(Count("step"), 2);
    EXPECT_EQ(Count("complete"), 1);
    // Endless loops of no length would never end a step: they play once.
    EXPECT_EQ(Count("endless"), 1);
    EXPECT_TRUE(log.Contains("endless loops of no length"));
}

}  // namespace
}  // namespace engine::test
