/*
 * Runs entities with a duration through counted frames and watches when OnRemovedEntity is raised
 * for them. Effect sets the fields and registers the entity, which starts its count. The frame
 * lengths are chosen so that the sums are exact, which lets the tests tell reaching the duration
 * from exceeding it.
 */
#include "game/common/AutoDisableSystem.h"

#include <gtest/gtest.h>

#include "game/common/AutoDisableComponent.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::AutoDisableComponent;
using Tavrilo::AutoDisableComponentGroup;
using Tavrilo::AutoDisableSystem;

namespace {

struct AutoDisableSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world = TavriloTest::TestWorld::With<AutoDisableSystem>();

    int Removals() const { return world->recorder.Count("OnRemovedEntity"); }

    Kelbrin::Entity& Effect(float duration, Platform::SceneObject* parent = nullptr) {
        auto& holder = world->MakeEntityComponent<AutoDisableComponent>(parent);
        auto& component = TavriloTest::ComponentOf<AutoDisableComponent>(holder);
        component.duration = duration;
        // Set before Register, like the duration, so that the entity enters the world complete.
        component.nullifyParent = parent != nullptr;
        return world->Register(holder);
    }
};

} // namespace

TEST_F(AutoDisableSystemTest, RemovesInTheFirstFrameWhoseSummedTimeExceedsTheDuration) {
    Kelbrin::Entity& effect = Effect(3.0f);
    world->Updates(6, 0.5f); // 3.0 s: the count is exactly 0, not below
    EXPECT_EQ(Removals(), 0);
    EXPECT_TRUE(effect.gameObject->ActiveSelf());
    world->Updates(1, 0.5f);
    EXPECT_EQ(Removals(), 1);
    EXPECT_FALSE(effect.gameObject->ActiveSelf());
    EXPECT_EQ(world->entities().GetEntityNumbers<AutoDisableComponentGroup>(), 0);
    // Frames after the removal must not count the entity down again and remove it twice.
    world->Updates(4, 0.5f);
    EXPECT_EQ(Removals(), 1);
}

TEST_F(AutoDisableSystemTest, CountsFromRegistrationAndStartsAgainWhenRegisteredAgain) {
    Kelbrin::Entity& effect = Effect(1.0f);
    // Two frames reach exactly 1.0 s, which is not yet past the duration, so the third one
    // removes.
    world->Updates(3, 0.5f);
    ASSERT_EQ(Removals(), 1);
    // The removal switched the object off, so it is switched on again before the event registers
    // it anew.
    effect.gameObject->SetActive(true);
    world->bus().OnSpawnedEntity.Raise(effect);
    world->Updates(2, 0.5f);
    EXPECT_EQ(Removals(), 1);
    world->Updates(1, 0.5f);
    EXPECT_EQ(Removals(), 2);
}

TEST_F(AutoDisableSystemTest, NullifyParentDetachesKeepingTheWorldPlacement) {
    Platform::SceneObject& parent = world->scene().CreateObject("parent");
    parent.SetPosition({5.0f, 0.0f, 0.0f});
    // With a duration of 0 the first frame of 0.1 s already exceeds it.
    Kelbrin::Entity& effect = Effect(0.0f, &parent);
    effect.gameObject->SetLocalPosition({1.0f, 2.0f, 0.0f});
    world->Updates(1, 0.1f);
    EXPECT_EQ(effect.gameObject->Parent(), nullptr);
    // 5 from the parent plus 1 of its own: the world position outlives the detaching.
    EXPECT_FLOAT_EQ(effect.gameObject->Position().x, 6.0f);
    EXPECT_FALSE(effect.gameObject->ActiveSelf());
    EXPECT_TRUE(parent.ActiveSelf());
}
