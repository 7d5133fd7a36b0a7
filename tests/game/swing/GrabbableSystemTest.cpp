#include "game/swing/GrabbableSystem.h"

#include <gtest/gtest.h>

#include "GrabFixture.h"
#include "game/combat/HealthComponent.h"
#include "game/common/HVType.h"

using Tavrilo::GrabbableComponent;
using TavriloTest::ComponentOf;

namespace {

struct Grabbable : TavriloTest::GrabFixture {
    Kelbrin::EntityComponent& log = MakeGrabbable({0.0f, 0.5f, 0.0f});
    GrabbableComponent& g = GrabbableOf(log);

    void Wear(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world->bus().OnIncreaseGrabbableApplyDamageCountByOne.Raise(g);
        }
    }
    // Thrown along +x at speed (the body's mass is 1).
    void Throw(float speed) {
        world->bus().OnThrowGrabbable.Raise(g, {1.0f, 0.0f, 0.0f}, speed, Platform::Vec3::Zero());
    }
    void StrikeTriggerMeets(Kelbrin::EntityComponent& target) {
        g.attackCollider->OnTriggerEnter(ColliderOf(target));
    }
    Platform::Color ModelColor() const { return g.meshes.front().renderer->GetMaterial().GetColor("_Color"); }
};

} // namespace

// Without health: the scale steps follow the share of wear left, the break comes with the last step; a
// count set from outside changes no look; a scale list whose thresholds all lie below the share left
// keeps the scale.
TEST_F(Grabbable, WearStepsShrinkItAndTheLastBreaksIt) {
    g.maxApplyDamageCount = 4;
    g.scales = {{1.0f, 1.0f}, {0.5f, 0.8f}, {0.25f, 0.6f}};
    g.meshes.front().healths = {{1.0f, "box"}, {0.5f, "rock"}};
    struct Step {
        float scale;
        const char* mesh;
    };
    const Step steps[] = {{1.0f, "box"}, {0.8f, "rock"}, {0.6f, "rock"}};
    for (const Step& step : steps) {
        Wear();
        EXPECT_FLOAT_EQ(log.GetSceneObject().LocalScale().x, step.scale);
        EXPECT_EQ(g.meshes.front().filter->shape, step.mesh);
        EXPECT_FALSE(g.isBroken);
    }
    world->recorder.Clear();
    Wear();
    EXPECT_TRUE(g.isBroken);
    EXPECT_FALSE(log.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(world->recorder.Saw({"OnSpawnEntityFromPool", "onVibrate", "OnRemovedEntity"}));
    EXPECT_EQ(world->recorder.Count("OnSpawnSelfExploder"), 0) << "no debris template";
    Wear();
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1) << "broken once";

    Kelbrin::EntityComponent& other = MakeGrabbable({3.0f, 0.5f, 0.0f});
    GrabbableComponent& fresh = GrabbableOf(other);
    fresh.scales = {{0.2f, 0.5f}};
    world->bus().OnSetGrabbableApplyDamageCount.Raise(fresh, 7);
    EXPECT_EQ(fresh.currentApplyDamageCount, 7);
    EXPECT_FLOAT_EQ(other.GetSceneObject().LocalScale().x, 1.0f) << "a set count changes no look";
    world->bus().OnSetGrabbableApplyDamageCount.Raise(fresh, 8);
    world->bus().OnIncreaseGrabbableApplyDamageCountByOne.Raise(fresh);
    EXPECT_TRUE(fresh.isBroken) << "one more step at the maximum breaks it, never held";
}

// With health every step passes the immunity with a share of the maximum health, and the object breaks
// through its health when that runs out: the health dies, the grabbable is not removed here.
TEST_F(Grabbable, WithHealthItWearsThroughItsHealthAndBreaksWhenItRunsOut) {
    Kelbrin::EntityComponent& raider = MakeGrabbable({2.0f, 0.5f, 0.0f}, 1, true);
    GrabbableComponent& held = GrabbableOf(raider);
    Tavrilo::HealthComponent& health = ComponentOf<Tavrilo::HealthComponent>(raider);
    health.currentHealth = 30;
    world->bus().OnPassImmunityThenApplyDamage.Attach(
        [](Tavrilo::HealthComponent& h, std::int32_t damage) { h.currentHealth -= damage; });
    held.maxApplyDamageCount = 8;
    held.selfExploderPrefab.Set(&effectTemplate);

    world->bus().OnIncreaseGrabbableApplyDamageCountByOne.Raise(held);
    EXPECT_EQ(world->recorder.ArgumentsOf<std::int32_t>("OnPassImmunityThenApplyDamage", 1),
              std::vector<std::int32_t>{100 / 8})
        << "a share of the maximum health, truncated";
    EXPECT_FALSE(held.isBroken);
    health.currentHealth = 5;
    world->bus().OnIncreaseGrabbableApplyDamageCountByOne.Raise(held);
    EXPECT_TRUE(held.isBroken);
    EXPECT_TRUE(world->recorder.Saw({"OnSpawnSelfExploder", "onVibrate", "OnApplyDamageUntilDie"}));
    EXPECT_TRUE(raider.GetSceneObject().ActiveSelf()) << "its health's death removes it";
}

