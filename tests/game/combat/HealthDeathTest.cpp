// Death, resurrection, the stored healths and the bar requests of HealthSystem.
#include <gtest/gtest.h>

#include "HealthFixture.h"
#include "framework/event/GameEvent.h"
#include "game/presentation/HealthBarComponent.h"

using Tavrilo::GameData;
using Tavrilo::HealthComponent;

namespace {

struct HealthDeathTest : TavriloTest::HealthFixture {
    // An oak whose health is stored under id.
    HealthComponent& SaveableOak(const char* id, bool removedWhenDead = false) {
        // Built unregistered because the id, the flags and the cool-down must be set first:
        // registration is when a stored health is looked up by its id and applied.
        Kelbrin::EntityComponent& holder =
            MakeHealthHolder<Tavrilo::ResObjComponent, Tavrilo::ResurrectorComponent>();
        HealthComponent& health = TavriloTest::ComponentOf<HealthComponent>(holder);
        health.isSaveable = true;
        health.id = id;
        health.removeEntityWhenDied = removedWhenDead;
        TavriloTest::ComponentOf<Tavrilo::ResurrectorComponent>(holder).cooldownDuration = 2.0f;
        world->Register(holder);
        return health;
    }
    // Refers to the live save data, so a later call sees what a death or a Save has written since.
    const std::vector<GameData::HealthData>& Stored() { return gameData.Save().healthDatas; }

    // Answers the bar query with new bars of its own, kept in bars.
    std::vector<Tavrilo::HealthBarComponent*> bars;
    // Call this before the damage or the registration that should get a bar, because the query is
    // answered at the moment it is raised. Without it the query has no provider and the health
    // goes on without a bar.
    void ProvideBars() {
        world->bus().OnSpawnHealthBar.Publish([this](Kelbrin::EntityComponent*, Platform::SceneObject&) {
            Kelbrin::EntityComponent& holder = world->MakeEntityComponent<Tavrilo::HealthBarComponent>();
            bars.push_back(&TavriloTest::ComponentOf<Tavrilo::HealthBarComponent>(holder));
            // Hands the health the same pointer that bars keeps, so a test can compare the bar in
            // a later event with the one given out.
            return bars.back();
        });
    }
};

} // namespace

TEST_F(HealthDeathTest, ADeathWithoutRemovalSwapsTheModelSwitchesTheCollidersOffAndRunsItsStepsInOrder) {
    HealthComponent& oak = MakeOak();
    oak.useCustomEvent = true;
    oak.id = "hub.tree.01";
    // The owner stands at (4, 0, 2) and the effect point 1.5 above it. The two spawns therefore
    // get different positions, and the checks below can tell which one uses which point.
    oak.owner->gameObject->SetPosition({4.0f, 0.0f, 2.0f});
    oak.dieVFXPosition->SetLocalPosition({0.0f, 1.5f, 0.0f});
    // Clears the records of the registration, so that index 0 and 1 of OnSpawnedEntity are the
    // first two spawns of the death.
    world->recorder.Clear();
    // Exactly the full health of 30: reaching 0 is enough to die, with no overkill needed.
    HitPastImmunity(oak, 30);

    EXPECT_TRUE(oak.isDead);
    EXPECT_FALSE(oak.model->ActiveSelf());
    EXPECT_TRUE(oak.modelAfterDied->ActiveSelf()) << "the stump shows";
    EXPECT_FALSE(oak.colliders[0]->IsEnabled());
    // The fixture turns removeEntityWhenDied off, so the entity stays in the world with its stump
    // and can come back later.
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 0);
    EXPECT_TRUE(
        world->recorder.Saw({"OnDropResByHealth", "OnSpawnEntityFromPool", "OnSpawnedEntity",
                             "OnSpawnEntityFromPool", "OnSpawnedEntity", "OnStartCooldownResObjRegeneration",
                             "OnStartResurrecting", "OnAnalytics_Event_HealthDied"}));
    EXPECT_EQ(world->recorder.Argument<std::string>("OnAnalytics_Event_HealthDied", 0, 0), "hub.tree.01");
    // The split animation is spawned first, at the owner's position, and the die effect second, at
    // dieVFXPosition.
    const auto* split = world->recorder.Argument<Kelbrin::Entity*>("OnSpawnedEntity", 0, 0);
    const auto* effect = world->recorder.Argument<Kelbrin::Entity*>("OnSpawnedEntity", 1, 0);
    EXPECT_EQ(split->gameObject->name, "split.tree");
    EXPECT_EQ(split->gameObject->Position(), oak.owner->gameObject->Position());
    EXPECT_EQ(effect->gameObject->name, "fx.die");
    EXPECT_EQ(effect->gameObject->Position(), (Platform::Vec3{4.0f, 1.5f, 2.0f}));

    world->recorder.Clear();
    world->bus().OnApplyDamageUntilDie.Raise(oak);
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 0) << "a dead health does not die again";
}

