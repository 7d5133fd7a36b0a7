/*
 * Exercises the drawable behaviours without a window: mesh materials and their overrides, masked
 * sprites, lines, trails and ropes. The tests place scene objects, set fields on the behaviours
 * and read back the geometry or colours that would be drawn. Trails and ropes change over time, so
 * they need ViewSimulation::Step after a move before their points are read. Sprite quads and line
 * points are worked out from the current transforms without a step.
 */
#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "platform/render/LineView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RopeView.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteView.h"
#include "platform/render/TrailView.h"
#include "platform/render/ViewSimulation.h"
#include "platform/scene/SceneManager.h"

using Platform::Color;
using Platform::Vec3;

namespace {

struct ViewsTest : ::testing::Test {
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("views");
};

} // namespace

TEST_F(ViewsTest, EachRendererOwnsItsMaterialAndABlockOverridesIt) {
    auto& a = scene.CreateObject("a").AddBehaviour<Platform::MeshRenderer>();
    auto& b = scene.CreateObject("b").AddBehaviour<Platform::MeshRenderer>();
    a.GetMaterial().SetColor("_Color", Color{1, 0, 0, 0.5f});
    EXPECT_EQ(b.GetMaterial().GetColor("_Color"), Color::White());
    EXPECT_EQ(a.EffectiveColor("_Color"), (Color{1, 0, 0, 0.5f}));

    Platform::MaterialPropertyBlock block;
    // Reads the renderer's current block before changing it, the order that keeps overrides
    // already set when the block is written back.
    a.GetPropertyBlock(block);
    block.SetColor("_Color", Color{0, 1, 0, 1});
    block.SetFloat("_DT", 2.5f);
    a.SetPropertyBlock(block);
    EXPECT_EQ(a.EffectiveColor("_Color"), (Color{0, 1, 0, 1}));
    // The override hides the material's colour and leaves the stored value as it was.
    EXPECT_EQ(a.GetMaterial().GetColor("_Color"), (Color{1, 0, 0, 0.5f}));
    Platform::MaterialPropertyBlock back;
    a.GetPropertyBlock(back);
    float dt = 0.0f;
    EXPECT_TRUE(back.TryGetFloat("_DT", dt));
    EXPECT_FLOAT_EQ(dt, 2.5f);
    // A property the material never had reads black until set, then is kept for reading back.
    EXPECT_EQ(b.GetMaterial().GetColor("_Tint"), Color::Black());
    b.GetMaterial().SetColor("_Tint", Color{0.2f, 0.3f, 0.4f, 1});
    EXPECT_TRUE(b.GetMaterial().HasColor("_Tint"));
}

TEST_F(ViewsTest, AMaskedSpriteIsCutToItsFrameMask) {
    // A health bar: a frame with a mask, the fill beside it slid left by (1 - ratio) of its width.
    Platform::SceneObject& bar = scene.CreateObject("bar");
    bar.SetPosition({10, 2, 0});
    Platform::SceneObject& frame = bar.AddChild("frame");
    frame.AddBehaviour<Platform::SpriteMask>().size = {2.0f, 0.5f};
    Platform::SceneObject& fillObject = bar.AddChild("fill");
    auto& fill = fillObject.AddBehaviour<Platform::SpriteView>();
    fill.size = {2.0f, 0.5f};
    fill.maskInteraction = Platform::SpriteView::MaskInteraction::VisibleInsideMask;
    // The mask sits on a sibling, not on a parent of the fill, and must still be found.
    ASSERT_EQ(Platform::SpriteGeometry::FindMask(fill), frame.GetBehaviour<Platform::SpriteMask>());

    // Half full: the fill moves left by 1 and spans x = 8 to 10, while the mask spans 9 to 11.
    // What is left runs from 9 to 10, the right half of the sprite, so u starts at (9 - 8) / 2 =
    // 0.5 and ends at 1.
    fillObject.SetLocalPosition({-0.5f * fill.SpriteSize().x, 0, 0});
    const auto quad = Platform::SpriteGeometry::QuadOf(fill);
    ASSERT_TRUE(quad.has_value());
    ExpectNear(quad->corners[0], {9.0f, 1.75f, 0.0f});
    ExpectNear(quad->corners[2], {10.0f, 2.25f, 0.0f});
    EXPECT_NEAR(quad->uvs[0].x, 0.5f, 1e-5f);
    EXPECT_NEAR(quad->uvs[2].x, 1.0f, 1e-5f);

    // Empty bar: the fill now spans 7 to 9 and only touches the mask's edge, which counts as
    // nothing to draw. With masking off, the same sprite comes back whole from x = 7.
    fillObject.SetLocalPosition({-2.0f, 0, 0});
    EXPECT_FALSE(Platform::SpriteGeometry::QuadOf(fill).has_value());
    fill.maskInteraction = Platform::SpriteView::MaskInteraction::None;
    ExpectNear(Platform::SpriteGeometry::QuadOf(fill)->corners[0], {7.0f, 1.75f, 0.0f});
}

