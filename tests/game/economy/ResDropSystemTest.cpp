/*
 * Follows a resource drop through its states: thrown, idle, then either collected or hidden, and
 * finally retired. The tests throw or place drops through the bus, advance time in exact steps of
 * a sixteenth of a second and look at the current animation state, the collider and the transform.
 * A state runs its full time first, and the change to the next one comes with the update after
 * that, so many checks come in pairs around that one update. The last test carries saved data from
 * one world into a second one to play a restart.
 */
#include "game/economy/ResDropSystem.h"

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/pool/PoolSystem.h"
#include "game/common/GameData.h"
#include "game/economy/ResDropAnimationState.h"

using Tavrilo::ResDropComponent;
using TavriloTest::ComponentOf;

namespace {

// A sixteenth of a second: the one-second flight takes 16 updates, exactly.
constexpr float STEP = 1.0f / 16.0f;

// Declaration order matters: woodDrop is built from wood and points at marker, so both have to
// exist before it.
struct ResDropSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::ResDropSystem>();
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood");
    const Platform::ObjectTemplate marker{"fx.drop_marker", MakeMarker()};
    const Platform::ObjectTemplate woodDrop{"drop.wood", WithMarker(TavriloTest::MakeDropTree(wood.get()))};
    Tavrilo::GameData gameData;

    // Throws a wood drop from (0, 2, 0) towards (4, 0.33, 0): one second of flight to (4, 1.33, 0).
    ResDropComponent& Throw() {
        // The event takes the entity on the template's root as the kind of drop to throw, and
        // returns the live drop, which is a separate object.
        ResDropComponent* drop =
            world->bus().OnDropRes.Raise(*woodDrop.Root().GetBehaviour<Kelbrin::EntityComponent>(),
                                         {0.0f, 2.0f, 0.0f}, {4.0f, 0.33f, 0.0f});
        EXPECT_NE(drop, nullptr);
        return *drop;
    }
    // Throws a drop and runs its whole flight: the next update starts its idle.
    ResDropComponent& Landed() {
        ResDropComponent& drop = Throw();
        world->Updates(16, STEP);
        return drop;
    }
    // A drop placed in the scene as a collect-once pickup of 5 units; registered.
    ResDropComponent& Place(const std::string& id, bool autoHide) {
        Platform::SceneObject& object = Platform::ObjectTemplate::Place(
            TavriloTest::MakeDropTree(wood.get(), 5), *world->services().scenes, nullptr);
        auto& holder = *object.GetBehaviour<Kelbrin::EntityComponent>();
        auto& drop = ComponentOf<ResDropComponent>(holder);
        // These fields are filled in before Register, because registration already acts on them:
        // it restores the saved state by id and starts the idle. Setting them afterwards would be
        // too late.
        drop.isSaveable = true;
        drop.id = id;
        drop.isInitiallyCanBeCollected = true;
        drop.isAutoHideAfterIdle = autoHide;
        drop.idleToHideDuration = 1.0f;
        world->Register(holder);
        return drop;
    }
    void Collect(ResDropComponent& drop, Platform::SceneObject& target) {
        world->bus().OnCollectResDrop.Raise(drop, target);
    }

    // The flag and the collider are checked together, so a drop that is open by one and closed by
    // the other does not count as collectable.
    static bool IsCollectable(const ResDropComponent& drop) {
        return drop.canBeCollected && drop.collider->IsEnabled();
    }
    // A retired drop is switched off rather than destroyed, so tests may still read it through
    // their reference.
    static bool IsGone(const ResDropComponent& drop) { return !drop.owner->gameObject->ActiveSelf(); }
    // The cast yields null for another state and also for no state at all, so both count as not
    // being in State.
    template <class State> static bool IsIn(const ResDropComponent& drop) {
        return dynamic_cast<State*>(drop.currentAnimationState.get()) != nullptr;
    }

private:
    static std::unique_ptr<Platform::SceneObject> MakeMarker() {
        auto root = std::make_unique<Platform::SceneObject>("marker");
        root->AddBehaviour<Kelbrin::EntityComponent>();
        return root;
    }
    std::unique_ptr<Platform::SceneObject> WithMarker(std::unique_ptr<Platform::SceneObject> root) const {
        ComponentOf<ResDropComponent>(*root->GetBehaviour<Kelbrin::EntityComponent>()).vfxPrefab.Set(&marker);
        return root;
    }
};

} // namespace