TEST_F(HealthDeathTest, ADeathWithRemovalStoresZeroAtOnceAndRemovesTheEntity) {
    HealthComponent& crate = SaveableOak("hub.crate.1", true);
    HitPastImmunity(crate, 100);
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
    EXPECT_FALSE(crate.owner->gameObject->ActiveSelf()) << "the pool switched it off";
    // The test never calls Save, so this record is written by the death itself. The value is 0
    // although the hit of 100 went far past the 30 that were left.
    EXPECT_EQ(Stored(), (std::vector<GameData::HealthData>{{"hub.crate.1", 0}}));
}

TEST_F(HealthDeathTest, TheResurrectorBringsTheOakBackAfterItsCooldownAndTheStumpGoesWhenItHasGrown) {
    HealthComponent& oak = SaveableOak("hub.tree.02");
    // The fixture leaves this point unset, so the test that looks for the regrow effect adds it.
    oak.ressurectedVFXPos = &oak.owner->gameObject->AddChild("regrow_pos");
    HitPastImmunity(oak, 30);
    // 38 frames, two short of the 2 s cool-down. The next three frames reach 2.05 s, so the
    // comeback has to fall within them.
    Wait(1.9f);
    ASSERT_TRUE(oak.isDead);
    Wait(0.15f);
    EXPECT_EQ(world->recorder.Count("OnResurrect"), 1) << "2 s after the death";
    EXPECT_FALSE(oak.isDead);
    EXPECT_EQ(oak.currentHealth, 30);
    EXPECT_TRUE(oak.colliders[0]->IsEnabled());
    EXPECT_TRUE(oak.model->ActiveSelf());
    // Nothing was cleared since the oak was made, so the list starts with the oak's own
    // registration, followed by the split and the die effect. The regrow effect comes fourth, at
    // index 3.
    EXPECT_EQ(world->recorder.Argument<Kelbrin::Entity*>("OnSpawnedEntity", 3, 0)->gameObject->name,
              "fx.regrow");

    // Invisible for 0.75 s, then growing for 2 s from white back to the bark colour.
    Wait(0.7f);
    EXPECT_EQ(oak.model->LocalScale(), Platform::Vec3::Zero());
    ExpectColorNear(ColorOf(oak), oak.colorResurrected);
    // About 1.75 s after the comeback, which is 1 s into the 2 s of growth, so the linear curve is
    // near 0.5. One frame moves it by 0.025, and the tolerance of 0.05 leaves room for the frame
    // in which the comeback fell.
    Wait(1.05f);
    EXPECT_NEAR(oak.model->LocalScale().y, 0.5f, 0.05f);
    EXPECT_TRUE(oak.modelAfterDied->ActiveSelf()) << "the stump stays while the oak grows";
    // About 2.95 s after the comeback, past the 0.75 s of waiting plus the 2 s of growing.
    Wait(1.2f);
    EXPECT_EQ(oak.model->LocalScale(), Platform::Vec3::One());
    ExpectColorNear(ColorOf(oak), BARK);
    EXPECT_FALSE(oak.modelAfterDied->ActiveSelf());

    world->recorder.Clear();
    world->bus().OnResurrect.Raise(oak);
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 0) << "the living are not resurrected";
}

