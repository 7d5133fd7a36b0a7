// The damage pipeline of HealthSystem: immunity, what ignores damage, knockback, overkill, the flash,
// healing, upgrades and the companion steps of the player, enemies and spawners.
#include <gtest/gtest.h>

#include "HealthFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/haptics/HapticsType.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/player/PlayerComponent.h"
#include "platform/animation/AnimationController.h"

using Tavrilo::HealthComponent;

namespace {

struct HealthDamageTest : TavriloTest::HealthFixture {};

} // namespace

TEST_F(HealthDamageTest, TheCheckedPathIgnoresHitsWithinHalfASecondOfTheLastOneOrOfRegistration) {
    HealthComponent& oak = MakeOak();
    // MakeOak registers the oak at the current clock time and no frame has run since, so this hit
    // falls inside the window that registration opens.
    Hit(oak, 10);
    EXPECT_EQ(oak.currentHealth, 30) << "immune for 0.5 s after registration";
    HitPastImmunity(oak, 5);
    EXPECT_EQ(oak.currentHealth, 25) << "the other path ignores immunity";

    // Wait turns seconds into whole frames of 0.05 s, so this is 11 frames. The next hit lands
    // clear of the 0.5 s boundary and takes 25 to 15.
    Wait(0.55f);
    Hit(oak, 10);
    EXPECT_EQ(oak.currentHealth, 15);
    Wait(0.45f);
    Hit(oak, 10);
    EXPECT_EQ(oak.currentHealth, 15) << "a second rope hit within 0.5 s does nothing";
    // This makes 0.55 s since the hit that landed but only 0.1 s since the refused one. The next
    // hit counts, so a refused hit must not restart the window.
    Wait(0.1f);
    Hit(oak, 10);
    EXPECT_EQ(oak.currentHealth, 5);

    // A bonus after a release moves the window ahead: immune until 0.5 + 0.1 s from now.
    world->bus().OnUpdateHealthImmunityTime.Raise(oak, 0.1f);
    // At 0.55 s the plain window would have ended, but the bonus stretches it to 0.6 s, so the hit
    // of 1 is refused. Two more frames reach 0.65 s and the same hit takes 5 to 4.
    Wait(0.55f);
    Hit(oak, 1);
    EXPECT_EQ(oak.currentHealth, 5);
    Wait(0.1f);
    Hit(oak, 1);
    EXPECT_EQ(oak.currentHealth, 4);
}

TEST_F(HealthDamageTest, DamageIsIgnoredSilentlyByTheDeadTheUndamageableAndTheEmpty) {
    struct Case {
        const char* what;
        void (*prepare)(HealthComponent&);
    };
    // Each row spoils one thing on a fresh, otherwise damageable oak. The lambdas capture nothing,
    // which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"dead", [](HealthComponent& h) { h.isDead = true; }},
        {"cannot be damaged", [](HealthComponent& h) { h.canBeDamaged = false; }},
        {"no health left", [](HealthComponent& h) { h.currentHealth = 0; }},
    };
    for (const Case& c : cases) {
        HealthComponent& oak = MakeOak();
        c.prepare(oak);
        // Read after prepare, because the last case itself changes currentHealth to 0.
        const std::int32_t before = oak.currentHealth;
        world->recorder.Clear();
        HitPastImmunity(oak, 10);
        world->bus().OnApplyDamageUntilDie.Raise(oak);
        EXPECT_EQ(oak.currentHealth, before) << c.what;
        // The recorder was cleared after the oak was made, so it holds the two requests raised
        // here and would also show anything raised in answer to them. Comparing the whole list
        // catches every side effect, not just the expected ones.
        EXPECT_EQ(world->recorder.Fields(),
                  (std::vector<std::string>{"OnPassImmunityThenApplyDamage", "OnApplyDamageUntilDie"}))
            << c.what << ": no drops, no flash, no death";
    }
    Kelbrin::EntityComponent& holder = MakeHealthHolder<Tavrilo::ResObjComponent>();
    HealthComponent& sealed = TavriloTest::ComponentOf<HealthComponent>(holder);
    // Set before Register, since the flag describes the state in which the health enters the
    // world. Passing the immunity does not pass this block: the health stays at 30 until
    // OnSetHealthCanBeDamaged lifts it, and then the same hit leaves 20.
    sealed.canInitiallyBeDamaged = false;
    world->Register(holder);
    HitPastImmunity(sealed, 10);
    EXPECT_EQ(sealed.currentHealth, 30);
    world->bus().OnSetHealthCanBeDamaged.Raise(sealed);
    HitPastImmunity(sealed, 10);
    EXPECT_EQ(sealed.currentHealth, 20);
}

