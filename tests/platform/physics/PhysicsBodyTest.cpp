/*
 * Checks PhysicsBody against hand-worked physics in a real Bullet world with steps of 0.02 s. A
 * test sets up a body, pushes it or writes its state, runs Steps, and compares velocity or
 * position with a formula. Several tests look before the step as well, since impulses show at once
 * while forces and accelerations wait for it. The others cover the links between body and scene
 * object: kinematic mode, teleports, deactivation, frozen axes and field validation.
 */
#include "platform/physics/PhysicsBody.h"

#include "ExpectVec.h"
#include "physics/PhysicsFixture.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class PhysicsBodyTest : public PhysicsFixture {};

struct ForceCase {
    ForceMode mode;
    Vec3 force;
    float mass;
    int steps;
    // Velocity expected after applying the force before each of the steps.
    Vec3 expected;
};

} // namespace

TEST_F(PhysicsBodyTest, EachForceModeGivesTheVelocityItsIntegrationGives) {
    // With dt = 0.02 the rows work out as 3 * 0.02 * 50 = 3, 4 * 0.02 / 2 * 10 = 0.4, 1 / 4 * 3 =
    // 0.75 and 0.5 * 4 = 2. The masses differ from 1, so a mode that wrongly used or ignored mass
    // would fail.
    const ForceCase cases[] = {
        {ForceMode::Acceleration, {3, 0, 0}, 2.0f, 50, {3.0f, 0, 0}},     // a * dt * n, mass ignored
        {ForceMode::Force, {4, 0, 0}, 2.0f, 10, {0.4f, 0, 0}},            // F * dt / m * n
        {ForceMode::Impulse, {0, 0, 1}, 4.0f, 3, {0, 0, 0.75f}},          // J / m * n
        {ForceMode::VelocityChange, {0, 0.5f, 0}, 9.0f, 4, {0, 2.0f, 0}}, // dv * n
    };
    for (const ForceCase& c : cases) {
        PhysicsBody& body = Ball("ball", {0, 0, 0});
        body.mass = c.mass;
        body.SettingsChanged();
        for (int i = 0; i < c.steps; ++i) {
            body.AddForce(c.force, c.mode);
            Steps(1);
        }
        ExpectNear(body.Velocity(), c.expected, 1e-4f);
        scenes.Destroy(body.GetSceneObject());
        // The next case puts its ball at the same spot, so the old one has to be gone before then
        // or the two would collide.
        scenes.FlushDestroyed();
    }
}