TEST_F(ResDropSystemTest, AThrownDropFliesToItsRaisedLandingPointAndIsCollectableFromHalfItsFlightOn) {
    ResDropComponent& drop = Throw();
    const Platform::SceneObject& object = *drop.owner->gameObject;
    EXPECT_FLOAT_EQ(object.Position().y, 2.0f);
    EXPECT_FALSE(IsCollectable(drop));
    ASSERT_TRUE(drop.currentVFX);
    // The marker uses the requested height of 0.33, giving 0.18, and not the raised landing height
    // of 1.33.
    EXPECT_FLOAT_EQ(drop.currentVFX->GetSceneObject().Position().y, 0.33f - 0.15f)
        << "the marker sits under the requested landing point";

    Platform::SceneObject& hand = world->scene().CreateObject("hand");
    // 8 steps are 0.5 s, exactly half of the one-second flight. A collect request at this moment
    // is ignored, and the ninth update makes the drop collectable.
    world->Updates(8, STEP);
    Collect(drop, hand);
    EXPECT_FALSE(drop.isCollected) << "half the flight has passed, but the update that opens it has not run";
    world->Updates(1, STEP);
    EXPECT_TRUE(IsCollectable(drop));
    // 8 + 1 + 7 = 16 steps complete the flight. The drop is at its end point but still in the drop
    // state, and the seventeenth update moves it to idle.
    world->Updates(7, STEP);
    EXPECT_FLOAT_EQ(object.Position().x, 4.0f);
    EXPECT_FLOAT_EQ(object.Position().y, 1.33f) << "idlePosYOffset above the requested end";
    EXPECT_TRUE(IsIn<Tavrilo::AnimationState_Drop>(drop));
    world->Updates(1, STEP);
    EXPECT_TRUE(IsIn<Tavrilo::AnimationState_Idle>(drop));
    EXPECT_TRUE(IsCollectable(drop));
}

TEST_F(ResDropSystemTest, ADropCollectedWhileFlyingFliesFromWhereItIsIntoTheMovingTarget) {
    ResDropComponent& drop = Throw();
    // 12 of 16 steps put the drop past the half where collecting opens and before its landing.
    world->Updates(12, STEP);
    const Platform::Vec3 midAir = drop.owner->gameObject->Position();
    ASSERT_GT(midAir.x, 2.0f);
    Platform::SceneObject& hand = world->scene().CreateObject("hand");
    hand.SetPosition({-3.0f, 1.2f, 0.0f});
    Collect(drop, hand);
    EXPECT_TRUE(drop.isCollected);
    EXPECT_FALSE(drop.collider->IsEnabled());
    EXPECT_FALSE(drop.currentVFX) << "the marker goes with the pickup";
    ASSERT_TRUE(IsIn<Tavrilo::AnimationState_Collect>(drop));
    // The collect flight has to begin at the current position. Beginning at the throw or landing
    // point would make the drop jump.
    EXPECT_FLOAT_EQ(drop.currentAnimationState->StartPos.x, midAir.x);

    world->Updates(2, STEP);
    // The target moves after the collect flight has begun, so reaching z = 5 shows that the
    // destination is followed and not fixed at the start.
    hand.SetPosition({-3.0f, 1.2f, 5.0f});
    world->Updates(4, STEP);
    EXPECT_FLOAT_EQ(drop.owner->gameObject->Position().z, 5.0f) << "the flight ends where the target is now";
    EXPECT_FLOAT_EQ(drop.owner->gameObject->LocalScale().x, 0.0f);
    EXPECT_FALSE(IsGone(drop));
    // The drop has reached the target at scale 0 after 6 steps but is still active, and one more
    // update retires it.
    world->Updates(1, STEP);
    EXPECT_TRUE(IsGone(drop));
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 2) << "the marker and the drop";
}