TEST_F(HealthDamageTest, KnockbackPushesImmuneAndDeadTargetsButNotTheUnpushable) {
    HealthComponent& oak = MakeOak();
    world->bus().OnApplyForceToHealth.Raise(oak, {3.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(oak.rigidbody->Velocity().x, 3.0f) << "immune, but pushed as an impulse on mass 1";
    world->bus().OnApplyDamageUntilDie.Raise(oak);
    // The second push proves nothing about dead targets unless the oak really died, so the test
    // stops here otherwise.
    ASSERT_TRUE(oak.isDead);
    world->bus().OnApplyForceToHealth.Raise(oak, {3.0f, 0.0f, 0.0f});
    // No frame runs between the pushes, so the impulses simply add up: 3 + 3 = 6. The third push,
    // with canBeKnockbacked off, must leave that 6 as it is.
    EXPECT_FLOAT_EQ(oak.rigidbody->Velocity().x, 6.0f) << "dead, and pushed";
    oak.canBeKnockbacked = false;
    world->bus().OnApplyForceToHealth.Raise(oak, {3.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(oak.rigidbody->Velocity().x, 6.0f);
}

TEST_F(HealthDamageTest, AnOverkillStopsAtZeroAndTheDropsGetTheWholeDamageAskedFor) {
    HealthComponent& oak = MakeOak();
    HitPastImmunity(oak, 12);
    // 30 - 12 leaves 18, so 32 of these 50 points exceed what is left. The health stops at 0
    // instead of going to -32.
    HitPastImmunity(oak, 50);
    EXPECT_EQ(oak.currentHealth, 0);
    EXPECT_TRUE(oak.isDead);
    // Index 2 picks the third argument of each raise. The second value is the 50 asked for, not
    // the 18 that were actually taken.
    EXPECT_EQ(world->recorder.ArgumentsOf<std::int32_t>("OnDropResByHealth", 2),
              (std::vector<std::int32_t>{12, 50}));
}

TEST_F(HealthDamageTest, TheFlashTurnsTheMeshRedAndSquashesTheModelThenEasesBack) {
    HealthComponent& oak = MakeOak();
    HitPastImmunity(oak, 5);
    // No frame has run since the hit, so the first step of the flash is applied within the hit
    // itself. The scale is the start of the fixture's curve, 0.8.
    EXPECT_EQ(ColorOf(oak), oak.damagedColor);
    EXPECT_FLOAT_EQ(oak.model->LocalScale().x, 0.8f);

    // 0.0625 is a power of two, so the frames add up without rounding. At half time the scale is
    // midway between 0.8 and 1, which is 0.9, and green is midway between 0 and 0.3.
    world->Frames(2, 0.0625f); // halfway through the 0.25 s flash
    EXPECT_NEAR(ColorOf(oak).g, BARK.g * 0.5f, 1e-4f);
    EXPECT_NEAR(oak.model->LocalScale().y, 0.9f, 1e-4f);

    // A second hit halfway stops the first flash where it stands and starts again from red.
    HitPastImmunity(oak, 5);
    EXPECT_EQ(world->recorder.Count("OnRemoveInvoke"), 1);
    EXPECT_EQ(ColorOf(oak), oak.damagedColor);
    // Six frames are 0.375 s, longer than the 0.25 s flash. The second flash began on a half red
    // mesh, so ending at BARK shows that the blended colour was not taken for the mesh's own.
    world->Frames(6, 0.0625f);
    EXPECT_EQ(ColorOf(oak), BARK);
    EXPECT_EQ(oak.model->LocalScale(), Platform::Vec3::One());
}

TEST_F(HealthDamageTest, HealingStopsAtTheMaximumAndSkipsTheDeadAndTheFull) {
    HealthComponent& oak = MakeOak();
    world->bus().OnIncreaseHealth.Raise(oak, 1);
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 0) << "full: no heal, no effect";

    HitPastImmunity(oak, 3);
    world->bus().OnIncreaseHealth.Raise(oak, 1);
    // The hit left 27, so healing 1 gives 28. The next heal of 10 would give 38 and is cut to 30.
    EXPECT_EQ(oak.currentHealth, 28);
    world->bus().OnIncreaseHealth.Raise(oak, 10);
    EXPECT_EQ(oak.currentHealth, 30);
    // One effect for each heal that changed something, including the one that was cut short. The
    // hit in between spawns nothing from the pool.
    ASSERT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 2);
    const auto* effect = world->recorder.Argument<Kelbrin::Entity*>("OnSpawnedEntity", 1, 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->gameObject->Parent(), oak.owner->gameObject) << "the heal effect rides on the owner";
    EXPECT_EQ(effect->gameObject->LocalPosition(), Platform::Vec3::Zero());

    world->bus().OnApplyDamageUntilDie.Raise(oak);
    world->bus().OnIncreaseHealth.Raise(oak, 5);
    EXPECT_EQ(oak.currentHealth, 0) << "the dead are not healed";
}

TEST_F(HealthDamageTest, AnUpgradeRaisesTheMaximumAndRefillsADamagedHealth) {
    HealthComponent& oak = MakeOak();
    HitPastImmunity(oak, 20);
    world->bus().OnSetUpgradedHealth.Raise(oak, 20);
    // The upgrade adds to the base: 30 + 20 = 50. The current health was 10 and goes to the new
    // maximum, not to 10 + 20.
    EXPECT_EQ(oak.CurrentMaxHealth(), 50);
    EXPECT_EQ(oak.currentHealth, 50);
}

TEST_F(HealthDamageTest, ThePlayersHitShakesAndVibratesAndItsDeathShowsTheGameOver) {
    HealthComponent& player = MakeHealth<Tavrilo::PlayerComponent>();
    HitPastImmunity(player, 10);
    EXPECT_TRUE(
        world->recorder.Saw({"OnPassImmunityThenApplyDamage", "OnPlayCameraVFXShakeSmall", "onVibrate"}));
    EXPECT_EQ(world->recorder.Argument<Kelbrin::HapticsType>("onVibrate", 0, 0),
              Kelbrin::HapticsType::Medium);

    // Drops the records of the hit, so that the checks below see the death alone.
    world->recorder.Clear();
    world->bus().OnApplyDamageUntilDie.Raise(player);
    EXPECT_TRUE(world->recorder.Saw({"OnShowGameOverUI", "OnSetIntersceneRuntimeIsDeadRecently",
                                     "OnAddPlayerDiedCount", "OnAnalytics_Event_PlayerDied"}));
    EXPECT_EQ(world->recorder.Count("OnReloadGame"), 0) << "the reload waits for the game-over screen";
    // The first argument of the event is the callback that the screen is handed. No screen exists
    // in this world, so the test calls it in its place, and the reload follows from that call.
    world->recorder.Argument<Kelbrin::Callback>("OnShowGameOverUI", 0, 0)();
    EXPECT_EQ(world->recorder.Count("OnReloadGame"), 1);
}

TEST_F(HealthDamageTest, EnemiesWaitAfterAHitAndSpawnersSwitchWithDeathAndComeback) {
    Kelbrin::EntityComponent& holder = MakeHealthHolder<Tavrilo::EnemyMoveComponent>();
    HealthComponent& enemy = TavriloTest::ComponentOf<HealthComponent>(holder);
    // The animator has to be in place before registration, which is why the holder is built and
    // registered in separate steps here instead of through MakeHealth.
    enemy.animator = &holder.GetSceneObject().AddBehaviour<Platform::AnimationController>();
    world->Register(holder);
    HitPastImmunity(enemy, 1);
    EXPECT_FLOAT_EQ(world->recorder.Argument<float>("OnAllowEnemyMoveAfterDelay", 0, 1), 0.75f);

    HealthComponent& spawner = MakeHealth<Tavrilo::EnemySpawnerComponent>();
    world->bus().OnApplyDamageUntilDie.Raise(spawner);
    // This holder has no ResurrectorComponent to bring it back, so the test raises the
    // resurrection itself.
    world->bus().OnResurrect.Raise(spawner);
    EXPECT_TRUE(world->recorder.Saw({"OnDeactivateEnemySpawner", "OnActivateEnemySpawner"}));
}
