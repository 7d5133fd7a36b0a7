/*
 * Checks that a healing area gives a point of health per cool-down to the living healths inside
 * its trigger. The fixture builds an area with a cool-down of 0.5 s, and the tests hurt some
 * healths, report them as entered or left through the trigger proxy, and advance time in fixed
 * updates. Results are read from currentHealth and from the recorded OnIncreaseHealth events,
 * which also show the order of healing.
 */
#include "game/combat/HealingAreaSystem.h"

#include <gtest/gtest.h>

#include "HealthFixture.h"
#include "framework/event/GameEvent.h"
#include "game/combat/HealingAreaComponent.h"
#include "game/common/ColliderTriggerProxy.h"

using Tavrilo::HealingAreaComponent;
using Tavrilo::HealthComponent;

namespace {

// The health world with a healing area whose trigger the tests feed entries and exits directly.
struct HealingAreaTest : TavriloTest::HealthFixture {
    HealingAreaComponent* area = nullptr;

    HealingAreaTest() {
        Kelbrin::EntityComponent& holder = world->MakeEntityComponent<HealingAreaComponent>();
        area = &TavriloTest::ComponentOf<HealingAreaComponent>(holder);
        Platform::SceneObject& zone = holder.GetSceneObject().AddChild("zone");
        zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        area->colliderProxy = &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        area->cooldownDuration = 0.5f;
        world->Register(holder);
    }

    // Full health is 30, so a damage of 10 leaves 20 and a damage of 30 kills.
    HealthComponent& Hurt(std::int32_t damage) {
        HealthComponent& health = MakeOak();
        HitPastImmunity(health, damage);
        return health;
    }
    // Reports the first collider of the health, which therefore must have at least one.
    void Enter(HealthComponent& health) { area->colliderProxy->OnTriggerEnter(*health.colliders[0].Get()); }
    void Exit(HealthComponent& health) { area->colliderProxy->OnTriggerExit(*health.colliders[0].Get()); }
};

} // namespace

TEST_F(HealingAreaTest, EverythingInsideGetsOnePointPerCooldownInOrderOfEntryAndNothingOnceOut) {
    HealthComponent& first = Hurt(10);
    HealthComponent& second = Hurt(10);
    HealthComponent& outside = Hurt(10);
    Enter(second);
    Enter(first);
    Enter(first);
    world->Updates(4, 0.125f); // 0.5 s: the cool-down is exactly used up, not below
    EXPECT_EQ(first.currentHealth, 20);
    world->Updates(1, 0.125f);
    EXPECT_EQ(first.currentHealth, 21) << "one point, though it entered twice";
    EXPECT_EQ(second.currentHealth, 21);
    EXPECT_EQ(outside.currentHealth, 20);
    EXPECT_EQ(world->recorder.ArgumentsOf<HealthComponent*>("OnIncreaseHealth", 0),
              (std::vector<HealthComponent*>{&second, &first}));

    Exit(second);
    // Four updates use up the next 0.5 s and the fifth heals. Steps of 0.125 add up exactly in
    // binary, so no rounding shifts the update that heals.
    world->Updates(5, 0.125f);
    EXPECT_EQ(first.currentHealth, 22);
    EXPECT_EQ(second.currentHealth, 21);
}

TEST_F(HealingAreaTest, TheAreaNeitherHealsPastTheMaximumNorRaisesTheDead) {
    HealthComponent& almost = Hurt(1);
    HealthComponent& dead = Hurt(30);
    Enter(almost);
    Enter(dead);
    // Two seconds span several cool-downs, while a single point already fills the health that
    // stands at 29.
    world->Updates(40, 0.05f);
    EXPECT_EQ(almost.currentHealth, 30);
    EXPECT_EQ(dead.currentHealth, 0);
    EXPECT_TRUE(dead.isDead);
}
