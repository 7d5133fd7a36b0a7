// The close attack: which entities it strikes, the reach it drops targets beyond, the strike only on the
// animation's "attack" event with the weapon's power and the upgrade, and a weapon swap in the middle of the
// strike animation.
#include "game/combat/CloseAttackSystem.h"

#include <gtest/gtest.h>

#include "game/combat/CloseAttackWeaponSwapperComponent.h"
#include "game/combat/CloseAttackWeaponSwapperSystem.h"
#include "game/combat/EnemyComponent.h"
#include "game/combat/HealthSystem.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "platform/physics/SphereCollider.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::CloseAttackComponent;
using Tavrilo::CloseAttackWeaponComponent;
using Tavrilo::HealthComponent;
using TavriloTest::ComponentOf;

namespace {

struct CloseAttack : ::testing::Test {
    static constexpr float DT = 1.0f / 60.0f;
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Tavrilo::HealthSystem, Tavrilo::CloseAttackSystem,
                                     Tavrilo::CloseAttackWeaponSwapperSystem>();
    Tavrilo::GameData gameData;
    Kelbrin::EntityComponent* hero = nullptr;
    CloseAttackComponent* closeAttack = nullptr;
    Tavrilo::CloseAttackWeaponSwapperComponent* swapper = nullptr;
    Tavrilo::AnimationEventBroadcaster* events = nullptr;

    CloseAttack() {
        world->master().Load(gameData);
        hero =
            &world->MakeEntityComponent<Tavrilo::PlayerComponent, Tavrilo::PlayerAnimationComponent,
                                        CloseAttackComponent, Tavrilo::CloseAttackWeaponSwapperComponent>();
        closeAttack = &ComponentOf<CloseAttackComponent>(*hero);
        swapper = &ComponentOf<Tavrilo::CloseAttackWeaponSwapperComponent>(*hero);
        Platform::SceneObject& zone = hero->GetSceneObject().AddChild("close_zone");
        // The zone gives the proxy a trigger collider, but the tests report entries by hand
        // through Enters instead of waiting for physics to find an overlap.
        zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        closeAttack->colliderProxy = &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        events = &hero->GetSceneObject().AddChild("skin").AddBehaviour<Tavrilo::AnimationEventBroadcaster>();
        closeAttack->animationEvent = events;
        // Registered last, so the systems meet a hero whose trigger proxy and animation events are
        // already connected.
        world->Register(*hero);
    }

    // A registered target holding a health (100) and Cs, with a unit sphere collider, at x along the x axis.
    template <class... Cs> HealthComponent& Target(float x) {
        Kelbrin::EntityComponent& holder = world->MakeEntityComponent<HealthComponent, Cs...>();
        holder.GetSceneObject().SetPosition({x, 0.0f, 0.0f});
        auto& collider = holder.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
        HealthComponent& health = ComponentOf<HealthComponent>(holder);
        // Set before registering; Enters also relies on this list having a first entry.
        health.colliders = {&collider};
        world->Register(holder);
        return health;
    }
    // Calls the proxy's callback directly with the target's first collider. The target counts as
    // entered wherever it stands, which lets a test put one inside the trigger but beyond the
    // reach.
    void Enters(HealthComponent& target) {
        closeAttack->colliderProxy->OnTriggerEnter(*target.colliders[0].Get());
    }
    // A weapon model of the given power with its striking point (its entity component, not registered).
    Kelbrin::EntityComponent& Weapon(std::int32_t power) {
        Platform::SceneObject& model = world->scene().CreateObject("weapon");
        auto& holder = model.AddBehaviour<Kelbrin::EntityComponent>();
        auto& weapon = holder.Add<CloseAttackWeaponComponent>();
        weapon.baseAttackPower = power;
        weapon.hitVFXPos = &model.AddChild("tip");
        return holder;
    }
    // Damage taken so far, counted from the current maximum: a health of 100 that stands at 90 has
    // lost 10.
    std::int32_t Lost(const HealthComponent& health) const {
        return health.CurrentMaxHealth() - health.currentHealth;
    }
    // Turns seconds into whole frames, rounding to the nearest: 0.6 s gives 36 frames and 0.2 s
    // gives 12. Without the added half, a quotient just under 36 would be cut to 35.
    void Seconds(float seconds) { world->Frames(static_cast<int>(seconds / DT + 0.5f), DT); }
};

} // namespace

