#include "game/swing/SwingGrabSystem.h"

#include <gtest/gtest.h>

#include "GrabFixture.h"
#include "game/swing/SwingMath.h"

using TavriloTest::ComponentOf;

namespace {

struct SwingGrab : TavriloTest::GrabFixture {
    SwingGrab() { MakeGrabbingPlayer(); }
};

} // namespace

// One object at a time, never within 0.55 s of its registration or last grab, never within 0.33 s of a
// grab reset, never heavier than the grab weight (the upgrade counts at once), never with a dead health.
TEST_F(SwingGrab, TakesOnlyAFreeLightEnoughObjectOutsideItsImmunityAndTheCoolDown) {
    Kelbrin::EntityComponent& fresh = MakeGrabbable({2.0f, 0.5f, 0.0f});
    GrabMeets(fresh);
    EXPECT_FALSE(Holds(fresh)) << "immune for 0.55 s after its registration";

    Wait(0.6f);
    Kelbrin::EntityComponent& other = MakeGrabbable({-2.0f, 0.5f, 0.0f});
    Wait(0.6f);
    GrabMeets(fresh);
    ASSERT_TRUE(Holds(fresh));
    GrabMeets(other);
    EXPECT_TRUE(Holds(fresh)) << "a grab while already holding takes nothing";

    world->bus().OnReleaseFromSwingGrab.Raise(*grab);
    GrabMeets(other);
    EXPECT_FALSE(Holds(other)) << "within the 0.33 s cool-down of the reset";
    Wait(0.34f);
    GrabMeets(other);
    EXPECT_TRUE(Holds(other));
    world->bus().OnReleaseFromSwingGrab.Raise(*grab);

    Kelbrin::EntityComponent& heavy = MakeGrabbable({0.0f, 0.5f, 2.0f}, 3);
    Wait(0.6f);
    world->bus().OnSetSwingUpgradedGrabWeight.Raise(*grab, 1);
    GrabMeets(heavy);
    EXPECT_FALSE(Holds(heavy)) << "weight 3 above the upgraded limit of 2";
    world->bus().OnSetSwingUpgradedGrabWeight.Raise(*grab, 2);
    GrabMeets(heavy);
    EXPECT_TRUE(Holds(heavy));
    world->bus().OnReleaseFromSwingGrab.Raise(*grab);

    Kelbrin::EntityComponent& dead = MakeGrabbable({0.0f, 0.5f, -2.0f}, 1, true);
    ComponentOf<Tavrilo::HealthComponent>(dead).isDead = true;
    Wait(0.6f);
    GrabMeets(dead);
    EXPECT_FALSE(Holds(dead));
}

TEST_F(SwingGrab, TheHeldObjectRidesTheRopeEndWithItsCoilAndLendsTheSwingItsAttack) {
    Kelbrin::EntityComponent& log = MakeGrabbable({2.0f, 0.5f, 1.0f});
    Tavrilo::GrabbableComponent& grabbable = GrabbableOf(log);
    grabbable.attackPower = 8;
    Wait(0.6f);
    GrabMeets(log);
    ASSERT_TRUE(Holds(log));

    EXPECT_TRUE(world->recorder.Saw({"OnModifySwingRuntimeByGrabbable", "OnShowSwingAreaArrows",
                                     "OnSetGrabbableAsGrabbed", "OnInitializeRopeCoil"}));
    EXPECT_EQ(swing->currentAttackPower, 5 + 8);
    EXPECT_TRUE(swingThrow->swingAreaArrows.front()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(grabbable.rigidbody->IsKinematic());
    EXPECT_FALSE(grabbable.colliders.front()->IsEnabled());

    // The coil lies through the rope points, on the object.
    const Tavrilo::SwingObjectCoilComponent& coil = *grab->currentRopeCoil.Get();
    EXPECT_EQ(coil.owner->gameObject->Parent(), grabbable.ropePosParent.Get());
    const Platform::LineView& line = *coil.line.Get();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(line.positions[static_cast<std::size_t>(i)],
                  grabbable.ropePos[static_cast<std::size_t>(i)]->LocalPosition());
    }
    EXPECT_EQ(line.positions[3], Platform::Vec3::Zero()) << "a point beyond the rope points keeps its place";

    // Drawn onto the rope's end within 0.5 s, and held there.
    Platform::SceneObject& object = log.GetSceneObject();
    ASSERT_EQ(object.Parent(), swing->swingModelParent.Get());
    world->Updates(1, 0.25f);
    EXPECT_GT(object.LocalPosition().Magnitude(), 0.1f) << "still on its way";
    world->Updates(2, 0.25f);
    EXPECT_LT(object.LocalPosition().Magnitude(), 1e-5f);
}

