/*
 * Drives the swing through a test world, from requests and trigger contacts to state changes, hits
 * and the placing of the rope. A target enters the swing area, a start turns the state to
 * Swinging, world updates advance the extension curve, and a stop leads back to None, by way of
 * Releasing when a throw motion plays. The tests read the swing's own fields for state and
 * geometry, and the event recorder for damage, pushes and grab calls. Curve and cool-down move
 * only with the time passed to the updates, so step lengths are part of what is tested.
 */
#include "game/swing/SwingSystem.h"

#include <gtest/gtest.h>

#include "SwingFixture.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "game/swing/SwingMath.h"
#include "game/swing/SwingThrowComponent.h"
#include "platform/scene/ObjectTemplate.h"

using Tavrilo::SwingComponent;
using State = Tavrilo::SwingComponent::SwingState;
using TavriloTest::ComponentOf;

namespace {

// A player with neither grab nor throw component, so hits come from the rope alone and a stop has
// no throw motion to wait for.
struct SwingSystemTest : TavriloTest::SwingFixture {
    SwingSystemTest() { MakePlayer<>(); }
};

// True only when both rope colliders are on, the one along the rope and the one on the character.
bool RopeEnabled(const SwingComponent& swing) {
    return swing.ropeColliderProxy->Collider()->IsEnabled() &&
           swing.ropeColliderProxyOnCharacter->Collider()->IsEnabled();
}

struct SwingWithGrabTest : TavriloTest::SwingFixture {
    SwingWithGrabTest() { MakePlayer<Tavrilo::SwingGrabComponent>(); }
};

// With a throw component a stop takes the longer way through the release motion and the Releasing
// state, instead of returning to None at the next update.
struct SwingWithThrowTest : TavriloTest::SwingFixture {
    SwingWithThrowTest() { MakePlayer<Tavrilo::SwingThrowComponent>(); }
};

} // namespace

TEST_F(SwingSystemTest, SetUpScalesTheAreaAndLeavesTheRopeOff) {
    // The area's scale is a diameter plus a fixed margin: a radius of 3.5 gives 2 * 3.5 + 0.33 =
    // 7.33.
    EXPECT_FLOAT_EQ(swing->swingAreaCollider->GetSceneObject().LocalScale().x, 2.0f * 3.5f + 0.33f);
    EXPECT_FALSE(RopeEnabled(*swing));
    ASSERT_TRUE(swing->swingDestination);
    EXPECT_FLOAT_EQ(swing->swingDestination->LocalPosition().z, 3.5f);
    EXPECT_EQ(swing->swingModelParent->name, "SwingModel_Parent");
}

TEST_F(SwingSystemTest, StartNeedsAValidTargetNoCooldownAndNoSwingInProgress) {
    Start();
    EXPECT_EQ(swing->currentSwingState, State::None) << "nothing inside the area";

    Kelbrin::EntityComponent& target = MakeTarget({2.0f, 0.0f, 0.0f});
    EnterArea(target);
    Start();
    EXPECT_EQ(swing->currentSwingState, State::Swinging);
    EXPECT_TRUE(RopeEnabled(*swing));

    world->Updates(10, 0.05f);
    // Ten steps have moved the curve time on from its starting value, so a second start that
    // restarted the swing would show up as a difference here.
    const float time = swing->currentSwingAccelerationCurveTime;
    Start();
    EXPECT_FLOAT_EQ(swing->currentSwingAccelerationCurveTime, time)
        << "a start while swinging restarts nothing";

    Stop();
    // The stop takes effect with the update, which also uses up 0.1 s of the 0.5 s cool-down. The
    // start below is therefore refused with 0.4 s left, and five more steps of 0.1 s run the
    // cool-down out.
    world->Updates(1, 0.1f);
    EXPECT_EQ(swing->currentSwingState, State::None);
    Start();
    EXPECT_EQ(swing->currentSwingState, State::None) << "inside the 0.5 s cool-down";
    world->Updates(5, 0.1f);
    Start();
    EXPECT_EQ(swing->currentSwingState, State::Swinging) << "after the cool-down";
}

