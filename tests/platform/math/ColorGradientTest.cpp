/*
 * Checks that a ColorGradient blends linearly between neighbouring keys, alpha included, whatever
 * order they are given in, and still has an answer for no keys or a NaN time.
 */
#include "platform/math/ColorGradient.h"

#include <limits>

#include <gtest/gtest.h>

using Platform::Color;
using Platform::ColorGradient;

TEST(ColorGradient, InterpolatesBetweenUnsortedKeysAndHoldsTheEnds) {
    const ColorGradient g{{{1.0f, Color{0, 0, 1, 0}}, {0.0f, Color{1, 0, 0, 1}}, {0.5f, Color{0, 1, 0, 1}}}};
    EXPECT_EQ(g.Evaluate(-1.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(0.25f), (Color{0.5f, 0.5f, 0, 1}));
    // 0.75 is halfway from green at 0.5 to transparent blue at 1, so alpha is halved too.
    EXPECT_EQ(g.Evaluate(0.75f), (Color{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(g.Evaluate(2.0f), (Color{0, 0, 1, 0}));
}

TEST(ColorGradient, EmptyReadsWhite) {
    EXPECT_EQ(ColorGradient{}.Evaluate(0.3f), Color::White());
}

TEST(ColorGradient, ANaNTimeReadsTheFirstKey) {
    const ColorGradient g{{{1.0f, Color{0, 0, 1, 1}}, {0.0f, Color{1, 0, 0, 1}}}};
    EXPECT_EQ(g.Evaluate(std::numeric_limits<float>::quiet_NaN()), (Color{1, 0, 0, 1}));
}
