/*
 * Checks Curve evaluation between keys, outside them, and for empty, single-key and non-finite
 * cases, using both the factory functions and hand-written keys.
 */
#include "platform/math/Curve.h"

#include <limits>

#include <gtest/gtest.h>

using Platform::Curve;

TEST(Curve, EaseInOutFollowsTheSmoothStepAndHoldsItsEnds) {
    const Curve ease = Curve::EaseInOut(1.0f, 2.0f, 3.0f, 6.0f);
    // Times run from 1 to 3 and values from 2 to 6. At t = 1.5, u = 0.25 and 3u^2 - 2u^3 =
    // 0.15625, giving 2 + 4 * 0.15625 = 2.625.
    const std::pair<float, float> cases[] = {
        {0.0f, 2.0f},
        {1.0f, 2.0f},
        {1.5f, 2.0f + 4.0f * 0.15625f},
        {2.0f, 4.0f},
        {2.5f, 2.0f + 4.0f * 0.84375f},
        {3.0f, 6.0f},
        {9.0f, 6.0f},
    };
    for (const auto& [t, expected] : cases) {
        EXPECT_NEAR(ease.Evaluate(t), expected, 1e-5f) << "t = " << t;
    }
}

TEST(Curve, SlopesShapeTheSegmentAndKeyOrderDoesNotMatter) {
    const Curve line = Curve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_NEAR(line.Evaluate(0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 0.75f, 1e-6f);

    Curve shuffled;
    // By time the keys read 0, 1, 0 with flat slopes, so the middle of either segment is 0.5.
    shuffled.keys = {{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}};
    EXPECT_NEAR(shuffled.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(shuffled.Evaluate(1.5f), 0.5f, 1e-6f);
}

TEST(Curve, EmptyReadsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(Curve{}.Evaluate(0.3f), 0.0f);
    EXPECT_EQ(Curve::Constant(4.0f).Evaluate(-1.0f), 4.0f);
    EXPECT_EQ(Curve::Constant(4.0f).Evaluate(7.0f), 4.0f);
}

// A time of 0 / 0 (a zero duration at its start) must not find an empty span.
TEST(Curve, ANaNTimeReadsTheFirstKeyAndInfinitiesTheEnds) {
    Curve curve;
    // The key at time 1 is listed second but is the first by time, so NaN must read 3, not 5.
    curve.keys = {{2.0f, 5.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f, 0.0f}};
    const float zero = 0.0f;
    EXPECT_EQ(curve.Evaluate(zero / zero), 3.0f);
    EXPECT_EQ(curve.Evaluate(-std::numeric_limits<float>::infinity()), 3.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 5.0f);
}
