// Explosions and particle effects: the blast trigger (real physics) collects what stands inside its radius,
// the explosion damages and pushes exactly those, and effects attach to a target's points; an applier acts
// only while active, and a target registered again sends its old effects back.
#include "game/combat/ExplosionSystem.h"

#include <gtest/gtest.h>

#include "framework/pool/PoolSystem.h"
#include "game/combat/ExplosionComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/PFXApplierComponent.h"
#include "game/combat/PFXApplierSystem.h"
#include "game/combat/PFXTargetComponent.h"
#include "game/combat/PFXTargetSystem.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/kit/TestWorld.h"
#include "tests/platform/ExpectVec.h"

using Platform::Vec3;
using Tavrilo::ExplosionComponent;
using Tavrilo::HealthComponent;
using Tavrilo::PFXTargetComponent;
using TavriloTest::ComponentOf;
using TavriloTest::TestWorld;

namespace {

// Builds a blast of radius 3 at the origin that does 40 damage and sets up to two fires per
// target. The tests place targets, switch the trigger on, let physics steps report what is inside
// and then raise OnExplode.
struct ExplosionTest : ::testing::Test {
    ExplosionTest() {
        auto& holder = world->MakeEntityComponent<ExplosionComponent>();
        blast = &holder.GetSceneObject();
        blast->SetPosition({0.0f, 0.0f, 0.0f});
        // Kinematic, so neither gravity nor a contact moves the blast away from the origin during
        // the steps.
        blast->AddBehaviour<Platform::PhysicsBody>().SetKinematic(true);
        auto& sphere = blast->AddBehaviour<Platform::SphereCollider>();
        sphere.SetRadius(3.0f);
        sphere.SetTrigger(true);
        explosion = &ComponentOf<ExplosionComponent>(holder);
        explosion->colliderProxy = &blast->AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        explosion->attackPower = 40;
        explosion->knockbackForce = 150.0f;
        explosion->spawnCountMax = 2;
        fire.Root().AddBehaviour<Kelbrin::EntityComponent>();
        explosion->pfxPrefab.Set(&fire);
        // The radius, the proxy, the damage and the effect are in place before the systems get to
        // see the explosion.
        world->Register(holder);
    }
    // A health (with effect points when points > 0) standing at position.
    Kelbrin::EntityComponent& Target(Vec3 position, int points = 0) {
        auto& holder = world->MakeEntityComponent<HealthComponent, PFXTargetComponent>();
        holder.GetSceneObject().SetPosition(position);
        holder.GetSceneObject().AddBehaviour<Platform::SphereCollider>().SetRadius(0.5f);
        auto& target = ComponentOf<PFXTargetComponent>(holder);
        // With points left at 0 the target has a PFXTargetComponent without any place for a fire,
        // so it takes damage and force alone.
        for (int i = 0; i < points; ++i) {
            target.pos.emplace_back(&holder.GetSceneObject().AddChild("point"));
        }
        world->Register(holder);
        return holder;
    }
    // The healths named in the damage events, in the order they were raised. A health hit twice
    // would be listed twice, so the size counts hits and not distinct targets.
    std::vector<const HealthComponent*> Damaged() const {
        std::vector<const HealthComponent*> hit;
        for (HealthComponent* h :
             world->recorder.ArgumentsOf<HealthComponent*>("OnPassImmunityThenApplyDamage", 0)) {
            hit.push_back(h);
        }
        return hit;
    }

    // HealthSystem is not named among these systems, so the tests judge damage by the recorded
    // events and not by currentHealth.
    std::unique_ptr<TestWorld> world = TestWorld::With<Kelbrin::PoolSystem, Tavrilo::PFXApplierSystem,
                                                       Tavrilo::PFXTargetSystem, Tavrilo::ExplosionSystem>();
    Platform::ObjectTemplate fire{"fx.fire", std::make_unique<Platform::SceneObject>("fire")};
    Platform::SceneObject* blast = nullptr;
    ExplosionComponent* explosion = nullptr;
};

} // namespace