TEST_F(SwingSystemTest, StopOutsideASwingChangesNothing) {
    // No swing is running, so this stop must not begin a cool-down either; otherwise the first
    // real start would be refused.
    Stop();
    EXPECT_EQ(swing->currentSwingState, State::None);
    EXPECT_FLOAT_EQ(swing->startSwingingCooldown, 0.0f);

    StartOnTarget();
    Stop();
    // The first stop sets the cool-down to 0.5 s and this step brings it to 0.3 s. If the second
    // stop set it again, the check below would read 0.5.
    world->Updates(1, 0.2f);
    // The state is set by hand, because this player has no throw motion that would hold it in
    // Releasing.
    swing->currentSwingState = State::Releasing;
    Stop();
    EXPECT_FLOAT_EQ(swing->startSwingingCooldown, 0.3f)
        << "a stop in Releasing does not restart the cool-down";
}

TEST_F(SwingSystemTest, FarOrSwitchedOffTargetsAreDroppedAtTheNextStart) {
    Kelbrin::EntityComponent& far = MakeTarget({2.0f, 0.0f, 0.0f});
    Kelbrin::EntityComponent& hidden = MakeTarget({-2.0f, 0.0f, 0.0f});
    EnterArea(far);
    EnterArea(hidden);
    // Three swing radii are 10.5, so 10.6 lies just past the limit. Both targets were in reach
    // when they entered, and neither gets an exit event, so only the clean-up at the start can
    // remove them.
    far.GetSceneObject().SetPosition({3.0f * 3.5f + 0.1f, 0.0f, 0.0f});
    // This one stays 2 units away, so being inactive is the only reason to drop it.
    hidden.GetSceneObject().SetActive(false);
    Start();
    EXPECT_EQ(swing->currentSwingState, State::None);
    EXPECT_TRUE(swing->entitiesInsideSwingArea.empty());
}

TEST_F(SwingSystemTest, OnlySwingableEntitiesAreTrackedOnceAndLeaveOnExit) {
    auto& bare = world->MakeEntityComponent<Tavrilo::HealthComponent>();
    bare.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
    world->Register(bare);
    EnterArea(bare);
    EXPECT_TRUE(swing->entitiesInsideSwingArea.empty()) << "health without a resource, enemy or spawner";

    Kelbrin::EntityComponent& target = MakeTarget({1.0f, 0.0f, 0.0f});
    EnterArea(target);
    // A second entry without an exit in between must not add a second record, or the single exit
    // below would leave one behind.
    EnterArea(target);
    EXPECT_EQ(swing->entitiesInsideSwingArea.size(), 1u);
    ExitArea(target);
    EXPECT_TRUE(swing->entitiesInsideSwingArea.empty());
}

TEST_F(SwingSystemTest, RopeHitDamagesPushesAndVibratesOnlyWhileTheRopeIsOut) {
    // Placed as high as it is far ahead, so that the push has a vertical part to lose.
    Kelbrin::EntityComponent& target = MakeTarget({0.0f, 2.0f, 2.0f});
    RopeMeets(target);
    EXPECT_TRUE(Hits().empty()) << "no hits at rest";

    EnterArea(target);
    Start();
    RopeMeets(target);
    // The comparison covers order as well as content: damage goes out first, then the push, then
    // the vibration.
    EXPECT_EQ(Hits(), (std::vector<std::string>{"OnCheckImmunityThenApplyDamage", "OnApplyForceToHealth",
                                                "onVibrate"}));
    // 5 is the bare rope's attack power, with no upgrade bonus and no held object added.
    EXPECT_EQ(Damages(), std::vector<std::int32_t>{5});
    // From an owner at the origin the direction to (0, 2, 2) is (0, 0.707, 0.707). Times 100 and
    // with y dropped, that leaves about 70.7 along z; flattening first would leave the full 100.
    const std::vector<Platform::Vec3> forces = Forces();
    ASSERT_EQ(forces.size(), 1u);
    // Direction normalised in 3D, then flattened: the target above the owner is pushed less hard.
    const float expectedZ = 100.0f / std::sqrt(2.0f);
    EXPECT_NEAR(forces[0].z, expectedZ, 1e-3f);
    EXPECT_FLOAT_EQ(forces[0].y, 0.0f);
}

