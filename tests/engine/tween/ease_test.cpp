// Easing curves at known points, their symmetries, and the lookups by the
// game's index and by layout name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/ease.h"

namespace engine {
namespace {

// Checks the easing curves as plain functions, with no engine running: first their ends, then
// tabulated points, then the symmetry between the in, out and in-out forms, and last the lookups
// by index and by name. The loops up to kEaseCount cast the counter to Ease, so they rely on the
// enum values running from zero without gaps. Ends are compared exactly and inner points within a
// tolerance. Shared loops do the checking, so a trace or a message names the curve that failed.
TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(e));
        // The ends need exact equality because a finished tween must land on its target value. A
        // bare exponential formula would miss: 2^(10 * (t - 1)) gives about 0.001 at t = 0.
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
        // Outside [0, 1] the ends hold.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 2.0f), 1.0f);
    }
}

// One row of the table: the curve, evaluated with its default overshoot and period, must give the
// expected value at t.
struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesPassThroughKnownPoints) {
    // Each value follows from the curve's formula. InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875,
    // and InBounce at 0.5 is 1 - OutBounce(0.5) = 1 - 0.765625 = 0.234375. The in-out curves are
    // sampled away from 0.5, where they would all give one half.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},       // 1 - cos(pi/4)
        {Ease::OutSine, 0.5f, 0.7071068f},      // sin(pi/4)
        {Ease::InOutSine, 0.25f, 0.1464466f},   // (1 - cos(pi/4)) / 2
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},         // 2^-5
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},       // 1 - sqrt(3)/2
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},      // overshoot 1.70158 pulls back first
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},  // overshoot times 1.525
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InElastic, 0.5f, -0.052884f},    // amplitude 1.70158, period 0.3
        {Ease::OutElastic, 0.25f, 0.700844f},
        {Ease::OutElastic, 0.75f, 1.005524f},
        {Ease::InOutElastic, 0.25f, 0.025797f},  // period 0.45
        {Ease::InOutElastic, 0.75f, 1.001858f},
        {Ease::Unset, 0.5f, 0.75f},             // the default: OutQuad
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::string(EaseName(p.ease)) + " at " + std::to_string(p.t));
        // The table is rounded to six or seven decimals, so the tolerance has to cover that
        // rounding as well as float error.
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 2e-6f);
    }
}

TEST(EaseTest, InAndOutMirrorEachOtherAndInOutIsHalfwayAtTheMiddle) {
    // Three curves of one family, plus the overshoot the in curve needs to match the in-out curve.
    // Only the back family overrides it.
    struct Trio {
        Ease in, out, inOut;
        float inOutOvershoot = kDefaultOvershoot;  // in-out back curves overshoot 1.525 times more
    };
    // Elastic curves are left out: their phase shift breaks the mirror.
    const Trio trios[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack, kDefaultOvershoot * 1.525f},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const Trio& trio : trios) {
        SCOPED_TRACE(EaseName(trio.in));
        // Ten samples, 0.05 to 0.95, keep clear of the ends, which are checked elsewhere.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            // Turning the out curve by half a turn gives the in curve. For the quadratic pair at t
            // = 0.25, 0.0625 equals 1 - 0.9375.
            EXPECT_NEAR(EvaluateEase(trio.in, t), 1 - EvaluateEase(trio.out, 1 - t), 1e-5f);
            // The in-out curve is the in curve squeezed into the first half.
            EXPECT_NEAR(EvaluateEase(trio.inOut, t / 2),
                        EvaluateEase(trio.in, t, trio.inOutOvershoot) / 2, 1e-5f);
        }
        // The two halves of an in-out curve have to meet here, or a tween would jump in the
        // middle.
        EXPECT_NEAR(EvaluateEase(trio.inOut, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(EaseTest, OvershootAndPeriodShapeBackAndElasticCurves) {
    // No overshoot: InBack is a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // A bigger overshoot pulls back further.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3.0f), EvaluateEase(Ease::InBack, 0.3f));
    // An amplitude below 1 counts as 1; a longer period swings slower.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 0.4f, 0.5f, 0.3f),
                    EvaluateEase(Ease::OutElastic, 0.4f, 1.0f, 0.3f));
    // With amplitude 1 the phase shift is a quarter period, 0.075. The sine's angle is then (0.3 -
    // 0.075) / 0.3 = 0.75 of a turn, so the sine is -1 and the value is 1 - 2^-3 = 0.875.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 0.3f), 0.875f, 1e-5f);
    // The doubled period shifts by 0.15, and (0.3 - 0.15) / 0.6 is a quarter turn: the sine is +1
    // and the value is 1 + 2^-3 = 1.125.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 0.6f), 1.125f, 1e-5f);
}

TEST(EaseTest, IndexLookupFollowsTheGamesOrder) {
    const char* order[] = {"Linear",    "InSine",     "OutSine",   "InOutSine", "InQuad",
                           "OutQuad",   "InOutQuad",  "InCubic",   "OutCubic",  "InOutCubic",
                           "InQuart",   "OutQuart",   "InOutQuart", "InQuint",  "OutQuint",
                           "InOutQuint", "InExpo",    "OutExpo",   "InOutExpo"};
    // Index 0 means Unset, so the named curves begin at 1 and the array is read at i - 1.
    for (int i = 1; i <= 19; ++i) EXPECT_STREQ(EaseName(EaseByIndex(i)), order[i - 1]) << i;
    EXPECT_EQ(EaseByIndex(0), Ease::Unset);
    EXPECT_EQ(EaseByIndex(31), Ease::InOutBounce);
    // The valid indices run from 0 to 31. A number on either side gives Unset and is not cast to a
    // value outside the enum.
    EXPECT_EQ(EaseByIndex(-1), Ease::Unset);
    EXPECT_EQ(EaseByIndex(32), Ease::Unset);
}

TEST(EaseTest, NamesRoundTripAndIgnoreCase) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = static_cast<Ease>(i);
        // A curve without a name of its own, or sharing one with another curve, fails here.
        EXPECT_EQ(EaseFromName(EaseName(e)), e) << EaseName(e);
    }
    EXPECT_EQ(EaseFromName("outquad"), Ease::OutQuad);
    EXPECT_EQ(EaseFromName("INOUTELASTIC"), Ease::InOutElastic);
    // The whole name has to match. A known name with more letters after it finds nothing.
    EXPECT_FALSE(EaseFromName("OutQuadratic").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace engine
