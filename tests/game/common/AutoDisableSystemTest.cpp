#include "game/common/AutoDisableSystem.h"

#include <gtest/gtest.h>

#include "GameWorld.h"
#include "game/common/AutoDisableComponent.h"

using Tavrilo::AutoDisableComponent;
using Tavrilo::AutoDisableComponentGroup;
using Tavrilo::AutoDisableSystem;

namespace {

struct AutoDisableSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::GameWorld> world = TavriloTest::GameWorld::With<AutoDisableSystem>();
    int removals = 0;

    AutoDisableSystemTest() {
        world->bus().OnRemovedEntity.Attach([this](Kelbrin::Entity&) { ++removals; });
    }

    Kelbrin::Entity& Effect(float duration, Platform::SceneObject* parent = nullptr) {
        auto& holder = world->MakeEntityComponent<AutoDisableComponent>(parent);
        AutoDisableComponent* component = nullptr;
        holder.TryGetComponentRaw(component);
        component->duration = duration;
        component->nullifyParent = parent != nullptr;
        return world->Register(holder);
    }
};

} // namespace

TEST_F(AutoDisableSystemTest, RemovesInTheFirstFrameWhoseSummedTimeExceedsTheDuration) {
    Kelbrin::Entity& effect = Effect(3.0f);
    world->Frames(6, 0.5f); // 3.0 s: the count is exactly 0, not below
    EXPECT_EQ(removals, 0);
    EXPECT_TRUE(effect.gameObject->ActiveSelf());
    world->Frames(1, 0.5f);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(effect.gameObject->ActiveSelf());
    EXPECT_EQ(world->entities().GetEntityNumbers<AutoDisableComponentGroup>(), 0);
    world->Frames(4, 0.5f);
    EXPECT_EQ(removals, 1);
}

TEST_F(AutoDisableSystemTest, CountsFromRegistrationAndStartsAgainWhenRegisteredAgain) {
    Kelbrin::Entity& effect = Effect(1.0f);
    world->Frames(3, 0.5f);
    ASSERT_EQ(removals, 1);
    effect.gameObject->SetActive(true);
    world->bus().OnSpawnedEntity.Raise(effect);
    world->Frames(2, 0.5f);
    EXPECT_EQ(removals, 1);
    world->Frames(1, 0.5f);
    EXPECT_EQ(removals, 2);
}

TEST_F(AutoDisableSystemTest, NullifyParentDetachesKeepingTheWorldPlacement) {
    Platform::SceneObject& parent = world->scene().CreateObject("parent");
    parent.SetPosition({5.0f, 0.0f, 0.0f});
    Kelbrin::Entity& effect = Effect(0.0f, &parent);
    effect.gameObject->SetLocalPosition({1.0f, 2.0f, 0.0f});
    world->Frames(1, 0.1f);
    EXPECT_EQ(effect.gameObject->Parent(), nullptr);
    EXPECT_FLOAT_EQ(effect.gameObject->Position().x, 6.0f);
    EXPECT_FALSE(effect.gameObject->ActiveSelf());
    EXPECT_TRUE(parent.ActiveSelf());
}