TEST_F(ExplosionTest, OnlyWhatStandsInsideTheSwitchedOnTriggerIsDamagedAndPushedAwayFlat) {
    Kelbrin::EntityComponent& near = Target({1.0f, 0.0f, 0.0f});
    // Its distance is the root of 1 + 6.25, about 2.69, which is inside the radius of 3. The
    // height of 1 is what makes the flattened force below differ from the full one.
    Kelbrin::EntityComponent& edge = Target({0.0f, 1.0f, -2.5f});
    Target({6.0f, 0.0f, 0.0f});
    world->Steps(2);
    world->bus().OnExplode.Raise(*explosion);
    EXPECT_EQ(world->recorder.Count("OnPassImmunityThenApplyDamage"), 0) << "the trigger starts off";

    world->bus().OnEnableExplosionCollider.Raise(*explosion);
    // The trigger fills its list from physics contacts, so steps must run between switching it on
    // and the explosion. The two steps before it was switched on collected nothing.
    world->Steps(2);
    world->bus().OnExplode.Raise(*explosion);
    // Asserted, since the code below reads the first two entries.
    ASSERT_EQ(Damaged().size(), 2u) << "the one 6 m away is beyond the radius";
    EXPECT_EQ(world->recorder.ArgumentsOf<std::int32_t>("OnPassImmunityThenApplyDamage", 1),
              (std::vector<std::int32_t>{40, 40}));
    const std::vector<Vec3> forces = world->recorder.ArgumentsOf<Vec3>("OnApplyForceToHealth", 1);
    const HealthComponent* first = Damaged()[0];
    // The order in which the trigger collects its targets is not fixed. Damage and force are
    // matched by index, so finding near in the damage list tells which force belongs to it.
    const bool nearFirst = first == &ComponentOf<HealthComponent>(near);
    ExpectNear(forces[nearFirst ? 0 : 1], Vec3{150.0f, 0.0f, 0.0f});
    // Normalised in 3D before the height is dropped: shorter than the force.
    const Vec3 edgeDirection = Vec3{0.0f, 1.0f, -2.5f}.Normalized();
    // The z of the unit vector is -2.5 / 2.69, about -0.93, so the push is about 139 instead of
    // 150. Flattening before normalising would give the full 150 and fail here.
    ExpectNear(forces[nearFirst ? 1 : 0], Vec3{0.0f, 0.0f, edgeDirection.z * 150.0f});
    (void)edge;
}

TEST_F(ExplosionTest, TheExplosionSetsItsFireOnTheTargetsInsideAtDistinctPoints) {
    Kelbrin::EntityComponent& five = Target({1.0f, 0.0f, 0.0f}, 5);
    world->bus().OnEnableExplosionCollider.Raise(*explosion);
    world->Steps(2);
    world->bus().OnExplode.Raise(*explosion);
    EXPECT_TRUE(world->recorder.Saw({"OnExplode", "OnPassImmunityThenApplyDamage", "OnApplyForceToHealth",
                                     "OnSpawnPFXOnTarget", "OnSpawnedEntity"}));
    int burning = 0;
    for (const auto& point : ComponentOf<PFXTargetComponent>(five).pos) {
        // The target has five points for two fires, so a point holding two would mean the same one
        // was picked twice within a batch.
        EXPECT_LE(point->ChildCount(), 1);
        burning += point->ChildCount();
    }
    EXPECT_EQ(burning, 2);
}

TEST_F(ExplosionTest, DisablingTheTriggerEmptiesItsListsSoALaterExplosionHitsNothing) {
    Target({1.0f, 0.0f, 0.0f});
    world->bus().OnEnableExplosionCollider.Raise(*explosion);
    world->Steps(2);
    // Makes sure the target really was collected; an empty list after the disabling would
    // otherwise show nothing.
    ASSERT_EQ(explosion->currentHealthsInCollider.size(), 1u);
    world->bus().OnDisableExplosionCollider.Raise(*explosion);
    EXPECT_TRUE(explosion->currentHealthsInCollider.empty());
    // The target still stands within the radius. It is spared because the explosion works from the
    // collected list and does not search the surroundings itself.
    world->bus().OnExplode.Raise(*explosion);
    EXPECT_EQ(world->recorder.Count("OnPassImmunityThenApplyDamage"), 0);
}

