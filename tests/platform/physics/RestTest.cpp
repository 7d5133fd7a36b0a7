// Colliders and bodies that stay put rest: the world stops syncing them every step and the engine stops
// testing pairs of resting objects, yet every change by code still reaches the engine in the next step.
#include "physics/PhysicsFixture.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {

class RestTest : public PhysicsFixture {
protected:
    // Long enough for anything left alone to come to rest.
    static constexpr int REST = 120;
};

using Kinds = std::vector<std::string>;

} // namespace

TEST_F(RestTest, AResolvedStaticColliderWakesWhenItItsAncestorsItsShapeOrItsSwitchChange) {
    SceneObject& holder = Object("holder", {0, 0, 0});
    SceneObject& zoneObject = holder.AddChild("zone");
    auto& zone = zoneObject.AddBehaviour<BoxCollider>();
    zone.SetSize({1, 1, 1});
    zone.SetTrigger(true);
    PhysicsBody& held = Ball("held", {5, 0, 0});
    held.SetKinematic(true);
    CallbackRecorder& log = Record(zoneObject);
    Steps(REST);
    EXPECT_EQ(world.AwakeColliderCount(), 0u) << "nothing moved";
    EXPECT_EQ(world.RestingColliderCount(), 2u);

    // The ancestor moves the resting zone onto the ball.
    holder.SetPosition({5, 0, 0});
    Steps(1);
    // Shrunk off the ball while at rest again, then switched off and on.
    Steps(REST);
    zone.SetSize({0.1f, 0.1f, 0.1f});
    zone.SetCenter({0, 2, 0});
    Steps(1);
    Steps(REST);
    zone.SetCenter({0, 0, 0});
    zone.SetEnabled(false);
    Steps(1);
    zone.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Log(log), (Kinds{"triggerEnter:held", "triggerExit:held", "triggerEnter:held"}));
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls[0].step, REST + 1);
    EXPECT_EQ(log.calls[1].step, 2 * REST + 2);
    EXPECT_EQ(log.calls[2].step, 3 * REST + 4);
}

TEST_F(RestTest, ASleepingBodyKeepsItsContactUntilCodeMovesTheGroundFromUnderIt) {
    world.SetGravity({0, -9.81f, 0});
    SceneObject& ground = Object("ground", {0, -0.5f, 0});
    ground.AddBehaviour<BoxCollider>().SetSize({10, 1, 10});
    PhysicsBody& ball = Ball("ball", {0, 0.3f, 0});
    ball.useGravity = true;
    ball.SettingsChanged();
    CallbackRecorder& log = Record(ball.GetSceneObject());
    Steps(4 * REST);
    ASSERT_TRUE(ball.IsSleeping());
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].kind, "contactEnter");
    // Asleep on resting ground: the pair is not tested any more, and it still holds.
    Steps(REST);
    EXPECT_EQ(log.calls.size(), 1u);
    ground.SetPosition({0, -50, 0});
    Steps(1);
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(log.calls[1].kind, "contactExit");
    EXPECT_EQ(log.calls[1].step, 5 * REST + 1);
}

TEST_F(RestTest, ARestingBodyMovedByCodeOrStruckByAnotherMovesAgain) {
    world.SetGravity({0, -9.81f, 0});
    Object("ground", {0, -0.5f, 0}).AddBehaviour<BoxCollider>().SetSize({40, 1, 40});
    PhysicsBody& ball = Ball("ball", {0, 0.25f, 0});
    ball.useGravity = true;
    ball.SettingsChanged();
    Steps(4 * REST);
    ASSERT_TRUE(ball.IsSleeping());
    EXPECT_EQ(world.AwakeColliderCount(), 0u) << "the ground and the sleeping ball's sphere rest";
    // Teleported by code: it falls from there.
    ball.GetSceneObject().SetPosition({0, 3, 0});
    Steps(10);
    EXPECT_LT(ball.Position().y, 3.0f);
    EXPECT_GT(ball.Position().y, 0.5f);
    Steps(4 * REST);
    ASSERT_TRUE(ball.IsSleeping());
    // Struck by a second ball: the engine wakes it and its new poses reach its object.
    PhysicsBody& striker = Ball("striker", {-3, 0.25f, 0});
    striker.SetVelocity({8, 0, 0});
    Steps(30);
    EXPECT_GT(ball.Position().x, 0.5f);
}
