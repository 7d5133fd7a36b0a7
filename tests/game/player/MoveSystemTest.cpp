// Walking by physics on a real body: the ramp, the push, the speed cap and the brake, the height band,
// the turn, and what an inactive movement leaves alone.
#include "game/player/MoveSystem.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/player/MoveComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "platform/physics/SphereCollider.h"
#include "tests/kit/TestWorld.h"
#include "tests/platform/ExpectVec.h"

using Platform::Vec2;
using Platform::Vec3;

namespace {

// One walking entity on a real physics body. Gravity is off and rotation about x and z is frozen,
// so the height, speed and turn about y that the tests measure come from the movement system and
// not from falling or tipping over.
struct MoveTest : ::testing::Test {
    MoveTest() {
        auto& holder =
            world->MakeEntityComponent<Tavrilo::MoveComponent, Tavrilo::PlayerAnimationComponent>();
        Platform::SceneObject& object = holder.GetSceneObject();
        body = &object.AddBehaviour<Platform::PhysicsBody>();
        body->useGravity = false;
        body->constraints.freezeRotationX = true;
        body->constraints.freezeRotationZ = true;
        body->SettingsChanged();
        object.AddBehaviour<Platform::SphereCollider>();
        // Registered only once the body and collider are attached, so the system meets a complete
        // entity.
        entity = &world->Register(holder);
        move = entity->GetComponent<Tavrilo::MoveComponent>();
    }
    // The ramp the animation step was handed, every step.
    std::vector<float> WalkRatios() const {
        // Argument 1 of the event is the ramp value; one entry is recorded for each time the event
        // is raised.
        return world->recorder.ArgumentsOf<float>("OnPlayerAnimationWalk", 1);
    }
    // Holds the pad at direction d for n steps.
    void Hold(Vec2 d, int n) {
        for (int i = 0; i < n; ++i) {
            // The direction is raised again before every step, the way a held pad keeps reporting
            // it.
            world->bus().OnMove.Raise(*move, d);
            world->Step();
        }
    }
    Platform::SceneObject& Object() { return *entity->gameObject; }

    std::unique_ptr<TavriloTest::TestWorld> world = TavriloTest::TestWorld::With<Tavrilo::MoveSystem>();
    Platform::PhysicsBody* body = nullptr;
    Kelbrin::Entity* entity = nullptr;
    Tavrilo::MoveComponent* move = nullptr;
};

} // namespace

// The ramp gains 0.02 per step, as 1 / 50. The fall is faster: still above zero after eight steps
// and at zero after the ninth.
TEST_F(MoveTest, TheRampRisesForFiftyStepsOfHeldInputAndFallsInNineAfterRelease) {
    Hold({1.0f, 0.0f}, 49);
    EXPECT_LT(move->currentAccelerationScale, 1.0f);
    Hold({1.0f, 0.0f}, 1);
    EXPECT_NEAR(move->currentAccelerationScale, 1.0f, 1e-5f);
    world->bus().OnStopMoving.Raise(*move);
    world->Steps(8);
    EXPECT_GT(move->currentAccelerationScale, 0.0f);
    world->Step();
    // Compared exactly, because the ramp must stop at zero and not run below it.
    EXPECT_EQ(move->currentAccelerationScale, 0.0f);
    const std::vector<float> walkRatios = WalkRatios();
    // 50 held steps plus 9 released ones. Index 49 is therefore the fiftieth step, where the ramp
    // is full.
    ASSERT_EQ(walkRatios.size(), 59u) << "the animation step gets the ramp every step";
    EXPECT_NEAR(walkRatios[49], 1.0f, 1e-5f);
    EXPECT_EQ(walkRatios.back(), 0.0f);
}

TEST_F(MoveTest, TheSpeedFactorAddsTheDeflectionToTheRampAndThePushActsInTheNextStep) {
    // The ramp is set to full directly, which spares the fifty steps and keeps the body at rest,
    // so the v.x term is zero.
    move->currentAccelerationScale = 1.0f;
    world->bus().OnMove.Raise(*move, {0.5f, 0.0f});
    world->Step();
    // speed = 5000 × (0.5 + 1); the step gets dt × (speed × d.x − v.x) as an acceleration over dt.
    const float dt = TavriloTest::TestWorld::STEP;
    // The deflection of 0.5 counts twice, once in the speed factor and once as the direction: 5000
    // × 1.5 × 0.5 = 3750, times dt².
    EXPECT_NEAR(body->Velocity().x, dt * dt * 5000.0f * 1.5f * 0.5f, 1e-3f);
    EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-5f);
}