TEST_F(ResDropSystemTest, AnIdleDropHidesAfterItsIdleTimeUnlessItMayNot) {
    ResDropComponent& drop = Landed();
    // Set after the landing but before the next update starts the idle, so the idle runs with this
    // duration from its beginning.
    drop.idleToHideDuration = 2.0f;
    world->Updates(1, STEP);
    ASSERT_TRUE(IsIn<Tavrilo::AnimationState_Idle>(drop));
    // The update before this started the idle, and 32 steps of 1/16 s are exactly 2 s. The change
    // to hiding needs one more update.
    world->Updates(32, STEP);
    EXPECT_TRUE(IsIn<Tavrilo::AnimationState_Idle>(drop)) << "two seconds of idling have just passed";
    EXPECT_TRUE(IsCollectable(drop));
    world->Updates(1, STEP);
    ASSERT_TRUE(IsIn<Tavrilo::AnimationState_Hide>(drop));
    EXPECT_FALSE(drop.collider->IsEnabled());
    EXPECT_FALSE(drop.currentVFX);
    // The hide takes 0.25 s: 2 steps halve the scale, 4 steps end it, and the fifth retires the
    // drop.
    world->Updates(2, STEP);
    EXPECT_FLOAT_EQ(drop.owner->gameObject->LocalScale().x, 0.5f);
    world->Updates(2, STEP);
    EXPECT_FALSE(IsGone(drop));
    world->Updates(1, STEP);
    EXPECT_TRUE(IsGone(drop));
    EXPECT_FALSE(drop.isCollected);

    ResDropComponent& stays = Landed();
    stays.isAutoHideAfterIdle = false;
    stays.idleToHideDuration = 1.0f;
    // 200 steps are 12.5 s, far beyond the idle time of 1 s. A timer that simply kept counting
    // would fail the Time check below.
    world->Updates(200, STEP);
    EXPECT_TRUE(IsIn<Tavrilo::AnimationState_Idle>(stays));
    EXPECT_LT(stays.currentAnimationState->Time, 1.0f + STEP) << "the idle time starts over";
}

TEST_F(ResDropSystemTest, TheIdleModelBobsSpinsAndBlinksTowardsTheCollectColour) {
    ResDropComponent& drop = Landed();
    // Both curves are replaced before the idle starts. The constant 0.5 keeps the blink at one
    // value, so the expected colour does not depend on the moment of the check.
    drop.idlePosYCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 0.3f);
    drop.idleToHideBlinkingColorCurve = Platform::Curve::Constant(0.5f);
    world->Updates(1, STEP);
    // The first update only enters the idle, then 24 steps add 1.5 s. That gives a height of 0.3 *
    // 1.5 / 3 = 0.15 and a turn of 33 * 1.5 = 49.5 degrees.
    world->Updates(24, STEP);
    const Platform::SceneObject& model = *drop.model.Get();
    EXPECT_NEAR(model.LocalPosition().y, 0.3f * 1.5f / 3.0f, 1e-5f) << "half of a 3 s bob";
    EXPECT_NEAR(model.LocalEulerAngles().y, 33.0f * 1.5f, 1e-2f);
    const Platform::Color glow = drop.meshRenderer->GetMaterial().GetColor("_EmissionColor");
    // 0.1 + (1 - 0.1) * 0.5 = 0.55.
    EXPECT_FLOAT_EQ(glow.r, 0.55f) << "halfway from the authored 0.1 towards white";
}

TEST_F(ResDropSystemTest, ACollectedPlacedDropIsStoredAndNotReturnedWhileAHiddenOneComesBack) {
    // The saved data has to be loaded before drops are placed, since placing registers them.
    world->master().Load(gameData);
    ResDropComponent& taken = Place("hub.coin.1", false);
    ResDropComponent& hidden = Place("hub.coin.2", true);
    EXPECT_TRUE(IsCollectable(taken)) << "placed pickups idle collectable from the start";
    Platform::SceneObject& hand = world->scene().CreateObject("hand");
    Collect(taken, hand);
    ASSERT_EQ(gameData.Save().resDropDatas.size(), 1u) << "collection writes at once";
    EXPECT_EQ(gameData.Save().resDropDatas[0], Tavrilo::GameData::ResDropData("hub.coin.1", true));
    // 40 steps are 2.5 s, enough for the 1 s idle and the short hide of the second pickup.
    world->Updates(40, STEP);
    ASSERT_TRUE(IsGone(hidden));
    world->master().Save(gameData);

    // The next start: the same pickups placed again.
    world = TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::ResDropSystem>();
    // gameData belongs to the fixture and outlives the first world, so it is what links the two
    // starts. References to drops of the first world must not be used from here on.
    world->master().Load(gameData);
    ResDropComponent& again = Place("hub.coin.1", false);
    ResDropComponent& back = Place("hub.coin.2", true);
    EXPECT_TRUE(IsGone(again));
    EXPECT_FALSE(IsCollectable(again));
    // The recorder is new along with the world, so the one removal is the collected pickup being
    // retired as it registers.
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
    EXPECT_FALSE(IsGone(back));
    EXPECT_TRUE(IsCollectable(back));
}
