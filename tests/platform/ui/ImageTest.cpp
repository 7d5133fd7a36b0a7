/*
 * Checks which part of a rectangle a partly filled image covers. FilledRect cuts the rectangle
 * along one axis and keeps the side of the origin, while RadialFan returns points around the
 * centre, from the start of the sweep to its end. Both read the fill settings on each call, and y
 * grows upwards.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"

using Platform::Image;
using Platform::Rect;
using Platform::Vec2;

TEST(Image, LinearFillsGrowFromTheirOrigin) {
    Platform::SceneObject o;
    Image& image = o.AddBehaviour<Image>();
    image.type = Image::Type::Filled;
    image.SetFillAmount(0.25f);
    const Rect full{{10, 20}, {100, 40}};
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        Rect expected;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::FillOrigin::Left, {{10, 20}, {25, 40}}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Right, {{85, 20}, {25, 40}}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Bottom, {{10, 20}, {100, 10}}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Top, {{10, 50}, {100, 10}}},
    };
    // A quarter of 100 x 40 is 25 wide or 10 high. From the right the piece starts at 10 + 100 -
    // 25 = 85, from the top at 20 + 40 - 10 = 50.
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        const Rect r = image.FilledRect(full);
        EXPECT_FLOAT_EQ(r.min.x, c.expected.min.x);
        EXPECT_FLOAT_EQ(r.min.y, c.expected.min.y);
        EXPECT_FLOAT_EQ(r.size.x, c.expected.size.x);
        EXPECT_FLOAT_EQ(r.size.y, c.expected.size.y);
    }
    // Amounts above one are held at one.
    image.SetFillAmount(3.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

TEST(Image, RadialFillSweepsClockwiseFromTheTopToTheRectangleEdge) {
    Platform::SceneObject o;
    Image& image = o.AddBehaviour<Image>();
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = Image::FillOrigin::Top;
    image.SetFillAmount(0.25f);
    const auto fan = image.RadialFan({{0, 0}, {100, 100}});
    // The centre, the start and the end are the least a sweep needs, and the checks below index
    // into them.
    ASSERT_GE(fan.size(), 3u);
    EXPECT_FLOAT_EQ(fan[0].x, 50.0f);
    EXPECT_NEAR(fan[1].x, 50.0f, 1e-3f);
    EXPECT_NEAR(fan[1].y, 100.0f, 1e-3f);
    // A quarter turn clockwise from the top ends at the right edge's middle.
    EXPECT_NEAR(fan.back().x, 100.0f, 1e-3f);
    EXPECT_NEAR(fan.back().y, 50.0f, 1e-3f);
    image.SetFillAmount(0.0f);
    // With nothing filled only one point remains, too few for a triangle.
    EXPECT_EQ(image.RadialFan({{0, 0}, {100, 100}}).size(), 1u);
}
