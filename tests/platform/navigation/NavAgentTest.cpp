// Agents on a navmesh built by the real Recast/Detour backend from a scene's static colliders.
#include "platform/navigation/NavAgent.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "platform/physics/BoxCollider.h"
#include "platform/recast/RecastNavigationWorld.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;

namespace {

constexpr float DT = 0.02f;

// Agents stand on the navmesh, a cell or so above the ground's top.
float Across(Vec3 a, Vec3 b) {
    // Leaves out y, so an agent standing slightly above the ground still counts as being at the
    // target.
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() {
        navigation.Attach(scenes);
        scene = &scenes.CreateScene("Map");
        // One unit thick and centred at y = -0.5, so its top lies at y = 0. It reaches from -15 to
        // 15 on x and z.
        Box("ground", {0, -0.5f, 0}, {30, 1, 30});
    }

    void Box(const char* name, Vec3 position, Vec3 size) {
        SceneObject& o = scene->CreateObject(name);
        o.SetPosition(position);
        o.AddBehaviour<BoxCollider>().SetSize(size);
    }
    NavAgent& Agent(Vec3 position) {
        SceneObject& o = scene->CreateObject("enemy");
        // The position is set before the agent is added, and tests ask IsOnNavMesh right after
        // this call without running a frame.
        o.SetPosition(position);
        return o.AddBehaviour<NavAgent>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            navigation.Update(DT);
        }
    }

    // Declared before the scenes, so the scenes and the agents in them are destroyed while the
    // navigation world still exists.
    RecastBackend::RecastNavigationWorld navigation;
    SceneManager scenes;
    Scene* scene = nullptr;
};

} // namespace

TEST_F(NavAgentTest, WalksAroundAnObstacleToItsDestination) {
    // Spans z from -6 to 6 on ground that reaches 15, which leaves a way round either end. It must
    // be there before BuildScene, which makes the mesh from the colliders.
    Box("wall", {0, 1, 0}, {1, 2, 12});
    ASSERT_GT(navigation.BuildScene(*scene).tiles, 0);
    NavAgent& agent = Agent({-6, 0, 0});
    agent.speed = 4.0f;
    agent.ParamsChanged();
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    float widest = 0.0f;
    // The limit is 1500 * 0.02 = 30 seconds, plenty for a detour at speed 4, and it keeps a stuck
    // agent from hanging the test.
    for (int frame = 0; frame < 1500 && Vec3::Distance(agent.Position(), {6, 0, 0}) > 0.1f; ++frame) {
        Frames(1);
        widest = std::max(widest, std::abs(agent.Position().z));
    }
    EXPECT_LT(Vec3::Distance(agent.Position(), {6, 0, 0}), 0.3f);
    EXPECT_GT(widest, 6.0f) << "the wall reaches to |z| = 6, so the path goes round it";
    EXPECT_FALSE(agent.PathPending());
    EXPECT_LT(agent.RemainingDistance(), 0.3f);
    // One more second lets the agent settle before its velocity is checked.
    Frames(50);
    EXPECT_LT(agent.Velocity().Magnitude(), 0.2f);
}

TEST_F(NavAgentTest, StopsWithinTheStoppingDistanceAndResumesWhenAllowed) {
    navigation.BuildScene(*scene);
    NavAgent& agent = Agent({-5, 0, 0});
    agent.stoppingDistance = 2.0f;
    agent.SetDestination({5, 0, 0});
    Frames(400);
    // The agent should halt about 2 units short; the band from 1.5 to 2.5 allows for braking.
    const float gap = Vec3::Distance(agent.Position(), {5, 0, 0});
    EXPECT_GT(gap, 1.5f);
    EXPECT_LT(gap, 2.5f);

    agent.stoppingDistance = 0.0f;
    agent.SetDestination({-5, 0, 0});
    // A few frames get the agent going, so that stopping it has something to stop.
    Frames(5);
    agent.SetStopped(true);
    agent.SetVelocity(Vec3::Zero());
    const Vec3 held = agent.Position();
    Frames(30);
    EXPECT_LT(Vec3::Distance(agent.Position(), held), 0.3f);
    // No new SetDestination follows: the agent must have kept (-5, 0, 0) through the stop.
    agent.SetStopped(false);
    Frames(400);
    EXPECT_LT(Vec3::Distance(agent.Position(), {-5, 0, 0}), 0.3f);
}