// The rope hits while it is out (swinging or releasing), the character's trigger only while swinging, and
// neither while the swing is switched off. Only the rope damages; both hand what they meet to the grab.
TEST_F(SwingWithGrabTest, EachTriggerHitsOnlyInItsStatesAndWhileTheSwingIsActive) {
    Kelbrin::EntityComponent& target = MakeTarget({2.0f, 0.0f, 0.0f});
    enum class Trigger { Rope, Character };
    struct Case {
        Trigger trigger;
        State state;
        bool active;
        std::size_t damages;
        int handedOver;
    };
    const Case cases[] = {
        {Trigger::Rope, State::None, true, 0, 0},
        {Trigger::Rope, State::Swinging, true, 1, 1},
        {Trigger::Rope, State::Releasing, true, 1, 1},
        {Trigger::Rope, State::Swinging, false, 0, 0},
        {Trigger::Rope, State::Releasing, false, 0, 0},
        {Trigger::Character, State::None, true, 0, 0},
        {Trigger::Character, State::Swinging, true, 0, 1},
        {Trigger::Character, State::Releasing, true, 0, 0},
        {Trigger::Character, State::Swinging, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.trigger == Trigger::Rope ? "rope" : "character") << " in state "
                     << static_cast<int>(c.state) << (c.active ? ", active" : ", off"));
        // Clearing the recorder makes the counts below belong to this case alone.
        world->recorder.Clear();
        // State and active flag are written directly, with no start, stop or update, so each row
        // tests the trigger's own conditions and no cool-down or target choice gets in the way.
        swing->currentSwingState = c.state;
        swing->isActive = c.active;
        if (c.trigger == Trigger::Rope) {
            RopeMeets(target);
        } else {
            CharacterTriggerMeets(target);
        }
        EXPECT_EQ(Damages().size(), c.damages);
        EXPECT_EQ(world->recorder.Count("OnEnterTriggerSwingGrab"), c.handedOver);
    }
}

TEST_F(SwingSystemTest, HitEffectAppearsOnlyWhenTheHitLoweredTheHealth) {
    // The template only has to carry an entity component, since the swing holds its effect prefab
    // by that type. The entity that gets placed is made separately and handed out by the pool
    // handler below.
    auto effectRoot = std::make_unique<Platform::SceneObject>("fx.hit");
    effectRoot->AddBehaviour<Kelbrin::EntityComponent>();
    const Platform::ObjectTemplate effectTemplate("fx.hit", std::move(effectRoot));
    swing->hitVFXPrefab.Set(&effectTemplate);
    Kelbrin::EntityComponent& effect = world->MakeEntityComponent<>();
    Kelbrin::Entity* effectEntity = effect.ToEntity();
    // Stands in for the pool: it checks that the swing asks for its own hit effect and returns the
    // prepared entity, whose position can then be read.
    world->bus().OnSpawnEntityFromPool.Publish([&](Kelbrin::EntityComponent* prefab) -> Kelbrin::Entity* {
        EXPECT_EQ(prefab, swing->hitVFXPrefab.Get());
        return effectEntity;
    });
    int registered = 0;
    world->bus().OnSpawnedEntity.Attach(
        [&](Kelbrin::Entity& e) { registered += &e == effectEntity ? 1 : 0; });
    bool lowersHealth = false;
    // Takes the place of the damage rules. While the flag is false the health stays as it was,
    // which is how the swing sees an immune target: it can compare the health before and after,
    // but is not told why it did not fall.
    world->bus().OnCheckImmunityThenApplyDamage.Attach(
        [&](Tavrilo::HealthComponent& health, std::int32_t damage) {
            health.currentHealth -= lowersHealth ? damage : 0;
        });

    Kelbrin::EntityComponent& target = StartOnTarget({3.0f, 0.0f, 0.0f});
    RopeMeets(target);
    EXPECT_EQ(Forces().size(), 1u) << "an immune target is still pushed";
    EXPECT_EQ(registered, 0) << "but shows no hit effect";

    // The same target is hit again with the same rope, so the lowered health is the only thing
    // that differs from the first hit.
    lowersHealth = true;
    RopeMeets(target);
    EXPECT_EQ(registered, 1);
    // The effect belongs on the target's surface, at the point of its bounds nearest to the swung
    // object, not at the target's centre.
    const Platform::Vec3 expected =
        ColliderOf(target).ClosestPointOnBounds(swing->swingModelParent->Position());
    EXPECT_NEAR(Platform::Vec3::Distance(effect.GetSceneObject().Position(), expected), 0.0f, 1e-5f);
}