TEST_F(PhysicsBodyTest, PushedByAnAccelerationMovesAsSemiImplicitEulerIntegrates) {
    PhysicsBody& body = Ball("ball", {0, 0, 0});
    // The formula gives 3 * 0.0004 * 1275 = 1.53. Moving before updating the velocity would give
    // 1.47, well outside the tolerance.
    const int steps = 50;
    for (int i = 0; i < steps; ++i) {
        body.AddForce({3, 0, 0}, ForceMode::Acceleration);
        Steps(1);
    }
    // x = a * dt^2 * n (n + 1) / 2
    EXPECT_NEAR(body.GetSceneObject().Position().x, 3.0f * DT * DT * steps * (steps + 1) / 2.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, ImpulsesActAtOnceAndAccelerationsSurviveAVelocityWriteBeforeTheStep) {
    PhysicsBody& body = Ball("ball", {0, 0, 0});
    body.AddForce({2, 0, 0}, ForceMode::Impulse);
    ExpectNear(body.Velocity(), {2, 0, 0});
    body.AddForce({0, 0, 10}, ForceMode::Acceleration);
    ExpectNear(body.Velocity(), {2, 0, 0});
    // Overwrites the velocity but not the waiting acceleration, which the step then adds as 10 *
    // 0.02 = 0.2.
    body.SetVelocity(Vec3::Zero());
    Steps(1);
    ExpectNear(body.Velocity(), {0, 0, 10 * DT});
}

TEST_F(PhysicsBodyTest, AccelerationAtAPointTurnsTheBodyWhateverItsInertia) {
    PhysicsBody& light = Ball("light", {0, 0, 0});
    // Differs from the light ball in both radius and mass, hence in inertia, yet must turn at the
    // same rate.
    PhysicsBody& heavy = Ball("heavy", {5, 0, 0}, 1.0f);
    heavy.mass = 50.0f;
    heavy.SettingsChanged();
    // Shape sizes set after the colliders joined apply at the next sync.
    Steps(1);
    // Each push acts one unit to the right of its ball's centre, so both have the same lever arm
    // of (1, 0, 0).
    light.AddForceAtPosition({0, -1, 0}, {1, 0, 0}, ForceMode::Acceleration);
    heavy.AddForceAtPosition({0, -1, 0}, {6, 0, 0}, ForceMode::Acceleration);
    Steps(1);
    // (1, 0, 0) x (0, -1, 0) = (0, 0, -1), times dt.
    ExpectNear(light.AngularVelocity(), {0, 0, -DT}, 1e-4f);
    ExpectNear(heavy.AngularVelocity(), {0, 0, -DT}, 1e-4f);
}

TEST_F(PhysicsBodyTest, ExplosionPushesAwayFallingOffLinearlyToTheRadius) {
    PhysicsBody& near = Ball("near", {1, 0, 0});
    // Five units from the centre with a radius of 4, so it gets no push at all.
    PhysicsBody& outside = Ball("outside", {0, 0, 5});
    near.AddExplosionForce(100.0f, Vec3::Zero(), 4.0f);
    outside.AddExplosionForce(100.0f, Vec3::Zero(), 4.0f);
    Steps(1);
    // F = 100 * (1 - 1 / 4) = 75 along +x, in Force mode: dv = F * dt / m.
    ExpectNear(near.Velocity(), {75.0f * DT, 0, 0}, 1e-4f);
    ExpectNear(outside.Velocity(), Vec3::Zero());
}

TEST_F(PhysicsBodyTest, KinematicBodyIsMovedByCodeNotSimulated) {
    world.SetGravity({0, -9.81f, 0});
    PhysicsBody& body = Ball("held", {0, 2, 0});
    body.useGravity = true;
    body.SettingsChanged();
    body.SetKinematic(true);
    // The repeated call must change nothing: a single SetKinematic(false) below is enough to undo
    // both.
    body.SetKinematic(true);
    // Neither a velocity write nor an impulse may stick to a kinematic body, or it would shoot off
    // once released.
    body.SetVelocity({5, 0, 0});
    body.AddForce({0, 100, 0}, ForceMode::Impulse);
    ExpectNear(body.Velocity(), Vec3::Zero());
    body.GetSceneObject().SetPosition({1, 3, 0});
    Steps(5);
    ExpectNear(body.GetSceneObject().Position(), {1, 3, 0});
    body.SetKinematic(false);
    Steps(1);
    // Gravity pulls again from the first step after release, starting at the height set by code.
    EXPECT_LT(body.GetSceneObject().Position().y, 3.0f);
}

TEST_F(PhysicsBodyTest, ObjectsFollowBodiesAndATeleportByCodeKeepsTheVelocity) {
    PhysicsBody& body = Ball("ball", {0, 0, 0});
    body.SetVelocity({1, 0, 0});
    Steps(10);
    ExpectNear(body.GetSceneObject().Position(), {10 * DT, 0, 0});
    // The step takes over the new position and then moves on from it, so x ends at 1 * 0.02 with y
    // still 5.
    body.GetSceneObject().SetPosition({0, 5, 0});
    Steps(1);
    ExpectNear(body.GetSceneObject().Position(), {DT, 5, 0});
    ExpectNear(body.Velocity(), {1, 0, 0});
}

TEST_F(PhysicsBodyTest, SwitchedOffBodyLeavesTheWorldAndComesBackAtRest) {
    PhysicsBody& body = Ball("ball", {0, 0, 0});
    body.SetVelocity({1, 0, 0});
    Steps(1);
    body.GetSceneObject().SetActive(false);
    // The body has left the simulation, so the five steps below can't move the object.
    EXPECT_EQ(body.Link(), nullptr);
    Steps(5);
    ExpectNear(body.GetSceneObject().Position(), {DT, 0, 0});
    body.GetSceneObject().SetActive(true);
    ExpectNear(body.Velocity(), Vec3::Zero());
    // Shows that the old velocity is really gone: had it survived, x would now be 0.04.
    Steps(1);
    ExpectNear(body.GetSceneObject().Position(), {DT, 0, 0});
}

TEST_F(PhysicsBodyTest, FrozenAxesNeitherMoveNorTurn) {
    PhysicsBody& body = Ball("ball", {0, 0, 0});
    // The impulse loses its y part and keeps x. The off-centre push would move the ball along y
    // and spin it about z, and both of those are frozen.
    body.constraints.freezePositionY = true;
    body.constraints.freezeRotationX = true;
    body.constraints.freezeRotationZ = true;
    body.SettingsChanged();
    body.AddForce({1, 1, 0}, ForceMode::Impulse);
    body.AddForceAtPosition({0, -1, 0}, {1, 0, 0}, ForceMode::Acceleration);
    Steps(1);
    ExpectNear(body.Velocity(), {1, 0, 0});
    ExpectNear(body.AngularVelocity(), Vec3::Zero());
}

TEST(PhysicsBodyValidation, RejectsNonPositiveMassAndNegativeDrag) {
    // Validate needs no scene or world. It reports each bad field by name, mass before drag, and
    // also puts a usable value in its place: 1 for mass, 0 for drag.
    PhysicsBody body;
    body.mass = 0.0f;
    body.drag = -1.0f;
    FieldIssues issues;
    body.Validate(issues);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].path, "mass");
    EXPECT_EQ(issues[1].path, "drag");
    EXPECT_EQ(body.mass, 1.0f);
    EXPECT_EQ(body.drag, 0.0f);
}
