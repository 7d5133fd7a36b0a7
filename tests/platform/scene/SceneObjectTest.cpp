#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "platform/scene/SceneManager.h"

using Platform::Quat;
using Platform::SceneManager;
using Platform::SceneObject;
using Platform::Vec3;

namespace {

struct SceneObjectTest : ::testing::Test {
    SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
};

} // namespace

TEST_F(SceneObjectTest, ChildWorldPoseComposesParentRotationScaleAndPosition) {
    SceneObject& parent = scene.CreateObject("parent");
    parent.SetLocalPose({10, 0, 0}, Quat::AngleAxis(90, Vec3::Up()), {2, 2, 2});
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), Vec3::Right());
    ExpectNear(child.LossyScale(), {2, 2, 2});
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {0, 2, 0});
}

TEST_F(SceneObjectTest, SetParentKeepsWorldPlacementOrLocalPose) {
    SceneObject& a = scene.CreateObject("a");
    a.SetLocalPose({5, 0, 0}, Quat::AngleAxis(90, Vec3::Up()), {2, 2, 2});
    SceneObject& b = scene.CreateObject("b");
    b.SetLocalPosition({5, 0, 3});
    b.SetParent(&a);
    ExpectNear(b.Position(), {5, 0, 3});
    ExpectNear(b.LossyScale(), {1, 1, 1});
    EXPECT_EQ(a.ChildCount(), 1);
    EXPECT_EQ(scene.RootCount(), 1);

    b.SetParent(nullptr);
    EXPECT_EQ(scene.RootCount(), 2);
    ExpectNear(b.Position(), {5, 0, 3});

    b.SetParent(&a, false);
    ExpectNear(b.LocalPosition(), {5, 0, 3});
}

TEST_F(SceneObjectTest, ParentingUnderOwnDescendantIsRefused) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = a.AddChild("b");
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST_F(SceneObjectTest, RotateAroundTurnsPositionAndRotationClockwise) {
    SceneObject& o = scene.CreateObject("o");
    o.SetPosition({0, 0, 2});
    o.RotateAround(Vec3::Zero(), Vec3::Up(), 90.0f);
    ExpectNear(o.Position(), {2, 0, 0});
    ExpectNear(o.Forward(), Vec3::Right());
}

TEST_F(SceneObjectTest, LookAtKeepsRotationForZeroDirection) {
    SceneObject& o = scene.CreateObject("o");
    o.SetRotation(Quat::AngleAxis(30, Vec3::Up()));
    o.LookAt(o.Position());
    ExpectNear(o.Forward(), Quat::AngleAxis(30, Vec3::Up()) * Vec3::Forward());
    o.LookAt({0, 0, -5});
    ExpectNear(o.Forward(), {0, 0, -1});
}

TEST_F(SceneObjectTest, PoseVersionMovesWhenAnAncestorMoves) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.AddChild("child");
    const auto before = child.PoseVersion();
    parent.SetLocalPosition({1, 0, 0});
    EXPECT_GT(child.PoseVersion(), before);
}

TEST_F(SceneObjectTest, SiblingOrderAndFirstSibling) {
    SceneObject& p = scene.CreateObject("p");
    SceneObject& a = p.AddChild("a");
    SceneObject& b = p.AddChild("b");
    SceneObject& c = p.AddChild("c");
    c.SetAsFirstSibling();
    EXPECT_EQ(p.Child(0), &c);
    EXPECT_EQ(p.Child(1), &a);
    EXPECT_EQ(p.Child(2), &b);
    EXPECT_EQ(b.SiblingIndex(), 2);
}