TEST_F(ExplosionTest, ATargetGoneBeforeTheBlastIsSkippedAndARegisteredAgainTargetLosesItsOldFire) {
    Kelbrin::EntityComponent& doomed = Target({1.0f, 0.0f, 0.0f}, 2);
    Kelbrin::EntityComponent& burning = Target({-1.0f, 0.0f, 0.0f}, 2);
    world->bus().OnEnableExplosionCollider.Raise(*explosion);
    world->Steps(2);
    world->services().scenes->Destroy(doomed.GetSceneObject());
    // The target is destroyed after the trigger collected it, and this frame lets the destruction
    // take effect. The explosion then meets an entry whose health is gone and must pass over it.
    world->Frame(TestWorld::STEP);
    world->bus().OnExplode.Raise(*explosion);
    EXPECT_EQ(Damaged().size(), 1u);
    auto& points = ComponentOf<PFXTargetComponent>(burning).pos;
    // Two points and two fires per batch, so both points burn before the target is taken out and
    // registered again.
    ASSERT_EQ(points[0]->ChildCount() + points[1]->ChildCount(), 2);
    world->bus().OnRemovedEntity.Raise(*burning.owner);
    // Cleared after the target's own removal was raised, so the two removals counted below are
    // those of its old fires.
    world->recorder.Clear();
    world->bus().OnSpawnedEntity.Raise(*burning.owner);
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 2);
}

TEST_F(ExplosionTest, AnApplierSetsNothingAlightUntilActiveThenEveryTouchAddsABatch) {
    auto& holder = world->MakeEntityComponent<Tavrilo::PFXApplierComponent>();
    holder.GetSceneObject().AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
    auto& applier = ComponentOf<Tavrilo::PFXApplierComponent>(holder);
    applier.colliderProxy = &holder.GetSceneObject().AddBehaviour<Tavrilo::ColliderTriggerProxy>();
    applier.pfxPrefab.Set(&fire);
    applier.spawnCountMax = 2;
    world->Register(holder);
    // Stands 20 away from the applier and the blast, so the touches in this test are the ones
    // passed to the proxy by hand.
    Kelbrin::EntityComponent& pine = Target({20.0f, 0.0f, 0.0f}, 3);
    Platform::Collider& pineCollider = *pine.GetSceneObject().GetBehaviour<Platform::Collider>();
    EXPECT_FALSE(applier.colliderProxy->Collider()->IsEnabled());
    // The proxy still forwards a touch made by hand although its collider is off, so the applier
    // has to check for itself that it is active.
    applier.colliderProxy->OnTriggerEnter(pineCollider);
    EXPECT_EQ(world->recorder.Count("OnSpawnPFXOnTarget"), 0);

    world->bus().OnActivatePFXApplier.Raise(applier);
    EXPECT_TRUE(applier.colliderProxy->Collider()->IsEnabled());
    applier.colliderProxy->OnTriggerEnter(pineCollider);
    applier.colliderProxy->OnTriggerEnter(pineCollider);
    EXPECT_EQ(world->recorder.Count("OnSpawnPFXOnTarget"), 2);
    int flames = 0;
    for (const auto& point : ComponentOf<PFXTargetComponent>(pine).pos) {
        flames += point->ChildCount();
    }
    // Two touches of two fires each. The target has three points, so at least one carries more
    // than one fire: points are distinct within a batch, not across batches.
    EXPECT_EQ(flames, 4);
    world->bus().OnDeactivatePFXApplier.Raise(applier);
    applier.colliderProxy->OnTriggerEnter(pineCollider);
    EXPECT_EQ(world->recorder.Count("OnSpawnPFXOnTarget"), 2);
}