TEST_F(HealthDeathTest, AHitWhileTheOakRegrowsEndsTheComebackWithoutLeavingTheStump) {
    HealthComponent& oak = SaveableOak("hub.tree.03");
    HitPastImmunity(oak, 30);
    // Raised by hand instead of waiting for the resurrector. The 1.5 s that this test waits in all
    // stay below the 2 s cool-down, so no second comeback interferes.
    world->bus().OnResurrect.Raise(oak);
    // 0.25 s into the growth: the oak is alive and small, and the stump still stands.
    Wait(1.0f);
    ASSERT_TRUE(oak.modelAfterDied->ActiveSelf());
    HitPastImmunity(oak, 5);
    // Long enough for the 0.25 s flash to end, but far short of the 1.75 s of growth that were
    // left. Full size and a hidden stump at this point must therefore come from the hit.
    Wait(0.5f);
    EXPECT_FALSE(oak.modelAfterDied->ActiveSelf());
    EXPECT_EQ(oak.model->LocalScale(), Platform::Vec3::One());
}

TEST_F(HealthDeathTest, TheSaveStoresDamagedHealthsKeepsHealedOnesAndSkipsTheUntouched) {
    HealthComponent& untouched = SaveableOak("hub.tree.04");
    HealthComponent& hurt = SaveableOak("hub.tree.05");
    HealthComponent& notSaveable = MakeOak();
    HitPastImmunity(hurt, 10);
    // Damaged like the other one but without isSaveable, so it must not show up in the save.
    HitPastImmunity(notSaveable, 10);
    world->master().Save(gameData);
    EXPECT_EQ(Stored(), (std::vector<GameData::HealthData>{{"hub.tree.05", 20}}));

    // 20 + 10 is the full 30. An untouched oak at 30 gets no record, but this one already has a
    // record with 20, which would bring back the old damage if it were not overwritten.
    world->bus().OnIncreaseHealth.Raise(hurt, 10);
    world->master().Save(gameData);
    EXPECT_EQ(Stored(), (std::vector<GameData::HealthData>{{"hub.tree.05", 30}}))
        << "healed back to full, the record is updated, not dropped";
    EXPECT_EQ(untouched.currentHealth, 30);
}

TEST_F(HealthDeathTest, AStoredHealthComesBackAtRegistrationAndAStoredDeathWithoutItsEffects) {
    // Filled before the oaks are made, because each one takes its stored value while it is being
    // registered.
    gameData.Save().healthDatas = {{"hub.tree.06", 12}, {"hub.tree.07", 0}, {"hub.crate.2", 0}};
    HealthComponent& hurt = SaveableOak("hub.tree.06");
    EXPECT_EQ(hurt.currentHealth, 12);
    EXPECT_FALSE(hurt.isDead);

    // From here on the counts cover the felled oak, and further down the crate as well, since
    // nothing is cleared between the two.
    world->recorder.Clear();
    HealthComponent& felled = SaveableOak("hub.tree.07");
    EXPECT_TRUE(felled.isDead);
    EXPECT_FALSE(felled.model->ActiveSelf());
    EXPECT_TRUE(felled.modelAfterDied->ActiveSelf());
    EXPECT_FALSE(felled.colliders[0]->IsEnabled());
    // The stored death ends in the same state as a real one, with the model swapped and the
    // colliders off, but without the split and the die effect.
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 0) << "no effects";
    EXPECT_EQ(world->recorder.Count("OnStartResurrecting"), 0) << "no death steps";
    EXPECT_EQ(world->recorder.Count("OnStartCooldownResObjRegeneration"), 1) << "the regrowth starts";

    HealthComponent& broken = SaveableOak("hub.crate.2", true);
    EXPECT_TRUE(broken.isDead);
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1) << "removed again, without effects";
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 0);

    // A stored death is not for good: the resurrector's cool-down starts at registration.
    Wait(2.1f);
    // 42 frames make 2.1 s, past the 2 s cool-down. The oak returns with its full 30, not with the
    // stored 0.
    EXPECT_FALSE(felled.isDead);
    EXPECT_EQ(felled.currentHealth, 30);
}

