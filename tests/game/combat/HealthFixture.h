// A world with the pool, the event invoker, the health system, the healing areas and the resurrector, and an
// oak built in code: a resource object with health 30 whose model (one coloured mesh) swaps to a stump on
// death, a collider, a body, the points its bar and effects use, and effect templates the pool copies.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "framework/invoker/EventInvokerSystem.h"
#include "framework/pool/PoolSystem.h"
#include "game/combat/HealingAreaSystem.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/ResurrectorComponent.h"
#include "game/combat/ResurrectorSystem.h"
#include "game/economy/ResObjComponent.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

namespace TavriloTest {

class HealthFixture : public ::testing::Test {
protected:
    static constexpr Platform::Color BARK{0.5f, 0.3f, 0.2f, 1.0f};
    // One frame in the tests, in seconds.
    static constexpr float DT = 0.05f;

    std::unique_ptr<TestWorld> world =
        TestWorld::With<Kelbrin::PoolSystem, Kelbrin::EventInvokerSystem, Tavrilo::HealthSystem,
                        Tavrilo::HealingAreaSystem, Tavrilo::ResurrectorSystem>();
    Tavrilo::GameData gameData;

    HealthFixture() { world->master().Load(gameData); }

    // An entity template whose root carries an empty entity component, named name.
    static std::unique_ptr<Platform::ObjectTemplate> EffectTemplate(const char* name) {
        auto root = std::make_unique<Platform::SceneObject>(name);
        root->AddBehaviour<Kelbrin::EntityComponent>();
        return std::make_unique<Platform::ObjectTemplate>(name, std::move(root));
    }
    const std::unique_ptr<Platform::ObjectTemplate> dieFx = EffectTemplate("fx.die");
    const std::unique_ptr<Platform::ObjectTemplate> splitFx = EffectTemplate("split.tree");
    const std::unique_ptr<Platform::ObjectTemplate> healFx = EffectTemplate("fx.heal");
    const std::unique_ptr<Platform::ObjectTemplate> regrowFx = EffectTemplate("fx.regrow");

    // A health entity holding Cs besides its HealthComponent, with the oak's parts; not registered.
    template <class... Cs> Kelbrin::EntityComponent& MakeHealthHolder() {
        Kelbrin::EntityComponent& holder = world->MakeEntityComponent<Tavrilo::HealthComponent, Cs...>();
        Platform::SceneObject& root = holder.GetSceneObject();
        Tavrilo::HealthComponent& health = ComponentOf<Tavrilo::HealthComponent>(holder);
        health.baseMaxHealth = 30;
        health.removeEntityWhenDied = false;
        Platform::SceneObject& model = root.AddChild("model");
        auto& mesh = model.AddBehaviour<Platform::MeshRenderer>();
        mesh.GetMaterial().SetColor("_Color", BARK);
        health.model = &model;
        health.meshes = {&mesh};
        Platform::SceneObject& stump = root.AddChild("stump");
        stump.SetActive(false);
        health.modelAfterDied = &stump;
        health.colliders = {&root.AddBehaviour<Platform::SphereCollider>()};
        health.rigidbody = &root.AddBehaviour<Platform::PhysicsBody>();
        health.healthBarPos = &root.AddChild("bar_pos");
        health.dieVFXPosition = &root.AddChild("fx_pos");
        health.damagedScaleCurve = Platform::Curve::Linear(0.0f, 0.8f, 1.0f, 1.0f);
        health.ressurectedScaleCurveY = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        health.ressurectedScaleCurveXZ = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        health.dieVFXPrefab.Set(dieFx.get());
        health.splitAnimationPrefab.Set(splitFx.get());
        health.healVFXPrefab.Set(healFx.get());
        health.ressurectedVFXPrefab.Set(regrowFx.get());
        return holder;
    }
    // The same, registered; its health.
    template <class... Cs> Tavrilo::HealthComponent& MakeHealth() {
        Kelbrin::EntityComponent& holder = MakeHealthHolder<Cs...>();
        world->Register(holder);
        return ComponentOf<Tavrilo::HealthComponent>(holder);
    }
    // A registered oak: health, resource object and resurrector.
    Tavrilo::HealthComponent& MakeOak() {
        return MakeHealth<Tavrilo::ResObjComponent, Tavrilo::ResurrectorComponent>();
    }

    // Whole frames of DT, so that the clock (and with it the immunity) moves on.
    void Wait(float seconds) { world->Frames(static_cast<int>(seconds / DT + 0.5f), DT); }
    void Hit(Tavrilo::HealthComponent& health, std::int32_t damage) {
        world->bus().OnCheckImmunityThenApplyDamage.Raise(health, damage);
    }
    void HitPastImmunity(Tavrilo::HealthComponent& health, std::int32_t damage) {
        world->bus().OnPassImmunityThenApplyDamage.Raise(health, damage);
    }
    static Platform::Color ColorOf(const Tavrilo::HealthComponent& health) {
        return health.meshes[0]->GetMaterial().GetColor("_Color");
    }
    static void ExpectColorNear(Platform::Color actual, Platform::Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, expected.b, 1e-5f);
        EXPECT_NEAR(actual.a, expected.a, 1e-5f);
    }
};

} // namespace TavriloTest
