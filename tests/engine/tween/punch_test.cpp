// The punch: its segments, its swings, and a punch tween settling back on
// its start.
#include <cmath>
#include <vector>

#include "engine/tween/node_tweens.h"
#include "engine/tween/punch.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {
namespace {

TEST(PunchTest, SegmentCountFollowsVibratoTimesDurationWithAtLeastTwo) {
    struct Case {
        float duration;
        int vibrato;
        int segments;
    };
    const Case cases[] = {{1, 10, 10}, {0.5f, 10, 5}, {0.1f, 10, 2}, {0.5f, 1, 2}, {2, 7, 14},
                          {0.3f, 10, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(PunchSegmentCount(c.duration, c.vibrato), c.segments)
            << c.duration << " s, vibrato " << c.vibrato;
}

TEST(PunchTest, SwingsAlternateAndDecayThenReturnToTheStart) {
    const Vec3 punch{1, 0, 0};
    const float duration = 1;
    const int n = 10;
    // Segment i starts at i(i+1) / (n(n+1)) of the duration; read each
    // segment's end just before the next begins.
    std::vector<float> ends;
    for (int i = 0; i < n; ++i) {
        const float next = static_cast<float>((i + 1) * (i + 2)) / (n * (n + 1));
        const PunchSegment s = PunchSegmentAt(punch, duration, 10, 1, next * duration - 1e-4f);
        ends.push_back(s.to.x);
        if (i > 0) {
            EXPECT_FLOAT_EQ(s.from.x, ends[i - 1]);
        }
    }
    EXPECT_FLOAT_EQ(ends[0], 1);  // the first swing is the punch itself
    for (int i = 1; i < n - 1; ++i) {
        EXPECT_LT(ends[i] * ends[i - 1], 0) << "segment " << i << " swings the other way";
        EXPECT_LT(std::abs(ends[i]), std::abs(ends[i - 1]));
        EXPECT_NEAR(std::abs(ends[i]), 1 - 0.1f * i, 1e-5f);  // strength decays linearly
    }
    EXPECT_EQ(ends[n - 1], 0);
    const PunchSegment last = PunchSegmentAt(punch, duration, 10, 1, duration);
    EXPECT_EQ(last.to, Vec3::Zero());
    EXPECT_EQ(last.t, 1);
}

TEST(PunchTest, SegmentsGetLongerAndElasticityScalesTheBackSwings) {
    const Vec3 punch{0, 2, 0};
    // Segment 0 ends at 2/110 of the duration, segment 1 at 6/110.
    EXPECT_NEAR(PunchSegmentAt(punch, 1, 10, 1, 1.0f / 110).t, 0.5f, 1e-4f);
    EXPECT_NEAR(PunchSegmentAt(punch, 1, 10, 1, 4.0f / 110).t, 0.5f, 1e-4f);
    // No elasticity: the swings back stop at the start.
    EXPECT_EQ(PunchSegmentAt(punch, 1, 10, 0, 4.0f / 110).to, Vec3::Zero());
    EXPECT_NEAR(PunchSegmentAt(punch, 1, 10, 0.5f, 4.0f / 110).to.y, -0.9f, 1e-5f);
}

TEST_F(TweenTest, PunchScaleSwingsAndReturnsExactlyToItsStart) {
    Node* n = MakeNode();
    n->SetLocalScale({1, 1, 1});
    Tween t = DOPunchScale(n, {0.5f, 0.5f, 0}, 1, 10, 1).OnComplete(Note("complete"));
    float lowest = 1, highest = 1;
    for (int i = 0; i < 100; ++i) {
        Frame(0.01);
        lowest = std::min(lowest, n->GetLocalScale().x);
        highest = std::max(highest, n->GetLocalScale().x);
        EXPECT_EQ(n->GetLocalScale().z, 1);  // no punch on z
    }
    EXPECT_GT(highest, 1.3f);
    EXPECT_LT(lowest, 0.8f);
    EXPECT_LE(highest, 1.5f + 1e-5f);
    Frame(0.01);
    EXPECT_EQ(n->GetLocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PunchesOfPositionAndRotationLoopBackToTheStart) {
    Node* n = MakeNode();
    n->SetLocalPosition({2, 3, 0});
    n->SetLocalEulerAngles({0, 0, 10});
    DOPunchPosition(n, {0, 1, 0}, 0.5f, 8, 0.5f).SetLoops(2);
    DOPunchRotation(n, {0, 0, 30}, 0.5f);
    Frame();
    EXPECT_NE(n->GetLocalPosition(), (Vec3{2, 3, 0}));
    EXPECT_NE(n->GetLocalEulerAngles(), (Vec3{0, 0, 10}));
    Frame();  // the rotation ends; the position's second loop begins at its start
    EXPECT_EQ(n->GetLocalEulerAngles(), (Vec3{0, 0, 10}));
    EXPECT_EQ(n->GetLocalPosition(), (Vec3{2, 3, 0}));
    Frame();
    EXPECT_NE(n->GetLocalPosition(), (Vec3{2, 3, 0}));
    Frame();
    EXPECT_EQ(n->GetLocalPosition(), (Vec3{2, 3, 0}));
}

}  // namespace
}  // namespace engine::test
