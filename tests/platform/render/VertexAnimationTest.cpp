// Vertex animations baked from the generated shapes: the texture's layout and what each motion does.
#include "platform/render/VertexAnimation.h"

#include <gtest/gtest.h>

#include "platform/render/PrimitiveMeshes.h"

using Platform::Vec3;
using Platform::VertexAnimation;

namespace {

// Reads a baked vertex position. A frame takes two rows, positions first and normals second, with
// one texel of four floats per vertex. With a width of 10, frame 1 and vertex 3 start at (2 * 10 +
// 3) * 4 = 92.
Vec3 PositionAt(const VertexAnimation::Texture& t, int frame, int vertex) {
    const std::size_t i = (static_cast<std::size_t>(frame * 2) * static_cast<std::size_t>(t.width) +
                           static_cast<std::size_t>(vertex)) *
                          4;
    return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]};
}

// Reads from the odd row below the frame's positions: with a width of 10, frame 1 and vertex 3
// start at (3 * 10 + 3) * 4 = 132.
Vec3 NormalAt(const VertexAnimation::Texture& t, int frame, int vertex) {
    const std::size_t i = (static_cast<std::size_t>(frame * 2 + 1) * static_cast<std::size_t>(t.width) +
                           static_cast<std::size_t>(vertex)) *
                          4;
    return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]};
}

} // namespace

TEST(VertexAnimation, ASwayBendsTheTopOfTheShapeAndLeavesItsFootWhereItIs) {
    VertexAnimation sway;
    sway.shape = "capsule";
    sway.frameCount = 4;
    sway.amplitude = 0.5f;
    const Platform::Mesh rest = *Platform::PrimitiveMeshes::Build("capsule");
    const VertexAnimation::Texture& t = sway.Baked();
    ASSERT_EQ(t.width, rest.VertexCount());
    // Four frames of two rows each.
    ASSERT_EQ(t.height, 8);
    ASSERT_EQ(t.rgba.size(), static_cast<std::size_t>(t.width * t.height * 4));
    EXPECT_FLOAT_EQ(sway.FrameRate(), 4.0f);
    // Finds the highest and the lowest vertex, since the order of vertices in the mesh is not
    // something to rely on. The comparisons are strict, so the first of several equal ones is
    // kept.
    int top = 0;
    int foot = 0;
    for (int v = 0; v < rest.VertexCount(); ++v) {
        top = rest.positions[static_cast<std::size_t>(v)].y > rest.positions[static_cast<std::size_t>(top)].y
                  ? v
                  : top;
        foot =
            rest.positions[static_cast<std::size_t>(v)].y < rest.positions[static_cast<std::size_t>(foot)].y
                ? v
                : foot;
    }
    const Vec3 restTop = rest.positions[static_cast<std::size_t>(top)];
    // Frame 0 is the rest pose, frame 1 a quarter of the cycle: the top leans by the amplitude.
    EXPECT_NEAR(PositionAt(t, 0, top).x, restTop.x, 1e-5f);
    EXPECT_NEAR(PositionAt(t, 1, top).x, restTop.x + 0.5f, 1e-4f);
    // Three quarters through the cycle the lean is the same size to the other side.
    EXPECT_NEAR(PositionAt(t, 3, top).x, restTop.x - 0.5f, 1e-4f);
    EXPECT_NEAR(PositionAt(t, 1, foot).x, rest.positions[static_cast<std::size_t>(foot)].x, 1e-5f);
    for (int v = 0; v < t.width; ++v) {
        // Bending tilts the normals, and they must still have unit length in a leaning frame.
        EXPECT_NEAR(NormalAt(t, 1, v).Magnitude(), 1.0f, 1e-3f) << v;
    }
}

TEST(VertexAnimation, APulseScalesAndATwistKeepsTheDistanceFromTheAxis) {
    VertexAnimation pulse;
    pulse.shape = "box";
    pulse.motion = VertexAnimation::Motion::Pulse;
    pulse.frameCount = 4;
    pulse.amplitude = 0.5f;
    const VertexAnimation::Texture& p = pulse.Baked();
    const Vec3 corner = PositionAt(p, 0, 0);
    // A quarter into the cycle the scale is at its peak of 1 + 0.5, so a coordinate of 0.5 moves
    // to 0.75.
    EXPECT_NEAR((PositionAt(p, 1, 0) - corner * 1.5f).Magnitude(), 0.0f, 1e-5f);

    VertexAnimation twist;
    twist.shape = "box";
    twist.motion = VertexAnimation::Motion::Twist;
    twist.frameCount = 4;
    const VertexAnimation::Texture& w = twist.Baked();
    // Turning about the y axis keeps the height and x * x + z * z whatever the angle, so the
    // default amplitude need not be known here.
    for (int v = 0; v < w.width; ++v) {
        const Vec3 a = PositionAt(w, 0, v);
        const Vec3 b = PositionAt(w, 1, v);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.x * a.x + a.z * a.z, b.x * b.x + b.z * b.z, 1e-4f);
    }
}

TEST(VertexAnimation, AnUnknownShapeBakesNothingAndIsReported) {
    VertexAnimation animation;
    animation.shape = "teapot";
    // A second bad setting, which shows that validation goes on after the shape and reports issues
    // in this order.
    animation.frameCount = 1;
    EXPECT_EQ(animation.Baked().width, 0);
    Platform::FieldIssues issues;
    animation.Validate(issues);
    // Stops the test if an issue is missing, before the list is indexed.
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].reason, "unknown shape \"teapot\"");
    EXPECT_EQ(issues[1].path, "frameCount");
}
