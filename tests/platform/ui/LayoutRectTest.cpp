/*
 * Checks how the layout pass turns anchors, pivots and sizes into screen pixels, and what it does
 * with positions set by code, groups, scales and world targets. A test builds rectangles under the
 * fixture's canvas, runs the pass and reads the results from the returned elements or from the
 * objects' positions. The screen starts at 540 x 960 with its origin at the bottom left. Where a
 * test passes no pivot, the rectangle's position is its centre.
 */
#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"

using Platform::LayoutRect;
using Platform::Vec2;
using Platform::Vec3;

using LayoutRectTest = UiFixture;

TEST_F(LayoutRectTest, AnchorsPivotAndSizePlaceTheRectangleInScreenPixels) {
    struct Case {
        const char* name;
        // The size is added to the span between the anchors lo and hi. The top strip spans 540
        // pixels, so -20 makes it 520 wide; its pivot sits at (270, 960), which puts its lower
        // left corner at (10, 880).
        Vec2 lo, hi, size, anchored, pivot;
        Vec2 expectMin, expectSize;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 100}, {0.5f, 0.5f}, {220, 555}, {100, 50}},
        {"bottom left corner", {0, 0}, {0, 0}, {40, 40}, {10, 10}, {0, 0}, {10, 10}, {40, 40}},
        {"top strip", {0, 1}, {1, 1}, {-20, 80}, {0, 0}, {0.5f, 1}, {10, 880}, {520, 80}},
        {"full screen", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutRect& r = AddRect(canvasObject, c.name, c.lo, c.hi, c.size, c.anchored, c.pivot);
        const auto elements = Layout();
        // Rectangles of earlier cases stay on the canvas, so the newest one is the last element.
        const Platform::UiElement& e = elements.back();
        ASSERT_EQ(e.rect, &r);
        EXPECT_NEAR(e.bounds.min.x, c.expectMin.x, 1e-3f);
        EXPECT_NEAR(e.bounds.min.y, c.expectMin.y, 1e-3f);
        EXPECT_NEAR(e.bounds.Width(), c.expectSize.x, 1e-3f);
        EXPECT_NEAR(e.bounds.Height(), c.expectSize.y, 1e-3f);
        EXPECT_NEAR(r.GetRect().Width(), c.expectSize.x, 1e-3f);
    }
}

