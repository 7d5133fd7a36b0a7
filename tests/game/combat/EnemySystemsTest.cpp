// Enemies on a real navmesh: walking to a target (and not to one off the mesh), attacks only with the
// player inside the trigger and once per cool-down, the hit only from the clip's event, and an enemy that
// dies mid-attack coming back from the pool ready to walk and attack.
#include <gtest/gtest.h>

#include "EnemyFixture.h"

using Tavrilo::EnemyAttackComponent;
using Tavrilo::EnemyMoveComponent;
using Tavrilo::HealthComponent;

namespace {

using EnemySystems = TavriloTest::EnemyFixture;

// Distance on the ground plane. Height is left out, so how high the agent stands on the mesh does
// not count: (3, 2, 4) is 5 from the origin.
float Across(Platform::Vec3 a, Platform::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

// Follows the chain from move target to attack request. OnStartEnemyAttack is just the request of
// an enemy close enough; the attack animation also needs the player in the trigger, which this
// test never reports.
TEST_F(EnemySystems, TheEnemyWalksToItsTargetAndAsksForAnAttackOnlyWithinAttackDistance) {
    Kelbrin::Entity& enemy = Spawn({10.0f, 0.0f, 0.0f});
    EnemyMoveComponent& move = Of<EnemyMoveComponent>(enemy);
    EXPECT_FALSE(move.agent->IsEnabled()) << "idle until it has a target";
    Seconds(1.0f);
    EXPECT_EQ(world->recorder.Count("OnStartEnemyAttack"), 0);

    // Setting the target is what switches the agent on. From 10 away, a result below 8 after one
    // second means it covered more than 2 units.
    world->bus().OnSetEnemyMoveTarget.Raise(move, *player->gameObject);
    EXPECT_TRUE(move.agent->IsEnabled());
    Seconds(1.0f);
    EXPECT_LT(Across(enemy.gameObject->Position(), {0, 0, 0}), 8.0f) << "walking";
    EXPECT_EQ(world->recorder.Count("OnStartEnemyAttack"), 0) << "still farther than attackDistance";
    EXPECT_GT(world->recorder.Count("OnPlayEnemyAnimationWalk"), 0);
    // Five seconds of walking in total, enough to come within attackDistance, where the requests
    // begin.
    Seconds(4.0f);
    EXPECT_LT(Across(enemy.gameObject->Position(), {0, 0, 0}), move.attackDistance);
    EXPECT_GT(world->recorder.Count("OnStartEnemyAttack"), 0) << "asked every frame while close";
    EXPECT_EQ(world->recorder.Count("OnPlayEnemyAnimationAttack"), 0) << "the player is not in its trigger";
}

TEST_F(EnemySystems, ATargetOffTheNavMeshLeavesTheEnemyWhereItStandsWithoutAComplaint) {
    Kelbrin::Entity& enemy = Spawn({5.0f, 0.0f, 5.0f});
    Platform::SceneObject& faraway = world->scene().CreateObject("faraway");
    // The ground reaches from -20 to 20 on x and z, so this point has no mesh anywhere near it.
    faraway.SetPosition({400.0f, 30.0f, -400.0f});
    const Platform::Vec3 start = enemy.gameObject->Position();
    int logged = 0;
    // Listens from here on, so messages logged while the world and the enemy were set up do not
    // count, but one logged for the unreachable target does.
    world->log.OnMessage([&logged](std::string_view, std::string_view, Platform::LogType) { ++logged; });
    world->bus().OnSetEnemyMoveTarget.Raise(Of<EnemyMoveComponent>(enemy), faraway);
    Seconds(3.0f);
    EXPECT_LT(Across(enemy.gameObject->Position(), start), 0.5f);
    EXPECT_EQ(logged, 0);
    EXPECT_EQ(world->recorder.Count("OnStartEnemyAttack"), 0);
}

TEST_F(EnemySystems, AnAttackStartsOncePerCoolDownAndOnlyWhileThePlayerIsInsideTheTrigger) {
    Kelbrin::Entity& enemy = Spawn({1.5f, 0.0f, 0.0f});
    EnemyAttackComponent& attack = Of<EnemyAttackComponent>(enemy);
    EnemyMoveComponent& move = Of<EnemyMoveComponent>(enemy);
    // Another health inside the trigger does not start an attack.
    Kelbrin::EntityComponent& crate = world->MakeEntityComponent<HealthComponent>();
    crate.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
    world->Register(crate);
    // The crate has a health and a collider like the player but no PlayerComponent, so it may be
    // hit by an attack yet must not set one off.
    attack.collider->OnTriggerEnter(*crate.GetSceneObject().GetBehaviour<Platform::Collider>());
    world->bus().OnSetEnemyMoveTarget.Raise(move, *player->gameObject);
    Seconds(1.0f);
    EXPECT_EQ(world->recorder.Count("OnPlayEnemyAnimationAttack"), 0);

    PlayerInTrigger(enemy, true);
    // The enemy has been asking for an attack while close, so the first one starts within a few
    // frames of the player's entry.
    Seconds(0.1f);
    EXPECT_EQ(world->recorder.Count("OnPlayEnemyAnimationAttack"), 1);
    EXPECT_TRUE(attack.isStartAttacking);
    EXPECT_TRUE(move.agent->IsStopped()) << "it stands while it attacks";
    // The template's cool-down is 2.5 s. This brings the time since the entry to 2.4 s, still too
    // early, and the 0.2 s below bring it to 2.6 s, when the second attack is due.
    Seconds(2.3f);
    EXPECT_EQ(world->recorder.Count("OnPlayEnemyAnimationAttack"), 1) << "not again within the cool-down";
    Seconds(0.2f);
    EXPECT_EQ(world->recorder.Count("OnPlayEnemyAnimationAttack"), 2) << "the next one starts";
    EXPECT_TRUE(world->recorder.Saw({"OnPlayEnemyAnimationAttack", "OnDisallowEnemyMove", "OnAllowEnemyMove",
                                     "OnPlayEnemyAnimationAttack"}))
        << "walking resumed in between";

    PlayerInTrigger(enemy, false);
    // Longer than a full cool-down, so the count stays at 2 because the player has left and not
    // because the enemy is still waiting.
    Seconds(3.0f);
    EXPECT_EQ(world->recorder.Count("OnPlayEnemyAnimationAttack"), 2);
}

TEST_F(EnemySystems, TheHitComesFromTheClipsEventAndStrikesEveryEntryOfTheTrigger) {
    Kelbrin::Entity& enemy = Spawn({1.5f, 0.0f, 0.0f});
    HealthComponent& hero = *player->GetComponent<HealthComponent>();
    world->bus().OnSetEnemyMoveTarget.Raise(Of<EnemyMoveComponent>(enemy), *player->gameObject);
    PlayerInTrigger(enemy, true);
    // The player's second collider entering lists it twice.
    PlayerInTrigger(enemy, true);
    Seconds(1.0f);
    EXPECT_EQ(hero.currentHealth, hero.CurrentMaxHealth()) << "no damage without the clip's event";
    // The clip's event raises one damage request per list entry, so the player listed twice gets
    // two. The first takes the template's attack power of 8, and the second is absorbed by the
    // immunity the first one started.
    AnimationEvent(enemy, "attack");
    EXPECT_EQ(world->recorder.Count("OnCheckImmunityThenApplyDamage"), 2);
    EXPECT_EQ(hero.currentHealth, hero.CurrentMaxHealth() - 8) << "the second hit falls inside the immunity";
    // This name is answered with the walk effect instead of a hit. The next one differs from the
    // attack event in its capital letter alone, so the names are compared with case.
    AnimationEvent(enemy, "walkVFX_R");
    AnimationEvent(enemy, "Attack");
    EXPECT_EQ(world->recorder.Count("OnCheckImmunityThenApplyDamage"), 2) << "other names do not hit";
    EXPECT_EQ(world->recorder.Count("OnEnemyMovePlayWalkVFX_R"), 1);
}

TEST_F(EnemySystems, DisallowingTheAttackForgetsWhatTheSwitchedOffTriggerHeld) {
    Kelbrin::Entity& enemy = Spawn({1.5f, 0.0f, 0.0f});
    EnemyAttackComponent& attack = Of<EnemyAttackComponent>(enemy);
    PlayerInTrigger(enemy, true);
    // No exit is reported for the player here, so the lists must be emptied by the disallow
    // itself. Otherwise the enemy could go on hitting a player who left while the trigger was off.
    world->bus().OnDisallowEnemyAttack.Raise(attack);
    EXPECT_FALSE(attack.collider->Collider()->IsEnabled());
    EXPECT_TRUE(attack.attackableHealths.empty());
    EXPECT_FALSE(attack.playerHealth);
    // Allowing switches the collider on again but does not restore the lists; a health has to
    // enter anew before it can be hit.
    world->bus().OnAllowEnemyAttack.Raise(attack);
    EXPECT_TRUE(attack.collider->Collider()->IsEnabled());
    AnimationEvent(enemy, "attack");
    EXPECT_EQ(world->recorder.Count("OnCheckImmunityThenApplyDamage"), 0) << "nothing entered again";
}

// Covers the state a pooled enemy could carry into its next life: the running attack, the
// cool-down, the stopped agent, the target and the trigger's lists.
TEST_F(EnemySystems, AnEnemyKilledMidAttackComesBackFromThePoolReadyToWalkAndAttack) {
    Kelbrin::Entity& enemy = Spawn({1.5f, 0.0f, 0.0f});
    EnemyMoveComponent& move = Of<EnemyMoveComponent>(enemy);
    EnemyAttackComponent& attack = Of<EnemyAttackComponent>(enemy);
    world->bus().OnSetEnemyMoveTarget.Raise(move, *player->gameObject);
    PlayerInTrigger(enemy, true);
    Seconds(0.2f);
    // These two must hold before the kill, or the resets checked after the second spawn would
    // prove nothing.
    ASSERT_TRUE(attack.isStartAttacking);
    ASSERT_TRUE(move.agent->IsStopped());
    world->bus().OnApplyDamageUntilDie.Raise(Of<HealthComponent>(enemy));
    EXPECT_FALSE(enemy.gameObject->ActiveSelf()) << "back in the pool";
    // An event can still arrive from the clip after the death. The player never left the trigger,
    // so the lists have to be cleared on the way into the pool for this to hit nothing.
    AnimationEvent(enemy, "attack");
    EXPECT_EQ(world->recorder.Count("OnCheckImmunityThenApplyDamage"), 0) << "a pooled enemy hits nothing";

    Kelbrin::Entity& again = Spawn({8.0f, 0.0f, 0.0f});
    // The references move and attack were taken from the first life. They are valid for the checks
    // below because the same entity comes back.
    ASSERT_EQ(&again, &enemy) << "the pool hands the same copy out again";
    EXPECT_FALSE(attack.isStartAttacking);
    EXPECT_TRUE(attack.canAttack);
    EXPECT_FLOAT_EQ(attack.cooldown, 0.0f);
    EXPECT_FALSE(move.target);
    world->bus().OnSetEnemyMoveTarget.Raise(move, *player->gameObject);
    EXPECT_FALSE(move.agent->IsStopped());
    Seconds(1.0f);
    // Spawned 8 away, so it must have covered more than 1 unit: the agent really moves again and
    // is not merely marked as running.
    EXPECT_LT(Across(again.gameObject->Position(), {0, 0, 0}), 7.0f) << "it walks again";
}
