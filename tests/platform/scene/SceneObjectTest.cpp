/*
 * Checks the object tree: how local and world poses follow from each other, how children and roots
 * keep their order through moves and removals, and how pose changes are noticed. Objects are
 * created in one scene and compared by address for identity, while poses go through ExpectNear
 * because they are results of floating-point rotation. A destroyed object leaves its siblings'
 * numbering at FlushDestroyed, so the tests flush before they read indices or counts.
 */
#include <memory>
#include <string>
#include <vector>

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
    // The quarter turn about up takes local (0,0,1) to (1,0,0), the scale makes it (2,0,0), and
    // the parent's position (10,0,0) brings it to (12,0,0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), Vec3::Right());
    ExpectNear(child.LossyScale(), {2, 2, 2});
    child.SetPosition({10, 4, 0});
    // The way back: the world offset from the parent is (0,4,0), the turn about up leaves it
    // alone, and dividing by the scale 2 gives (0,2,0).
    ExpectNear(child.LocalPosition(), {0, 2, 0});
}

TEST_F(SceneObjectTest, SetParentKeepsWorldPlacementOrLocalPose) {
    SceneObject& a = scene.CreateObject("a");
    a.SetLocalPose({5, 0, 0}, Quat::AngleAxis(90, Vec3::Up()), {2, 2, 2});
    SceneObject& b = scene.CreateObject("b");
    b.SetLocalPosition({5, 0, 3});
    b.SetParent(&a);
    // By default the world placement is kept. World scale 1 under a parent scaled by 2 means the
    // local scale has become 0.5.
    ExpectNear(b.Position(), {5, 0, 3});
    ExpectNear(b.LossyScale(), {1, 1, 1});
    EXPECT_EQ(a.ChildCount(), 1);
    EXPECT_EQ(scene.RootCount(), 1);

    b.SetParent(nullptr);
    EXPECT_EQ(scene.RootCount(), 2);
    ExpectNear(b.Position(), {5, 0, 3});

    // With false the local numbers are kept instead, so the object moves in the world: local
    // (5,0,3) now lies at (11,0,-10).
    b.SetParent(&a, false);
    ExpectNear(b.LocalPosition(), {5, 0, 3});
}

TEST_F(SceneObjectTest, ParentingUnderOwnDescendantIsRefused) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = a.AddChild("b");
    // Accepting this would close a loop between a and b. The call is ignored and both parents stay
    // as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST_F(SceneObjectTest, RotateAroundTurnsPositionAndRotationClockwise) {
    SceneObject& o = scene.CreateObject("o");
    o.SetPosition({0, 0, 2});
    o.RotateAround(Vec3::Zero(), Vec3::Up(), 90.0f);
    // The point 2 ahead of the centre ends 2 to its right, and the object's own rotation turns by
    // the same 90 degrees.
    ExpectNear(o.Position(), {2, 0, 0});
    ExpectNear(o.Forward(), Vec3::Right());
}

TEST_F(SceneObjectTest, LookAtKeepsRotationForZeroDirection) {
    SceneObject& o = scene.CreateObject("o");
    o.SetRotation(Quat::AngleAxis(30, Vec3::Up()));
    // The target is the object's own position, which gives no direction to face, so the old
    // rotation has to stay.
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
    // Only a rise is checked; how far the version moves is not fixed here.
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
    // Putting c first shifts the others back by one, so b goes from 1 to 2.
    EXPECT_EQ(b.SiblingIndex(), 2);
}

