/*
 * Checks how a drawable's pixel size becomes a scale and a size in layout units, and how points
 * convert between the two. ScaledToReference derives the scale from both dimensions, then divides
 * the pixels by it and rounds to whole units.
 */
#include "platform/render/Screen.h"

#include <algorithm>

#include <gtest/gtest.h>

using Platform::Screen;
using Platform::Vec2;

TEST(Screen, ADrawableScalesToTheReferenceBlendingWidthAndHeight) {
    struct Case {
        const char* name;
        int pixelWidth;
        int pixelHeight;
        float scale;
        int width;
        int height;
    };
    // The scale is the geometric mean of the width and height ratios to 1080 x 1920.
    const Case cases[] = {
        {"the reference itself", 1080, 1920, 1.0f, 1080, 1920},
        {"the default window, half the reference", 540, 960, 0.5f, 1080, 1920},
        {"a phone of twice the reference", 2160, 3840, 2.0f, 1080, 1920},
        {"a taller phone: narrower in units, more room down", 1080, 2400, 1.118034f, 966, 2147},
        {"a landscape window the reference's area: square units, wide", 1920, 1080, 1.0f, 1920, 1080},
        {"a window dragged almost square", 1000, 960, 0.680414f, 1470, 1411},
        {"a window shrunk to nothing counts as one pixel", 0, 0, 0.000694f, 1440, 1440},
    };
    // For 1000 x 960 the ratios are 0.9259 and 0.5, the root of their product is 0.680414, and the
    // units are 1000 / 0.680414 = 1470 and 960 / 0.680414 = 1411.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Screen s = Screen::ScaledToReference(c.pixelWidth, c.pixelHeight);
        EXPECT_NEAR(s.scale, c.scale, 1e-5f);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        // Sizes are raised to at least 1, which keeps the scale above zero for the division.
        EXPECT_EQ(s.pixelWidth, std::max(c.pixelWidth, 1));
        EXPECT_EQ(s.pixelHeight, std::max(c.pixelHeight, 1));
    }
}

TEST(Screen, PointsMapBetweenPixelsAndUnits) {
    // The scale here is exactly 0.5, so the points can be compared without a tolerance.
    const Screen window = Screen::ScaledToReference(540, 960);
    EXPECT_EQ(window.FromPixels({270, 480}), Vec2(540, 960));
    EXPECT_EQ(window.ToPixels({740, 960}), Vec2(370, 480));
    // The far corner of the units is the far corner of the drawable.
    EXPECT_EQ(window.ToPixels(window.Size()), Vec2(540, 960));

    // A default screen has the reference size and a scale of 1, so pixels and units are the same.
    const Screen headless;
    EXPECT_EQ(headless.Size(), Vec2(1080, 1920));
    EXPECT_EQ(headless.FromPixels({540, 960}), Vec2(540, 960));
}