TEST_F(CloseAttack, OnlyResourceObjectsEnemiesAndSpawnersWithAHealthStartTheCloseAttack) {
    // A grabbable with a health and a bare health both enter close to the hero, so it is their
    // kind and not their distance that keeps them out.
    Enters(Target<Tavrilo::GrabbableComponent>(1.5f));
    Enters(Target(1.5f));
    EXPECT_EQ(world->recorder.Count("OnPlayerAnimationCloseAttack"), 0);
    EXPECT_TRUE(closeAttack->entitiesInCollider.empty());
    Enters(Target<Tavrilo::ResObjComponent>(1.5f));
    Enters(Target<Tavrilo::EnemyComponent>(-1.5f));
    EXPECT_EQ(closeAttack->entitiesInCollider.size(), 2u);
    EXPECT_EQ(world->recorder.Count("OnPlayerAnimationCloseAttack"), 2) << "started, then going on";
}

TEST_F(CloseAttack, ATargetBeyondTheReachInsideTheTriggerIsDroppedAndNotHit) {
    HealthComponent& near = Target<Tavrilo::EnemyComponent>(2.0f);
    // The sphere's radius of 1 counts towards the reach: this target's nearest point is at 4.5 - 1
    // = 3.5, while the near one's is at 2 - 1 = 1.
    HealthComponent& far = Target<Tavrilo::EnemyComponent>(4.5f);
    Enters(near);
    Enters(far);
    Seconds(0.6f);
    events->TriggerEvent("attack");
    EXPECT_EQ(Lost(near), 10);
    EXPECT_EQ(Lost(far), 0) << "its collider's nearest point lies 3.5 from the hero";
    // The far target is taken out of the set altogether, not just passed over for this strike.
    EXPECT_EQ(closeAttack->entitiesInCollider.size(), 1u);
}

TEST_F(CloseAttack, OnlyTheAttackEventStrikesAndAStrikeWithinTheImmunityStillPushesAndVibrates) {
    HealthComponent& enemy = Target<Tavrilo::EnemyComponent>(1.5f);
    Enters(enemy);
    Seconds(0.6f);
    // Another event of the same animation source, sent when a strike would be possible, must do no
    // damage.
    events->TriggerEvent("walkVFX_R");
    EXPECT_EQ(Lost(enemy), 0);
    events->TriggerEvent("attack");
    Seconds(0.2f);
    // Comes 12 frames, or 0.2 s, after the first strike. The damage is refused, yet the push and
    // the vibration are raised again, so each is counted twice.
    events->TriggerEvent("attack");
    EXPECT_EQ(Lost(enemy), 10) << "the second strike falls inside the half second of immunity";
    EXPECT_EQ(world->recorder.Count("OnApplyForceToHealth"), 2);
    EXPECT_EQ(world->recorder.Count("onVibrate"), 2);
}

TEST_F(CloseAttack, AWeaponSwapMidStrikeGivesTheNextHitTheNewWeaponsPowerWithTheUpgrade) {
    HealthComponent& enemy = Target<Tavrilo::EnemyComponent>(1.5f);
    swapper->currentWeaponEC = &Weapon(10);
    Enters(enemy);
    Seconds(0.6f);
    // Raised before the strike, and only once: the same upgrade of 5 has to be added to the second
    // weapon's power as well.
    world->bus().OnSetCloseAttackUpgradedAttackPower.Raise(*closeAttack, 5);
    events->TriggerEvent("attack");
    EXPECT_EQ(Lost(enemy), 15) << "a weapon of 10 with an upgrade of 5";

    Kelbrin::EntityComponent& hammerModel = Weapon(25);
    CloseAttackWeaponComponent& hammer = ComponentOf<CloseAttackWeaponComponent>(hammerModel);
    swapper->currentWeaponEC = &hammerModel;
    // The results are checked with no frame in between, so the swap has to take effect while the
    // event is being raised. It finds the weapon component inside the model's entity component and
    // hands its striking point to the close attack.
    world->bus().OnApplyCloseAttackWeaponSwapper.Raise(*swapper);
    EXPECT_EQ(swapper->currentWeapon.Get(), &hammer);
    EXPECT_EQ(closeAttack->hitVFXPos.Get(), hammer.hitVFXPos.Get()) << "its striking point";
    EXPECT_EQ(closeAttack->entitiesInCollider.size(), 1u) << "the strike goes on";
    // Longer than the half second of immunity left by the first strike; a shorter wait would let
    // the second one do no damage.
    Seconds(0.6f);
    events->TriggerEvent("attack");
    // The hammer's 25 and the kept upgrade of 5 make 30, so the enemy has lost 45 of its 100 and
    // is still alive for the check.
    EXPECT_EQ(Lost(enemy), 15 + 30);
}