TEST_F(MoveTest, AFastBodyIsCappedAndAReleaseBrakesOnceInstead) {
    // Both read the velocity before this step's push; the push (no pad: toward rest, dt² × −v) acts after.
    body->SetVelocity({20.0f, 0.0f, 0.0f});
    world->Step();
    // The cap cuts 20 down to 11 within one step; the tolerance leaves room for the small push
    // that follows.
    EXPECT_NEAR(body->Velocity().x, 11.0f, 0.01f);

    // 14 lies above the cap on purpose, so the result tells the two paths apart: braking gives 8,
    // capping would give 11.
    body->SetVelocity({0.0f, 0.0f, 14.0f});
    world->bus().OnStopMoving.Raise(*move);
    world->Step();
    EXPECT_NEAR(body->Velocity().z, 8.0f, 0.01f) << "14 / 1.75, not the cap of 11";
    // The flag clears itself after one step. If it stayed set, the speed would be divided by 1.75
    // again in each following step.
    EXPECT_FALSE(move->isBrakingMove);
}

TEST_F(MoveTest, TheHeightBandPutsTheEntityBackAndATinyDirectionChangesNothing) {
    // 0.5 is above the band and -0.5 below it, so the two steps put the entity on the upper edge
    // at 0.33 and on the lower edge at -0.01.
    Object().SetPosition({1.0f, 0.5f, 2.0f});
    world->Step();
    EXPECT_NEAR(Object().Position().y, 0.33f, 1e-4f);
    Object().SetPosition({1.0f, -0.5f, 2.0f});
    world->Step();
    EXPECT_NEAR(Object().Position().y, -0.01f, 1e-4f);

    world->bus().OnMove.Raise(*move, {0.0f, 1.0f});
    // A direction this short is dropped whole: both the direction and the speed multiplier keep
    // the values of the (0, 1) raised just before.
    world->bus().OnMove.Raise(*move, {0.000001f, 0.0f});
    EXPECT_EQ(move->currentDirection, Vec2(0.0f, 1.0f));
    EXPECT_EQ(move->moveSpeedMultiplier, 1.0f);
}

TEST_F(MoveTest, TheBodyTurnsTowardTheWalkingDirectionWithAGrowingTurnSpeed) {
    Hold({1.0f, 0.0f}, 3);
    // The turn speed grows by 2 per step, so three steps give 6. It reaches its limit of 10 after
    // five, and the other steps of the next hold leave time to finish the turn.
    EXPECT_NEAR(move->currentRotateSpeed, 6.0f, 1e-4f);
    Hold({1.0f, 0.0f}, 60);
    EXPECT_EQ(move->currentRotateSpeed, 10.0f);
    ExpectNear(Object().Forward(), Vec3::Right(), 1e-3f);
}

TEST_F(MoveTest, DeactivatedMovementNeitherPushesTurnsClampsNorAnimates) {
    // A direction is stored before the deactivation, so the system would have something to push,
    // turn and animate with if it went on working.
    world->bus().OnMove.Raise(*move, {1.0f, 0.0f});
    world->bus().OnDeactivateMoveComponent.Raise(*move);
    world->bus().OnMove.Raise(*move, {0.0f, 1.0f});
    EXPECT_EQ(move->currentDirection, Vec2(1.0f, 0.0f)) << "pad moves are ignored while inactive";
    // Well above the band's upper edge of 0.33, so a clamp that still ran would pull the entity
    // down.
    Object().SetPosition({0.0f, 2.0f, 0.0f});
    world->Steps(5);
    EXPECT_NEAR(Object().Position().y, 2.0f, 1e-5f);
    ExpectNear(body->Velocity(), Vec3::Zero(), 1e-6f);
    ExpectNear(Object().Forward(), Vec3::Forward(), 1e-6f);
    EXPECT_TRUE(WalkRatios().empty());

    world->bus().OnActivateMoveComponent.Raise(*move);
    world->Step();
    // The five inactive steps were skipped, not saved up: after reactivation one step gives one
    // entry.
    EXPECT_EQ(WalkRatios().size(), 1u);
}
