/*
 * Checks three rules the swing builds on, without running the swing itself. The first two tests
 * call plain functions on values, one picking extra damage by matching hit types and one turning
 * two positions into a push. The last builds entities in a test world, because a target's kind is
 * read from the components it carries. Results are compared with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include "game/combat/EnemyComponent.h"
#include "game/common/HVAttackUtility.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/SwingMath.h"
#include "game/swing/TargetTypeUtility.h"
#include "tests/kit/TestWorld.h"

using Platform::Vec3;
using Tavrilo::HVAttack;
using Tavrilo::HVType;
using Tavrilo::TargetType;

TEST(HVAttackUtility, TakesTheLargestMatchingExtraAttackAndNeverGoesBelowZero) {
    const HVType wood;
    const HVType stone;
    const HVType flesh;
    const std::vector<Platform::AssetRef<HVType>> woodAndStone{&wood, &stone};
    struct Case {
        std::vector<HVAttack> attacks;
        std::int32_t expected;
    };
    // With wood and stone on the target, 3 and 7 match and the larger, 7, counts; they are not
    // added up, and flesh's 20 is ignored. A null type matches nothing, so its 5 is lost.
    const Case cases[] = {
        {{}, 0},
        {{{&flesh, 9}}, 0},
        {{{&wood, 3}, {&stone, 7}, {&flesh, 20}}, 7},
        {{{&wood, -4}, {&stone, -1}}, 0},
        {{{nullptr, 5}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tavrilo::HVAttackUtility::GetExtraAttack(c.attacks, woodAndStone), c.expected);
    }
}

TEST(KnockbackVector, IsNormalisedInThreeDimensionsThenFlattened) {
    EXPECT_EQ(Tavrilo::KnockbackVector({1, 1, 1}, {1, 1, 1}, 100.0f), Vec3::Zero());
    // The offset (3, 4, 0) has length 5, so x becomes 3 / 5 * 100 = 60. Dropping y before
    // normalising would give 100.
    const Vec3 v = Tavrilo::KnockbackVector({3, 4, 0}, {0, 0, 0}, 100.0f);
    EXPECT_NEAR(v.x, 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
}

TEST(TargetTypeUtility, AnEnemyIsAnEnemyFirstThenAPlayerThenOther) {
    auto world = TavriloTest::TestWorld::With<>();
    Kelbrin::Entity& enemyPlayer =
        *world->MakeEntityComponent<Tavrilo::EnemyComponent, Tavrilo::PlayerComponent>().ToEntity();
    Kelbrin::Entity& player = *world->MakeEntityComponent<Tavrilo::PlayerComponent>().ToEntity();
    Kelbrin::Entity& other = *world->MakeEntityComponent<>().ToEntity();
    EXPECT_TRUE(Tavrilo::TargetTypeUtility::ValidateTargetType(TargetType::Enemy, enemyPlayer));
    // The entity has both components, yet the Player flag alone refuses it, since Enemy takes
    // precedence.
    EXPECT_FALSE(Tavrilo::TargetTypeUtility::ValidateTargetType(TargetType::Player, enemyPlayer));
    EXPECT_TRUE(
        Tavrilo::TargetTypeUtility::ValidateTargetType(TargetType::Player | TargetType::Other, player));
    EXPECT_FALSE(
        Tavrilo::TargetTypeUtility::ValidateTargetType(TargetType::Enemy | TargetType::Player, other));
    EXPECT_TRUE(Tavrilo::TargetTypeUtility::ValidateTargetType(TargetType::Other, other));
}
