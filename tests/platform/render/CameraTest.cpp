/*
 * Checks how a camera turns world points into pixels and pixels into rays, and which camera counts
 * as the main one. The fixture puts one camera on an unrotated object, and the tests pose that
 * object, project a point and compare. Two tests reach the same point by another route, a ray or
 * the matrix product, so a change of convention in one route alone shows up as a mismatch.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "platform/math/MathF.h"
#include "platform/scene/SceneManager.h"

using Platform::Camera;
using Platform::Quat;
using Platform::Vec3;

namespace {

struct CameraTest : ::testing::Test {
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
    Platform::SceneObject& object = scene.CreateObject("Main Camera");
    Camera& camera = object.AddBehaviour<Camera>();

    // Puts the middle of the view at (270, 480), which the expected pixels below rely on.
    CameraTest() { camera.SetPixelSize(540, 960); }
};

} // namespace

TEST_F(CameraTest, PointOnTheViewAxisLandsMidScreenWithItsDepth) {
    object.SetPosition({1, 2, 3});
    ExpectNear(camera.WorldToScreenPoint({1, 2, 13}), {270, 480, 10});
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftWithYUp) {
    // A point up and to the right of the view axis lands in the upper right quarter.
    const Vec3 p = camera.WorldToScreenPoint({1, 1, 5});
    EXPECT_GT(p.x, 270.0f);
    EXPECT_GT(p.y, 480.0f);
    // The top edge of the view at depth d is d * tan(fov / 2) above the axis.
    const float top = 5.0f * std::tan(camera.fieldOfView * 0.5f * Platform::Math::Deg2Rad);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, top, 5}).y, 960.0f, 0.01f);
}

TEST_F(CameraTest, ScreenPointRayPassesThroughTheProjectedPoint) {
    object.SetPositionAndRotation({0, 10, -10}, Quat::Euler(40.0f, 30.0f, 0.0f));
    const Vec3 target{2.0f, 0.5f, 3.0f};
    const Vec3 screen = camera.WorldToScreenPoint(target);
    const Platform::Ray ray = camera.ScreenPointToRay(screen);
    // The dot product is the distance along the ray only while the direction has unit length,
    // which is checked below.
    const float along = Vec3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f);
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
}

TEST_F(CameraTest, ViewProjectionAgreesWithWorldToScreen) {
    object.SetPositionAndRotation({3, 8, -6}, Quat::Euler(35.0f, -20.0f, 0.0f));
    const Vec3 world{-1.0f, 0.0f, 4.0f};
    const Vec3 ndc = (camera.ProjectionMatrix() * camera.ViewMatrix()).TransformPoint(world);
    const Vec3 screen = camera.WorldToScreenPoint(world);
    // Maps the -1 to 1 range onto the pixel width: 0 gives 270 and 1 gives 540.
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 540.0f, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 960.0f, screen.y, 1e-2f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

TEST_F(CameraTest, MainIsTheFirstActiveFlaggedCamera) {
    EXPECT_EQ(Camera::Main(scenes), &camera);
    auto& other = scene.CreateObject("Second").AddBehaviour<Camera>();
    // The second camera's flag is not set here, so it has to start on for the next line to find
    // it.
    camera.isMain = false;
    EXPECT_EQ(Camera::Main(scenes), &other);
    other.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scenes), nullptr);
}