// A hit on an entity with health wears the held object by one even when it did no damage; the hit that
// breaks it empties the grab without a throw.
TEST_F(SwingGrab, ARopeHitOnAHealthWearsTheHeldObjectAndTheBreakingHitEmptiesTheGrab) {
    Kelbrin::EntityComponent& log = MakeGrabbable({2.0f, 0.5f, 0.0f});
    Tavrilo::GrabbableComponent& grabbable = GrabbableOf(log);
    grabbable.maxApplyDamageCount = 2;
    Kelbrin::EntityComponent& oak = MakeTarget({0.0f, 0.0f, 3.0f});
    Wait(0.6f);
    GrabMeets(log);
    GrabMeets(oak);
    EXPECT_EQ(grabbable.currentApplyDamageCount, 1);
    EXPECT_TRUE(Holds(log));

    const Tavrilo::SwingObjectCoilComponent* coil = grab->currentRopeCoil.Get();
    world->recorder.Clear();
    GrabMeets(oak);
    EXPECT_TRUE(grabbable.isBroken);
    EXPECT_FALSE(grab->currentGrabbedComponent);
    EXPECT_EQ(world->recorder.Count("OnThrowGrabbable"), 0);
    EXPECT_TRUE(world->recorder.Saw({"OnRemovedEntity", "OnResetSwingRuntime", "OnHideSwingAreaArrows",
                                     "OnRemoveRopeCoil", "OnSetGrabbableAsReleased"}));
    EXPECT_FALSE(coil->owner->gameObject->ActiveSelf()) << "the coil went back to the pool";
    EXPECT_EQ(log.GetSceneObject().Parent(), nullptr);
    EXPECT_EQ(swing->currentAttackPower, 5);
}

// Let go while it is still drawn in: the object leaves from where it is, is thrown and set free, and the
// grab cools down before it can take anything again.
TEST_F(SwingGrab, AReleaseWhileTheObjectIsDrawnInThrowsItFromWhereItIs) {
    Kelbrin::EntityComponent& log = MakeGrabbable({2.0f, 0.5f, 2.0f});
    Wait(0.6f);
    GrabMeets(log);
    world->Updates(1, 0.05f);
    const Platform::Vec3 before = log.GetSceneObject().Position();
    world->bus().OnReleaseFromSwingGrab.Raise(*grab);

    EXPECT_FALSE(grab->currentGrabbedComponent);
    EXPECT_EQ(log.GetSceneObject().Parent(), nullptr);
    EXPECT_LT(Platform::Vec3::Distance(log.GetSceneObject().Position(), before), 1e-5f);
    EXPECT_TRUE(world->recorder.Saw({"OnReleaseFromSwingGrab", "OnStartSwingThrow", "OnThrowGrabbable",
                                     "OnRemoveRopeCoil", "OnSetGrabbableAsReleased"}));
    EXPECT_FALSE(GrabbableOf(log).rigidbody->IsKinematic());
    EXPECT_GT(GrabbableOf(log).rigidbody->Velocity().Magnitude(), 5.0f) << "the throw's impulse";
    EXPECT_FLOAT_EQ(grab->grabCooldown, Tavrilo::SwingGrabComponent::GRAB_COOLDOWN_DURATION);
}

// With the throw component on, the aimed throw: its power, along the owner's facing, from the swung
// object's height towards the aiming point's. With it off, the plain throw: power 20, outward from the
// owner towards the swung object, rising by the aiming point's height.
TEST_F(SwingGrab, TheThrowIsAimedAlongTheFacingOrPlainOutwardWithoutTheThrowComponent) {
    struct Case {
        bool throwActive;
        float power;
    };
    for (const Case c : {Case{true, 444.0f}, Case{false, 20.0f}}) {
        SCOPED_TRACE(c.throwActive ? "aimed" : "plain");
        world->recorder.Clear();
        swingThrow->isActive = c.throwActive;
        Wait(0.4f);
        Kelbrin::EntityComponent& log = MakeGrabbable({1.0f, 0.5f, 1.0f});
        Wait(0.6f);
        swing->swingModelParent->SetPosition({3.0f, 1.0f, 0.0f});
        GrabMeets(log);
        ASSERT_TRUE(Holds(log));
        world->bus().OnReleaseFromSwingGrab.Raise(*grab);

        ASSERT_EQ(world->recorder.Count("OnThrowGrabbable"), 1);
        EXPECT_FLOAT_EQ(world->recorder.Argument<float>("OnThrowGrabbable", 0, 2), c.power);
        const Platform::Vec3 d = world->recorder.Argument<Platform::Vec3>("OnThrowGrabbable", 0, 1);
        // The owner at the origin faces +z; the swung object is 3 to its right and 1 up, the aim 3 up.
        const Platform::Vec3 expected = c.throwActive ? Tavrilo::DirectionOrZero({0.0f, 3.0f - 1.0f, 10.0f})
                                                      : Tavrilo::DirectionOrZero({3.0f, 3.0f, 0.0f});
        EXPECT_LT(Platform::Vec3::Distance(d, expected), 1e-5f);
    }
}