TEST_F(LayoutRectTest, WorldPositionIsScreenPixelsAndCodeMovesAreKept) {
    LayoutRect& pad = AddRect(canvasObject, "pad", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    Layout();
    ExpectNear(pad.GetSceneObject().Position(), {270, 480, 0});
    // The pad is placed where the finger went down.
    pad.GetSceneObject().SetPosition({100, 300, 0});
    Layout();
    ExpectNear(pad.GetSceneObject().Position(), {100, 300, 0});
    // The pass takes the moved position over into the anchored offset instead of writing the old
    // place back: 100 - 270 = -170 and 300 - 480 = -180.
    EXPECT_NEAR(pad.anchoredPosition.x, -170.0f, 1e-3f);
    EXPECT_NEAR(pad.anchoredPosition.y, -180.0f, 1e-3f);
}

TEST_F(LayoutRectTest, AnchoredRectanglesFollowAWindowResize) {
    LayoutRect& corner = AddRect(canvasObject, "corner", {1, 1}, {1, 1}, {50, 50}, {-30, -30});
    LayoutRect& child = AddRect(corner.GetSceneObject(), "child", {0, 0}, {1, 1}, {0, 0});
    Layout();
    ExpectNear(corner.GetSceneObject().Position(), {510, 930, 0});
    screen.width = 1080;
    screen.height = 1920;
    const auto elements = Layout();
    // The corner keeps its offset of 30 from the new top right, 1080 - 30 and 1920 - 30. A
    // position the pass wrote itself must not count as a move by code, or the corner would stay at
    // (510, 930).
    ExpectNear(corner.GetSceneObject().Position(), {1050, 1890, 0});
    ExpectNear(child.GetSceneObject().Position(), {1050, 1890, 0});
    // Only the anchors follow the window; the size stays 50 pixels and is not scaled up.
    EXPECT_NEAR(elements.back().bounds.Width(), 50.0f, 1e-3f);
}

TEST_F(LayoutRectTest, LocalPositionsOfChildrenAreRelativeToTheParentPivot) {
    // An overlay at the screen centre: a pop-up at local (0, 100) sits above the centre.
    LayoutRect& overlay = AddRect(canvasObject, "overlay", {0, 0}, {1, 1}, {0, 0});
    LayoutRect& popup = AddRect(overlay.GetSceneObject(), "popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    Layout();
    // The local position counts from the overlay's pivot at (270, 480), not from its lower left
    // corner.
    popup.GetSceneObject().SetLocalPosition({0, 100, 0});
    Layout();
    ExpectNear(popup.GetSceneObject().Position(), {270, 580, 0});
}

TEST_F(LayoutRectTest, WorldTargetsSitAtTheCameraScreenPoint) {
    Platform::SceneObject& camObject = scene.CreateObject("Camera");
    auto& camera = camObject.AddBehaviour<Platform::Camera>();
    // The camera must use the same pixel size as the layout, or its screen points would be on
    // another scale.
    camera.SetPixelSize(screen.width, screen.height);
    camObject.SetPosition({0, 0, -10});
    Platform::SceneObject& target = scene.CreateObject("Target");
    target.SetPosition({1, 2, 0});
    LayoutRect& label = AddRect(canvasObject, "label", {0, 0}, {0, 0}, {80, 20});
    label.worldTarget = &target;
    label.worldOffset = {0, 1, 0};
    // Run is called directly because this test has to hand its own camera to the pass.
    Platform::UiLayoutPass::Run(scenes, screen.Size(), &camera);
    const Vec3 expected = camera.WorldToScreenPoint({1, 3, 0});
    // The offset is added in world space before projection, (1, 2, 0) + (0, 1, 0), and the depth
    // of the screen point is dropped.
    ExpectNear(label.GetSceneObject().Position(), {expected.x, expected.y, 0});
}

TEST_F(LayoutRectTest, CanvasGroupsCombineDownTheTreeAndInactiveObjectsAreLeftOut) {
    LayoutRect& panel = AddRect(canvasObject, "panel", {0, 0}, {1, 1}, {0, 0});
    auto& group = panel.GetSceneObject().AddBehaviour<Platform::CanvasGroup>();
    group.alpha = 0.5f;
    group.interactable = false;
    LayoutRect& inner = AddRect(panel.GetSceneObject(), "inner", {0, 0}, {1, 1}, {0, 0});
    inner.GetSceneObject().AddBehaviour<Platform::CanvasGroup>().alpha = 0.5f;
    LayoutRect& hidden = AddRect(panel.GetSceneObject(), "hidden", {0, 0}, {1, 1}, {0, 0});
    hidden.GetSceneObject().SetActive(false);
    const auto elements = Layout();
    // Only panel and inner remain, parent first, so index 1 is inner.
    ASSERT_EQ(elements.size(), 2u);
    // Alphas multiply down the tree, 0.5 * 0.5. A parent that is not interactable also overrules
    // the inner group, which was left at its default.
    EXPECT_FLOAT_EQ(elements[1].alpha, 0.25f);
    EXPECT_FALSE(elements[1].interactable);
    EXPECT_TRUE(elements[1].blocksRaycasts);
}

TEST_F(LayoutRectTest, ScaledObjectsScaleTheirScreenCorners) {
    LayoutRect& icon = AddRect(canvasObject, "icon", {0, 0}, {0, 0}, {20, 20});
    icon.GetSceneObject().SetPosition({100, 100, 0});
    icon.GetSceneObject().SetLocalScale({2, 2, 0});
    const auto elements = Layout();
    EXPECT_NEAR(elements.back().bounds.Width(), 40.0f, 1e-3f);
    // Scaling works around the pivot: 40 pixels centred on 100 start at 80.
    EXPECT_NEAR(elements.back().bounds.min.x, 80.0f, 1e-3f);
}

TEST_F(LayoutRectTest, LayoutGroupsStackActiveChildrenInChildOrder) {
    LayoutRect& panel = AddRect(canvasObject, "panel", {0, 0}, {0, 0}, {200, 300}, {0, 0}, {0, 0});
    auto& group = panel.GetSceneObject().AddBehaviour<Platform::LayoutGroup>();
    group.spacing = {10, 5};
    group.padding = {4, 6};
    LayoutRect& a = AddRect(panel.GetSceneObject(), "a", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20});
    LayoutRect& hidden = AddRect(panel.GetSceneObject(), "hidden", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20});
    // A hidden child takes no slot. If it did, b would sit another 20 + 5 pixels lower.
    hidden.GetSceneObject().SetActive(false);
    LayoutRect& b = AddRect(panel.GetSceneObject(), "b", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 30});
    Layout();
    // Vertical from the top: a's top edge 6 below the panel's top (300), b 5 below a.
    ExpectNear(a.GetSceneObject().Position(), {4 + 25, 300 - 6 - 10, 0});
    ExpectNear(b.GetSceneObject().Position(), {4 + 30, 300 - 6 - 20 - 5 - 15, 0});

    group.direction = Platform::LayoutGroup::Direction::Horizontal;
    // Slots follow the order of the children, so b now comes first and a starts after its width of
    // 60 and the gap of 10. Top edges are aligned, which is why the two centres differ in height.
    b.GetSceneObject().SetAsFirstSibling();
    Layout();
    ExpectNear(b.GetSceneObject().Position(), {4 + 30, 300 - 6 - 15, 0});
    ExpectNear(a.GetSceneObject().Position(), {4 + 60 + 10 + 25, 300 - 6 - 10, 0});

    group.direction = Platform::LayoutGroup::Direction::Grid;
    group.columns = 1;
    group.cellSize = {40, 40};
    Layout();
    // With one column a is in the second row, below b's cell of 40 and the gap of 5. The cell size
    // also replaces the child's own, so a shrinks from 50 to 40.
    ExpectNear(a.GetSceneObject().Position(), {4 + 20, 300 - 6 - 40 - 5 - 20, 0});
    EXPECT_FLOAT_EQ(a.GetRect().Width(), 40.0f);
}