TEST_F(SceneObjectTest, TakingObjectsOutOfTheMiddleKeepsTheOrderOfTheRest) {
    SceneObject& p = scene.CreateObject("p");
    std::vector<SceneObject*> children;
    for (int i = 0; i < 8; ++i) {
        children.push_back(&p.AddChild("c" + std::to_string(i)));
    }
    // Released, destroyed and re-parented out of the middle, the ends and in between reads.
    std::unique_ptr<SceneObject> released = p.ReleaseChild(*children[2]);
    // Destroyed in the opposite order to their place among the siblings, and both removed by one
    // flush.
    scenes.Destroy(*children[5]);
    scenes.Destroy(*children[0]);
    scenes.FlushDestroyed();
    // Without c2, c5 and c0 the row is c1, c3, c4, c6, c7, which puts c6 at 3.
    EXPECT_EQ(children[6]->SiblingIndex(), 3);
    children[3]->SetParent(nullptr);
    scenes.Destroy(*children[7]);
    scenes.FlushDestroyed();
    std::vector<std::string> names;
    for (int i = 0; i < p.ChildCount(); ++i) {
        names.push_back(p.Child(i)->name);
        EXPECT_EQ(p.Child(i)->SiblingIndex(), i);
    }
    // c3 has become a root and c7 is destroyed, leaving these three with indices 0 to 2.
    EXPECT_EQ(names, (std::vector<std::string>{"c1", "c4", "c6"}));
    children[6]->SetAsFirstSibling();
    EXPECT_EQ(p.Child(0), children[6]);
    // The row is now c6, c1, c4.
    EXPECT_EQ(children[4]->SiblingIndex(), 2);
    // The roots are p and, added after it, c3.
    EXPECT_EQ(scene.RootCount(), 2);
    EXPECT_EQ(&scene.RootAt(1), children[3]);
    p.AdoptChild(std::move(released));
    // An adopted child goes to the end, behind the three that are left.
    EXPECT_EQ(p.Child(3)->name, "c2");
}

TEST_F(SceneObjectTest, ABatchOfDestroyedRootsLeavesTheSurvivorsInOrder) {
    std::vector<SceneObject*> roots;
    for (int i = 0; i < 1000; ++i) {
        roots.push_back(&scene.CreateObject(std::to_string(i)));
    }
    for (int i = 0; i < 1000; ++i) {
        if (i % 3 != 0) {
            scenes.Destroy(*roots[static_cast<std::size_t>(i)]);
        }
    }
    scenes.FlushDestroyed();
    // The multiples of 3 from 0 to 999 survive: 333 and the zero make 334. Survivor i is therefore
    // the root named 3 * i, up to 999 for i = 333.
    ASSERT_EQ(scene.RootCount(), 334);
    for (int i = 0; i < scene.RootCount(); ++i) {
        EXPECT_EQ(scene.RootAt(i).name, std::to_string(3 * i));
    }
}

TEST_F(SceneObjectTest, WatchedObjectsReportTheirOwnPoseChangesOnceUntilTaken) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.AddChild("child");
    SceneObject& other = scene.CreateObject("other");
    child.AddPoseWatch();
    // Watches are counted, so two adds need two removes before reporting stops.
    child.AddPoseWatch();
    parent.SetPosition({1, 0, 0});
    other.SetPosition({1, 0, 0});
    // Moving the parent does change the child's world position, but a watch reports only changes
    // made to the object's own pose.
    EXPECT_TRUE(scenes.TakeWatchedPoseChanges().empty()) << "neither is watched";
    child.SetLocalPosition({0, 1, 0});
    child.SetLocalScale({2, 2, 2});
    std::vector<Platform::Handle<SceneObject>> changes = scenes.TakeWatchedPoseChanges();
    // Two changes before the take give one entry, and the take empties the list.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Get(), &child);
    // Still watched once: reported again after the take; then no longer.
    child.RemovePoseWatch();
    child.SetLocalPosition({0, 2, 0});
    EXPECT_EQ(scenes.TakeWatchedPoseChanges().size(), 1u);
    child.RemovePoseWatch();
    child.SetLocalPosition({0, 3, 0});
    EXPECT_TRUE(scenes.TakeWatchedPoseChanges().empty());
    // A watched object destroyed after its change reads as gone.
    other.AddPoseWatch();
    other.SetPosition({2, 0, 0});
    scenes.Destroy(other);
    scenes.FlushDestroyed();
    changes = scenes.TakeWatchedPoseChanges();
    // The entry is kept although its object is gone, so a reader of the list has to check each
    // handle for null.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Get(), nullptr);
}