TEST_F(Grabbable, HeldItIsKinematicWithItsCollidersOffAndReleasedItIsFreeWithTheOverriddenPose) {
    g.overridePosWhenGrabbed = true;
    g.posWhenGrabbed = {0.0f, -0.5f, 0.0f};
    g.posWhenReleased = {0.0f, 0.25f, 0.0f};
    g.overrideRotWhenGrabbed = true;
    g.rotWhenGrabbed = {0.0f, 90.0f, 0.0f};
    log.GetSceneObject().SetLocalRotation(Platform::Quat::Euler(0.0f, 30.0f, 0.0f));
    Wait(0.6f);
    world->bus().OnSetGrabbableAsGrabbed.Raise(g);
    EXPECT_TRUE(g.rigidbody->IsKinematic());
    EXPECT_FALSE(g.colliders.front()->IsEnabled());
    EXPECT_TRUE(g.IsImmune(world->time.Now())) << "immune again after every grab";
    EXPECT_EQ(log.GetSceneObject().LocalRotation(), Platform::Quat::Identity());
    EXPECT_EQ(g.model->LocalPosition(), g.posWhenGrabbed);
    EXPECT_NEAR(g.model->LocalEulerAngles().y, 90.0f, 1e-3f);

    world->bus().OnSetGrabbableAsReleased.Raise(g);
    EXPECT_FALSE(g.rigidbody->IsKinematic());
    EXPECT_TRUE(g.colliders.front()->IsEnabled());
    EXPECT_EQ(g.model->LocalPosition(), g.posWhenReleased);
    EXPECT_NEAR(g.model->LocalEulerAngles().y, 0.0f, 1e-3f);
}

// A fast thrown object strikes what has health with its own attack and the extra attack against its class;
// each strike closes 1.5 s of the 3 s window and wears it by thrownSelfDamage, so a quick throw strikes two
// targets and no third.
TEST_F(Grabbable, AThrownObjectStrikesTwoTargetsAndThenItsWindowIsClosed) {
    const Tavrilo::HVType wood;
    g.attackPower = 8;
    g.hvAttacks = {{&wood, 4}};
    g.thrownSelfDamage = 2;
    Kelbrin::EntityComponent& oak = MakeTarget({4.0f, 0.0f, 0.0f});
    ComponentOf<Tavrilo::HealthComponent>(oak).hvTypes = {&wood};
    Kelbrin::EntityComponent& rock = MakeTarget({6.0f, 0.0f, 0.0f});
    Kelbrin::EntityComponent& crate = MakeTarget({8.0f, 0.0f, 0.0f});
    Throw(20.0f);
    EXPECT_TRUE(g.currentTrail) << "the throw trail follows it";
    EXPECT_EQ(ModelColor(), g.attackColor);

    for (Kelbrin::EntityComponent* target : {&oak, &rock, &crate}) {
        StrikeTriggerMeets(*target);
    }
    EXPECT_EQ(Damages(), (std::vector<std::int32_t>{8 + 4, 8}));
    EXPECT_EQ(g.currentApplyDamageCount, 4);
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 1 + 2)
        << "the trail, then a strike effect each";
}

// The strike trigger sits on the thrown object's own body and meets its solid collider too: an object with
// health never strikes itself.
TEST_F(Grabbable, AThrownObjectWithHealthNeverStrikesItself) {
    Kelbrin::EntityComponent& raider = MakeGrabbable({2.0f, 0.5f, 0.0f}, 1, true);
    GrabbableComponent& thrown = GrabbableOf(raider);
    world->bus().OnThrowGrabbable.Raise(thrown, {1.0f, 0.0f, 0.0f}, 20.0f, Platform::Vec3::Zero());
    thrown.attackCollider->OnTriggerEnter(*thrown.colliders.front().Get());
    EXPECT_TRUE(Damages().empty());
    EXPECT_EQ(thrown.currentApplyDamageCount, 0);
    EXPECT_LT(thrown.canAttackTimeAfterThrown, 0.1f) << "its strike window stays open";
}

// Slower than 5 it never strikes, and its look ends at the next physics step: trail gone, colour back, and
// the enemy steps that wait for it run.
TEST_F(Grabbable, ASlowThrowNeverStrikesAndLosesItsLookAtTheNextStep) {
    Kelbrin::EntityComponent& oak = MakeTarget({2.0f, 0.0f, 0.0f});
    int appearanceResets = 0;
    g.OnAppearanceResetted.Add(this, [&] { ++appearanceResets; });
    Throw(3.0f);
    StrikeTriggerMeets(oak);
    EXPECT_TRUE(Damages().empty());
    const Kelbrin::EntityComponent* trail = g.currentTrail.Get();
    ASSERT_NE(trail, nullptr);

    world->Step();
    EXPECT_FALSE(g.currentTrail);
    EXPECT_FALSE(trail->GetSceneObject().ActiveSelf());
    EXPECT_EQ(ModelColor(), LOG_BROWN);
    world->Steps(3);
    EXPECT_EQ(appearanceResets, 1) << "once per throw";
}

// A fast throw fades its attack colour back over the first 1.5 s of the window and keeps its look until
// the window closes at 3 s.
TEST_F(Grabbable, AFastThrowFadesItsColourAndEndsItsLookWhenTheWindowCloses) {
    Throw(30.0f);
    world->Steps(38);
    const Platform::Color half = ModelColor();
    EXPECT_NEAR(half.g, (LOG_BROWN.g - g.attackColor.g) * 0.5f, 0.02f) << "half way at 0.75 s";
    EXPECT_TRUE(g.currentTrail);
    world->Steps(152 - 38);
    EXPECT_FALSE(g.currentTrail);
    EXPECT_EQ(ModelColor(), LOG_BROWN);
}