TEST_F(NavAgentTest, IsReseatedWhereSomethingElseMovedItsObject) {
    navigation.BuildScene(*scene);
    NavAgent& agent = Agent({0, 0, 0});
    Frames(1);
    // Moves the object behind the agent's back. The agent takes this over during the next frame,
    // whereas the Warp below is checked with no frame in between.
    agent.GetSceneObject().SetPosition({3, 0, 2});
    Frames(1);
    EXPECT_LT(Across(agent.Position(), {3, 0, 2}), 0.05f);
    ASSERT_TRUE(agent.Warp({-4, 0, -4}));
    EXPECT_LT(Across(agent.Position(), {-4, 0, -4}), 0.05f);
}

TEST_F(NavAgentTest, AStoppedAgentLeavesItsObjectWhereItIsCarriedAndWalksOnFromThere) {
    navigation.BuildScene(*scene);
    NavAgent& agent = Agent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    Frames(20);
    agent.SetStopped(true);
    // Lifted off the ground and carried aside, as a rope holds an enemy.
    for (int i = 0; i < 20; ++i) {
        // Runs one frame after each placement, so an agent that wrote its own position back would
        // show. The last z is 0.2 * 19 = 3.8.
        agent.GetSceneObject().SetPosition({-2.0f, 1.5f, 0.2f * static_cast<float>(i)});
        Frames(1);
    }
    ExpectNear(agent.GetSceneObject().Position(), {-2.0f, 1.5f, 3.8f});
    agent.SetStopped(false);
    // A single frame is enough to seat the agent on the mesh under the object, from y = 1.5 down
    // to the ground.
    Frames(1);
    EXPECT_LT(Across(agent.Position(), {-2.0f, 0, 3.8f}), 0.3f) << "seated below where it was let go";
    Frames(400);
    EXPECT_LT(Vec3::Distance(agent.Position(), {5, 0, 0}), 0.3f) << "and on to its destination";
}

TEST_F(NavAgentTest, AgentOffTheMeshOrDisabledIgnoresDestinationsQuietly) {
    navigation.BuildScene(*scene);
    // The ground ends at 15, so (100, 0, 100) has no mesh near it. The destination itself would be
    // valid, so it is the agent's own place that makes the call fail.
    NavAgent& far = Agent({100, 0, 100});
    EXPECT_FALSE(far.IsOnNavMesh());
    EXPECT_FALSE(far.SetDestination({0, 0, 0}));
    NavAgent& agent = Agent({0, 0, 0});
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({2, 0, 0}));
    // Enabling puts the agent back on the mesh at once; the next SetDestination succeeds without a
    // frame.
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.SetDestination({2, 0, 0}));
    // Switching off the whole object, not just the behaviour, takes the agent off the mesh as
    // well.
    agent.GetSceneObject().SetActive(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

// A ground wider than the navmesh's tiles is refused in a moment, with the reason, instead of building
// every tile of its range; the next scene's navmesh builds as usual.
TEST_F(NavAgentTest, AGroundSpanningMoreTilesThanTheNavmeshHoldsIsRefusedWithItsSize) {
    // 20000 / 16 = 1250, and the range touches 1251 tiles each way, over 1.5 million in all
    // against the 1024 allowed.
    Box("plain", {0, -0.5f, 0}, {20000, 1, 20000});
    const NavigationWorld::BuildResult refused = navigation.BuildScene(*scene);
    EXPECT_EQ(refused.tiles, 0);
    EXPECT_EQ(refused.error,
              "its walkable ground spans 1251 x 1251 tiles of 16 units; the navmesh holds 1024");

    Scene& small = scenes.CreateScene("Small");
    small.CreateObject("ground").AddBehaviour<BoxCollider>().SetSize({30, 1, 30});
    EXPECT_GT(navigation.BuildScene(small).tiles, 0);
}