TEST_F(HealthDeathTest, TheBarIsAskedForAtTheFirstDamageUpdatedPerHitAndRemovedByHealOrDeath) {
    ProvideBars();
    HealthComponent& oak = MakeOak();
    EXPECT_EQ(world->recorder.Count("OnSpawnHealthBar"), 0) << "no bar before the first damage";

    HitPastImmunity(oak, 6);
    HitPastImmunity(oak, 6);
    // The second hit finds the bar from the first one and updates it instead of asking again.
    EXPECT_EQ(world->recorder.Count("OnSpawnHealthBar"), 1);
    // The bar gets the share of the maximum that is left: 24 / 30 = 0.8, then 18 / 30 = 0.6.
    EXPECT_EQ(world->recorder.ArgumentsOf<float>("OnUpdateHealthBar", 1), (std::vector<float>{0.8f, 0.6f}));
    EXPECT_EQ(world->recorder.Argument<Platform::SceneObject*>("OnSpawnHealthBar", 0, 1),
              oak.healthBarPos.Get());

    world->bus().OnIncreaseHealth.Raise(oak, 12);
    EXPECT_EQ(world->recorder.Count("OnRemoveHealthBarSilently"), 1) << "full again: the bar goes quietly";
    EXPECT_FALSE(oak.healthBar);

    // The heal dropped the bar, so this hit has to ask for a second one. The next hit kills from
    // 24 and removes that second bar, which is the last entry in bars.
    HitPastImmunity(oak, 6);
    HitPastImmunity(oak, 30);
    EXPECT_EQ(world->recorder.Count("OnSpawnHealthBar"), 2);
    EXPECT_EQ(world->recorder.Count("OnRemoveHealthBar"), 1) << "the death's K.O.";
    EXPECT_EQ(world->recorder.Argument<Tavrilo::HealthBarComponent*>("OnRemoveHealthBar", 0, 0), bars.back());
}

TEST_F(HealthDeathTest, WithoutABarProviderOrBarPointTheHealthCarriesOnWithoutABar) {
    HealthComponent& oak = MakeOak();
    HitPastImmunity(oak, 10);
    EXPECT_FALSE(oak.healthBar);
    EXPECT_EQ(oak.currentHealth, 20);

    world->recorder.Clear();
    ProvideBars();
    Kelbrin::EntityComponent& holder = MakeHealthHolder<Tavrilo::ResObjComponent>();
    HealthComponent& shown = TavriloTest::ComponentOf<HealthComponent>(holder);
    // Set before Register, since registration is what asks for this bar. It is filled with 30 / 30
    // = 1 although no damage was done.
    shown.isInitiallyShowHealthBar = true;
    world->Register(holder);
    EXPECT_EQ(world->recorder.ArgumentsOf<float>("OnUpdateHealthBar", 1), (std::vector<float>{1.0f}))
        << "a bar shown from registration on, full";
    // The bar is dropped together with its point, because a health that still had its bar would
    // have no reason to ask. The count of 1 below is the request from the registration.
    shown.healthBarPos = nullptr;
    shown.healthBar = nullptr;
    HitPastImmunity(shown, 10);
    EXPECT_EQ(world->recorder.Count("OnSpawnHealthBar"), 1) << "no point to follow: no bar";
}