TEST_F(SwingWithGrabTest, HitOnAnEntityWithoutHealthDoesNoDamageButReachesTheGrab) {
    auto& log = world->MakeEntityComponent<Tavrilo::GrabbableComponent>();
    log.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
    world->Register(log);
    // The entity has no health, so it enters the area's list only through its grabbable component.
    EnterArea(log);
    Start();
    ASSERT_EQ(swing->currentSwingState, State::Swinging) << "a grabbable counts while the grab is active";
    RopeMeets(log);
    EXPECT_TRUE(Damages().empty());
    EXPECT_EQ(world->recorder.Count("OnEnterTriggerSwingGrab"), 1);
}

TEST_F(SwingSystemTest, ExtensionDrivesTheObjectScaleAndTheGroundCircle) {
    StartOnTarget();
    // A step of no length applies the extension to the scene while the curve time is still at its
    // start, which shows the smallest circle (2 * 1 + 0.33 = 2.33) and an object scaled to
    // nothing.
    world->Updates(1, 0.0f);
    EXPECT_FLOAT_EQ(swing->swingAreaCircle->GetSceneObject().LocalScale().x, 2.0f * 1.0f + 0.33f);
    EXPECT_NEAR(swing->swingAreaCircle->GetColor().a, 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(swing->currentSwingModel->GetSceneObject().LocalScale().x, 0.0f);
    EXPECT_TRUE(swing->currentSwingModel->trailRenderer->Emitting());

    // 25 steps of 0.05 s make 1.25 s, more than the curve's one second, so the time must stop at 1
    // instead of running past the end. The circle has then grown to the full 7.33 and its alpha
    // from 0.05 to 0.25.
    world->Updates(25, 0.05f);
    EXPECT_FLOAT_EQ(swing->currentSwingAccelerationCurveTime, 1.0f) << "capped at the curve duration";
    EXPECT_FLOAT_EQ(swing->swingAreaCircle->GetSceneObject().LocalScale().x, 2.0f * 3.5f + 0.33f);
    EXPECT_NEAR(swing->swingAreaCircle->GetColor().a, 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(swing->currentSwingModel->GetSceneObject().LocalScale().x, 1.0f);
    // At full extension the swung object flies on the circle around the swing centre.
    const Platform::Vec3 centre = Tavrilo::PointInAxes(*player, swing->swingPosOffset);
    EXPECT_NEAR(Platform::Vec3::Distance(swing->swingModelParent->Position(), centre), 3.5f, 1e-3f);
    EXPECT_NEAR(Platform::Vec3::Distance(swing->ropeEnd->Position(), swing->swingModelParent->Position()),
                0.0f, 1e-4f);
    // The rope collider's parent is stretched along z to the distance between player and swung
    // object, so the trigger covers the rope from end to end.
    EXPECT_NEAR(swing->ropeColliderParent->LocalScale().z,
                Platform::Vec3::Distance(player->Position(), swing->swingModelParent->Position()), 1e-4f);
}

// Switched off mid-swing or at rest after the release, the object draws back from the circle towards the
// rest point along the curve (linear here), not at once.
TEST_F(SwingSystemTest, TheRestStepDrawsTheObjectBackAlongTheCurve) {
    // The object's place is a blend from the rest point to the circling destination, weighted by
    // the curve time. At 0.75 it has come a quarter of the way back. The destination is read at
    // the moment of the check because it keeps moving.
    const auto expectDrawnBackTo = [this](float time) {
        EXPECT_FLOAT_EQ(swing->currentSwingAccelerationCurveTime, time);
        const Platform::Vec3 rest = Tavrilo::PointInAxes(*player, SwingComponent::SwingModelNoneStateOffset);
        const Platform::Vec3 expected = rest + (swing->swingDestination->Position() - rest) * time;
        EXPECT_NEAR(Platform::Vec3::Distance(swing->swingModelParent->Position(), expected), 0.0f, 1e-4f);
    };
    StartOnTarget();
    world->Updates(25, 0.05f);
    ASSERT_FLOAT_EQ(swing->currentSwingAccelerationCurveTime, 1.0f);

    swing->isActive = false;
    // One step of 0.25 s takes the time from 1 to 0.75. The state stays Swinging, so switching the
    // swing off draws the object in without ending the swing.
    world->Updates(1, 0.25f);
    EXPECT_EQ(swing->currentSwingState, State::Swinging);
    expectDrawnBackTo(0.75f);

    swing->isActive = true;
    // Five steps of 0.05 s win back the 0.25 s lost above, so that the second half also starts at
    // full extension.
    world->Updates(5, 0.05f);
    Stop();
    // A step of no length lets the stop reach None without using up curve time; all the drawing
    // back then happens in the next step.
    world->Updates(1, 0.0f);
    ASSERT_EQ(swing->currentSwingState, State::None);
    world->Updates(1, 0.25f);
    expectDrawnBackTo(0.75f);
}

TEST_F(SwingSystemTest, DestinationCirclesClockwiseAtTheSwingSpeed) {
    // The speed is 333 degrees per second, so 90 / 333 s is a quarter turn, from (0, 0, 3.5) to
    // (3.5, 0, 0). No swing was started: the destination circles at rest too.
    world->Updates(1, 90.0f / 333.0f);
    const Platform::Vec3 local = swing->swingDestination->LocalPosition();
    EXPECT_NEAR(local.x, 3.5f, 1e-4f) << "a quarter turn clockwise takes forward to right";
    EXPECT_NEAR(local.z, 0.0f, 1e-4f);
    const Platform::Vec3 outward = swing->swingDestination->Forward();
    EXPECT_NEAR(outward.x, 1.0f, 1e-4f) << "the destination's forward points away from the centre";
}

TEST_F(SwingSystemTest, UpgradedAttackPowerCountsAtOnceAndStaysThroughGrabsAndResets) {
    world->bus().OnSetSwingUpgradedAttackPower.Raise(*swing, 7);
    // Base 5 plus upgrade 7. The reset below takes away what a held object added, but must keep
    // the upgrade.
    EXPECT_EQ(swing->currentAttackPower, 12) << "the bare rope strikes harder at once";
    world->bus().OnResetSwingRuntime.Raise(*swing);
    EXPECT_EQ(swing->currentAttackPower, 12);

    auto& holder = world->MakeEntityComponent<Tavrilo::GrabbableComponent>();
    world->Register(holder);
    auto& grabbable = ComponentOf<Tavrilo::GrabbableComponent>(holder);
    world->bus().OnModifySwingRuntimeByGrabbable.Raise(*swing, grabbable);
    // Upgrade 7, base 5 and the held object's 10 give 22. With the new level 9 it is 24; adding
    // the levels up instead of replacing would give 31.
    EXPECT_EQ(swing->currentAttackPower, 7 + 5 + 10);
    world->bus().OnSetSwingUpgradedAttackPower.Raise(*swing, 9);
    EXPECT_EQ(swing->currentAttackPower, 9 + 5 + 10)
        << "a new level replaces the bonus, the held object's stays";
    EXPECT_EQ(holder.GetSceneObject().Parent(), swing->swingModelParent.Get());
    auto* capsule = dynamic_cast<Platform::CapsuleCollider*>(swing->ropeColliderProxy->Collider());
    // The offset is 0.5 in world units, but the capsule's centre is local to a parent stretched
    // along z, so it is divided by that scale: at a scale of 2 the centre would be 0.25.
    EXPECT_FLOAT_EQ(capsule->Center().z, 0.5f / swing->ropeColliderParent->LocalScale().z);
    world->bus().OnResetSwingRuntime.Raise(*swing);
    EXPECT_FLOAT_EQ(capsule->Center().z, 0.0f);
}

// The held object's offset of the rope trigger is in world units: taken while the rope is still short, it
// stays at that distance along the rope as the rope stretches to its full length.
TEST_F(SwingSystemTest, TheHeldObjectsRopeTriggerOffsetFollowsTheStretchOfTheRope) {
    StartOnTarget();
    // A quarter of a second in, the rope is only partly out when the object is taken, so its z
    // scale is still going to change.
    world->Updates(5, 0.05f);
    auto& holder = world->MakeEntityComponent<Tavrilo::GrabbableComponent>();
    world->Register(holder);
    world->bus().OnModifySwingRuntimeByGrabbable.Raise(*swing,
                                                       ComponentOf<Tavrilo::GrabbableComponent>(holder));
    auto* capsule = dynamic_cast<Platform::CapsuleCollider*>(swing->ropeColliderProxy->Collider());
    // Multiplying by the parent's scale turns the local centre back into a world distance. An
    // offset worked out once, at the grab, would grow with the rope.
    const auto worldOffset = [&] { return capsule->Center().z * swing->ropeColliderParent->LocalScale().z; };
    EXPECT_NEAR(worldOffset(), 0.5f, 1e-5f);
    world->Updates(20, 0.05f);
    ASSERT_GT(swing->ropeColliderParent->LocalScale().z, 3.0f) << "the rope stretched";
    EXPECT_NEAR(worldOffset(), 0.5f, 1e-5f);
}

TEST_F(SwingWithThrowTest, AReleaseMotionRunsUntilItFinishesAndReleasesOnce) {
    Kelbrin::EntityComponent& target = StartOnTarget();
    Stop();
    EXPECT_EQ(world->recorder.Count("OnStopSwingThrow"), 1);
    world->Updates(3, 0.02f);
    // The motion is played once per update for as long as it lasts, and the state waits in
    // Releasing. Nothing here finishes it by itself; the test calls the callbacks.
    EXPECT_EQ(world->recorder.Count("OnPlaySwingThrowMotion"), 3);
    EXPECT_EQ(swing->currentSwingState, State::Releasing);
    EXPECT_TRUE(RopeEnabled(*swing));
    RopeMeets(target);
    EXPECT_EQ(Damages().size(), 1u) << "hits still count while the motion runs";
    // The release and finish callbacks the last motion step was handed.
    world->recorder.Argument<Kelbrin::Callback>("OnPlaySwingThrowMotion", 2, 3)();
    EXPECT_FALSE(RopeEnabled(*swing));
    world->recorder.Argument<Kelbrin::Callback>("OnPlaySwingThrowMotion", 2, 4)();
    EXPECT_EQ(swing->currentSwingState, State::None);
}
