/*
 * Checks that objects moved in fixed steps are drawn between their last two recorded poses. Step
 * writes the poses and then records them, SetFraction picks the point between the two records, and
 * Drawn returns the blended pose. Children follow the drawn pose of their parent, and objects with
 * no usable pair of records are drawn where they stand.
 */
#include "platform/render/PoseInterpolation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"

using Platform::PoseInterpolation;
using Platform::Quat;
using Platform::SceneObject;
using Platform::Vec3;

namespace {

// A body moved as the physics would move it: its pose is written, then the step is recorded.
struct PoseInterpolationTest : ::testing::Test {
    // The physics body and the camera are what make an object recorded; the object named still
    // gets neither. The model is a plain child, so it can only move with the body.
    PoseInterpolationTest() {
        body.AddBehaviour<Platform::PhysicsBody>();
        model.SetLocalPosition({0, 1, 0});
        rig.AddBehaviour<Platform::Camera>();
    }
    void Step(Vec3 bodyAt, Vec3 rigAt) {
        body.SetPosition(bodyAt);
        rig.SetPosition(rigAt);
        poses.RecordStep(scenes);
    }

    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
    SceneObject& body = scene.CreateObject("body");
    SceneObject& model = body.AddChild("model");
    SceneObject& rig = scene.CreateObject("rig");
    SceneObject& still = scene.CreateObject("still");
    PoseInterpolation poses;
};

} // namespace

TEST_F(PoseInterpolationTest, BodiesAndTheCameraAreDrawnBetweenTheirLastTwoStepPoses) {
    Step({0, 0, 0}, {0, 5, -10});
    Step({1, 0, 0}, {1, 5, -10});
    struct Case {
        float fraction;
        float x;
    };
    // Between x = 0 and x = 1 a fraction of 0.25 gives 0.25, and the ends 0 and 1 give the two
    // recorded poses themselves.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}}) {
        poses.SetFraction(c.fraction);
        ExpectNear(poses.Drawn(body).position, {c.x, 0, 0});
        ExpectNear(poses.Drawn(model).position, {c.x, 1, 0});
        ExpectNear(poses.Drawn(rig).position, {c.x, 5, -10});
        // The point is in world space, 2 above the model's real place at (1, 1, 0), and keeps that
        // offset from the drawn model.
        ExpectNear(poses.DrawnPoint(model, {1, 3, 0}), {c.x, 3, 0});
    }
    still.SetPosition({7, 0, 0});
    ExpectNear(poses.Drawn(still).position, {7, 0, 0});
    // The body and the rig; the model is not counted.
    EXPECT_EQ(poses.RecordedCount(), 2u);
}

TEST_F(PoseInterpolationTest, TurningBodiesCarryTheirChildrenRoundOnTheDrawnRotation) {
    body.SetRotation(Quat::Identity());
    poses.RecordStep(scenes);
    body.SetRotation(Quat::AngleAxis(90, Vec3::Up()));
    poses.RecordStep(scenes);
    poses.SetFraction(0.5f);
    const Platform::DrawnPose drawn = poses.Drawn(body);
    EXPECT_NEAR(Quat::Angle(drawn.rotation, Quat::AngleAxis(45, Vec3::Up())), 0.0f, 0.01f);
    // The child's offset is changed after the last record and still counts. One unit along z
    // turned by 45 degrees about the up axis lands at (0.707, 0, 0.707).
    model.SetLocalPosition({0, 0, 1});
    const float half = std::sqrt(0.5f);
    ExpectNear(poses.Drawn(model).position, {half, 0, half});
}

TEST_F(PoseInterpolationTest, WhatMovedSinceTheStepOrIsNotSimulatedIsDrawnWhereItIs) {
    Step({0, 0, 0}, {0, 5, -10});
    Step({1, 0, 0}, {1, 5, -10});
    poses.SetFraction(0.5f);
    // Teleported by a script after the step.
    body.SetPosition({4, 0, 0});
    ExpectNear(poses.Drawn(model).position, {4, 1, 0});
    // A kinematic body and a switched-off camera are no longer recorded.
    body.GetBehaviour<Platform::PhysicsBody>()->SetKinematic(true);
    rig.SetActive(false);
    Step({2, 0, 0}, {2, 5, -10});
    // Both dropped out in this step, so the fraction of 0.5 no longer holds the body back at x =
    // 1.5.
    EXPECT_EQ(poses.RecordedCount(), 0u);
    ExpectNear(poses.Drawn(body).position, {2, 0, 0});
    // Back on: the first step has no step before it.
    rig.SetActive(true);
    // The rig's pose from before it was switched off must not be blended in, so it is drawn at x =
    // 3 itself.
    Step({3, 0, 0}, {3, 5, -10});
    ExpectNear(poses.Drawn(rig).position, {3, 5, -10});
}