TEST_F(ViewsTest, LinePointsAreLocalToTheirObject) {
    Platform::SceneObject& coil = scene.CreateObject("coil");
    coil.SetPosition({1, 0, 0});
    auto& line = coil.AddBehaviour<Platform::LineView>();
    line.SetPositionCount(3);
    line.SetPosition(2, {0, 1, 0});
    // Valid indices are 0 to 2; a write past the end is ignored and does not lengthen the line.
    line.SetPosition(7, {9, 9, 9});
    ASSERT_EQ(line.PositionCount(), 3);
    ExpectNear(line.WorldPositions()[0], {1, 0, 0});
    ExpectNear(line.WorldPositions()[2], {1, 1, 0});
}

TEST_F(ViewsTest, TrailsRecordMovesFadeOutAndClearWhenSwitchedOn) {
    Platform::SceneObject& o = scene.CreateObject("weight");
    auto& trail = o.AddBehaviour<Platform::TrailView>();
    trail.SetTime(0.25f);
    trail.minVertexDistance = 0.5f;
    // Each move of 1 exceeds the minimum distance of 0.5, so it earns a point. The first and last
    // steps lie 0.3 s apart, longer than the 0.25 s a point lives, so not all four can remain.
    for (int i = 0; i < 4; ++i) {
        o.SetPosition({static_cast<float>(i), 0, 0});
        Platform::ViewSimulation::Step(scenes, 0.1f);
    }
    // Points older than 0.25 s are gone: the two newest remain, newest first.
    ASSERT_EQ(trail.Points().size(), 3u);
    ExpectNear(trail.Points().front().position, {3, 0, 0});
    // A move of 0.2 is below the minimum distance and a step of no time ages nothing, so the count
    // stands.
    o.SetPosition({3.2f, 0, 0});
    Platform::ViewSimulation::Step(scenes, 0.0f);
    EXPECT_EQ(trail.Points().size(), 3u);
    trail.SetEmitting(false);
    // With emission off nothing replaces the points, and one second outlasts them all.
    Platform::ViewSimulation::Step(scenes, 1.0f);
    EXPECT_TRUE(trail.Points().empty());

    trail.SetEmitting(true);
    Platform::ViewSimulation::Step(scenes, 0.0f);
    // A trail that comes back on starts empty, so it is not joined to where the object was before.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(ViewsTest, RopeFollowsItsTwoObjectsAndSagsBetweenThem) {
    Platform::SceneObject& start = scene.CreateObject("ropeStart");
    Platform::SceneObject& end = scene.CreateObject("ropeEnd");
    auto& rope = scene.CreateObject("rope").AddBehaviour<Platform::RopeView>();
    rope.startObject = &start;
    rope.endObject = &end;
    start.SetPosition({0, 1, 0});
    end.SetPosition({4, 1, 0});
    Platform::ViewSimulation::Step(scenes, 0.02f);
    const auto points = rope.Points();
    ASSERT_EQ(points.size(), static_cast<std::size_t>(rope.segments + 1));
    ExpectNear(points.front(), {0, 1, 0});
    ExpectNear(points.back(), {4, 1, 0});
    // The sag grows with the distance between the ends, here 4. Index size / 2 is the exact middle
    // only for an even number of segments.
    EXPECT_NEAR(points[points.size() / 2].y, 1.0f - 4.0f * rope.sag, 1e-4f);
    // Without objects, points set by code stand.
    rope.startObject = {};
    rope.endObject = {};
    rope.SetStartPoint({1, 1, 1});
    // Both ends coincide, so the length and with it the sag are zero and every point falls on (1,
    // 1, 1).
    rope.SetEndPoint({1, 1, 1});
    Platform::ViewSimulation::Step(scenes, 0.02f);
    ExpectNear(rope.Points()[3], {1, 1, 1});
}
