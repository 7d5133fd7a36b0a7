// Gravity points: the pull at each point is an acceleration of CurrentGravityForce × dt per step, and an
// off-centre point also turns the body.
#include "game/player/GravityApplierSystem.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/player/GravityApplierComponent.h"
#include "platform/physics/SphereCollider.h"
#include "tests/kit/TestWorld.h"

TEST(GravityApplierSystem, EachPointPullsDownAndAnOffCentrePointTurnsTheBody) {
    auto world = TavriloTest::TestWorld::With<Tavrilo::GravityApplierSystem>();
    auto& holder = world->MakeEntityComponent<Tavrilo::GravityApplierComponent>();
    Platform::SceneObject& object = holder.GetSceneObject();
    auto& body = object.AddBehaviour<Platform::PhysicsBody>();
    // The body's own gravity is off so that the velocity measured below comes from the points
    // alone.
    body.useGravity = false;
    body.SettingsChanged();
    object.AddBehaviour<Platform::SphereCollider>();
    auto* component = world->Register(holder).GetComponent<Tavrilo::GravityApplierComponent>();
    ASSERT_EQ(component->rb.Get(), &body) << "the owner's body by default";
    component->gravityForce = 300.0f;
    // The first point stays at the owner's centre and only pulls. The second sits one unit along
    // x, so its downward pull also has a lever arm and turns the body about z.
    component->points = {&object.AddChild("centre"), &object.AddChild("side")};
    component->points[1]->SetLocalPosition({1.0f, 0.0f, 0.0f});

    world->Step();
    const float dt = TavriloTest::TestWorld::STEP;
    // Each of the two points adds 300 × dt as an acceleration, and the step applies it over dt
    // again. With a dt of 0.02 that would be -2 × 300 × 0.0004 = -0.24.
    EXPECT_NEAR(body.Velocity().y, -2.0f * 300.0f * dt * dt, 1e-4f);
    EXPECT_GT(std::abs(body.AngularVelocity().z), 0.0f);
}
