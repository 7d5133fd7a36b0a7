// A target that dies while it burns: its flames are pooled effects parented to its points, which burn out
// on their own time whether the target stays as a wreck or goes back to the pool, return to the pool as
// roots, and are the ones the next fire takes; a target's next life starts without flames.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "framework/invoker/EventInvokerSystem.h"
#include "framework/pool/PoolSystem.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/PFXTargetComponent.h"
#include "game/combat/PFXTargetSystem.h"
#include "game/common/AutoDisableComponent.h"
#include "game/common/AutoDisableSystem.h"
#include "game/common/GameData.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::HealthComponent;
using Tavrilo::PFXTargetComponent;
using TavriloTest::ComponentOf;
using TavriloTest::TestWorld;

namespace {

constexpr float DT = 0.05f;
constexpr float BURN = 1.0f;

struct BurningTarget : ::testing::Test {
    BurningTarget() {
        Kelbrin::EntityComponent& flame = fire.Root().AddBehaviour<Kelbrin::EntityComponent>();
        auto& timer = flame.Add<Tavrilo::AutoDisableComponent>();
        timer.duration = BURN;
        timer.nullifyParent = true;
    }
    // A health of 10 with two fire points; removed into the pool at death, or left standing as a wreck.
    HealthComponent& Target(bool removedWhenDead) {
        Kelbrin::EntityComponent& holder = world->MakeEntityComponent<HealthComponent, PFXTargetComponent>();
        auto& health = ComponentOf<HealthComponent>(holder);
        health.baseMaxHealth = 10;
        health.removeEntityWhenDied = removedWhenDead;
        auto& target = ComponentOf<PFXTargetComponent>(holder);
        target.pos = {&holder.GetSceneObject().AddChild("fire_1"),
                      &holder.GetSceneObject().AddChild("fire_2")};
        world->Register(holder);
        return health;
    }
    // The flames burning on the target's points.
    static std::vector<Platform::SceneObject*> Flames(HealthComponent& health) {
        std::vector<Platform::SceneObject*> flames;
        for (const auto& point : health.owner->GetComponent<PFXTargetComponent>()->pos) {
            for (int i = 0; i < point->ChildCount(); ++i) {
                if (point->Child(i)->ActiveSelf()) {
                    flames.push_back(point->Child(i));
                }
            }
        }
        return flames;
    }
    void SetAlight(HealthComponent& health) {
        Tavrilo::PFXTargetSpawnParamaters parameters{fire.Root().GetBehaviour<Kelbrin::EntityComponent>(), 2};
        world->bus().OnSpawnPFXOnTarget.Raise(*health.owner->GetComponent<PFXTargetComponent>(), parameters);
    }
    void Wait(float seconds) { world->Frames(static_cast<int>(seconds / DT + 0.5f), DT); }

    std::unique_ptr<TestWorld> world =
        TestWorld::With<Kelbrin::PoolSystem, Kelbrin::EventInvokerSystem, Tavrilo::AutoDisableSystem,
                        Tavrilo::HealthSystem, Tavrilo::PFXTargetSystem>();
    Tavrilo::GameData gameData;
    Platform::ObjectTemplate fire{"fx.fire", std::make_unique<Platform::SceneObject>("fx.fire")};
};

} // namespace

TEST_F(BurningTarget, FlamesOnATargetThatDiesBurnOutOnTimeAsRootsWhetherItStaysOrGoesToThePool) {
    world->master().Load(gameData);
    for (const bool removedWhenDead : {false, true}) {
        SCOPED_TRACE(removedWhenDead ? "removed into the pool" : "left as a wreck");
        HealthComponent& health = Target(removedWhenDead);
        SetAlight(health);
        const std::vector<Platform::SceneObject*> flames = Flames(health);
        ASSERT_EQ(flames.size(), 2u);
        Wait(BURN / 2.0f);
        world->bus().OnPassImmunityThenApplyDamage.Raise(health, 10);
        ASSERT_TRUE(health.isDead);
        EXPECT_EQ(health.owner->gameObject->ActiveSelf(), !removedWhenDead);
        EXPECT_EQ(Flames(health).size(), 2u) << "dead, it still holds its flames";

        Wait(BURN / 2.0f + 2.0f * DT);
        for (Platform::SceneObject* flame : flames) {
            EXPECT_EQ(flame->Parent(), nullptr) << "burnt out, the flame leaves its point";
            EXPECT_FALSE(flame->ActiveSelf()) << "and is back in the pool";
        }
        // The next fire takes the same two flames from the pool.
        HealthComponent& next = Target(false);
        SetAlight(next);
        const std::vector<Platform::SceneObject*> again = Flames(next);
        EXPECT_EQ(std::set(again.begin(), again.end()), std::set(flames.begin(), flames.end()));
        Wait(BURN + 2.0f * DT);
    }
}

TEST_F(BurningTarget, ATargetTakenBackFromThePoolBeforeItsFlamesBurnOutStartsItsNewLifeWithoutThem) {
    world->master().Load(gameData);
    HealthComponent& health = Target(true);
    SetAlight(health);
    world->bus().OnPassImmunityThenApplyDamage.Raise(health, 10);
    Wait(BURN / 4.0f);
    const std::vector<Platform::SceneObject*> flames = Flames(health);
    ASSERT_EQ(flames.size(), 2u);

    // Handed out again by its spawner, as the pool does.
    health.owner->gameObject->SetActive(true);
    world->recorder.Clear();
    world->bus().OnSpawnedEntity.Raise(*health.owner);
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 2) << "its old flames go back to the pool";
    EXPECT_FALSE(health.isDead);
    EXPECT_TRUE(Flames(health).empty());
    for (Platform::SceneObject* flame : flames) {
        EXPECT_FALSE(flame->ActiveSelf());
    }
    // Their timers stop with them: nothing of the old fire comes back or is removed twice later.
    world->recorder.Clear();
    Wait(BURN);
    EXPECT_TRUE(Flames(health).empty());
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 0);
}
