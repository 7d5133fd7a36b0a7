// A world with the pool, the event invoker, the health system and the enemy systems, a navmesh built by the
// real Recast/Detour backend over a 40 x 40 ground, a player (a health and a collider) at the origin, and an
// enemy template built in code: an agent, a body, an attack trigger and a model whose broadcaster the tests
// fire animation events on.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "framework/invoker/EventInvokerSystem.h"
#include "framework/pool/PoolSystem.h"
#include "game/combat/EnemyAnimationComponent.h"
#include "game/combat/EnemyAnimationSystem.h"
#include "game/combat/EnemyAttackComponent.h"
#include "game/combat/EnemyAttackSystem.h"
#include "game/combat/EnemyComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/EnemyMoveSystem.h"
#include "game/combat/EnemySpawnerSystem.h"
#include "game/combat/EnemySystem.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/HealthSystem.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/player/PlayerComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/recast/RecastNavigationWorld.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

namespace TavriloTest {

class EnemyFixture : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    Platform::RecastBackend::RecastNavigationWorld navigation;
    std::unique_ptr<TestWorld> world =
        TestWorld::With<Kelbrin::PoolSystem, Kelbrin::EventInvokerSystem, Tavrilo::HealthSystem,
                        Tavrilo::EnemySystem, Tavrilo::EnemyMoveSystem, Tavrilo::EnemyAnimationSystem,
                        Tavrilo::EnemyAttackSystem, Tavrilo::EnemySpawnerSystem>();
    Tavrilo::GameData gameData;
    const std::unique_ptr<Platform::ObjectTemplate> enemyTemplate = MakeEnemyTemplate();
    Kelbrin::Entity* player = nullptr;

    EnemyFixture() {
        world->services().navigation = &navigation;
        navigation.Attach(*world->services().scenes);
        Platform::SceneObject& ground = world->scene().CreateObject("ground");
        ground.SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddBehaviour<Platform::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
        navigation.BuildScene(world->scene());
        world->master().Load(gameData);
        Kelbrin::EntityComponent& holder =
            world->MakeEntityComponent<Tavrilo::PlayerComponent, Tavrilo::HealthComponent>();
        holder.GetSceneObject().AddBehaviour<Platform::CapsuleCollider>();
        player = &world->Register(holder);
        world->bus().GetPlayer.Publish([this] { return player->GetComponent<Tavrilo::PlayerComponent>(); });
    }

    // An enemy from the pool at position, announced (its systems set it up), without a target.
    Kelbrin::Entity& Spawn(Platform::Vec3 position) {
        Kelbrin::Entity& enemy = *world->bus().OnSpawnEntityFromPool.Raise(
            enemyTemplate->Root().GetBehaviour<Kelbrin::EntityComponent>());
        enemy.gameObject->SetPosition(position);
        world->bus().OnSpawnedEntity.Raise(enemy);
        return enemy;
    }
    template <class T> static T& Of(Kelbrin::Entity& entity) { return *entity.GetComponent<T>(); }
    // The player walks into (or out of) the enemy's attack trigger.
    void PlayerInTrigger(Kelbrin::Entity& enemy, bool inside) {
        Tavrilo::ColliderTriggerProxy& trigger = *Of<Tavrilo::EnemyAttackComponent>(enemy).collider.Get();
        Platform::Collider& body = *player->gameObject->GetBehaviour<Platform::Collider>();
        inside ? trigger.OnTriggerEnter(body) : trigger.OnTriggerExit(body);
    }
    void AnimationEvent(Kelbrin::Entity& enemy, std::string_view name) {
        Of<Tavrilo::EnemyAnimationComponent>(enemy).animationEvent->TriggerEvent(name);
    }
    // Frames of the game, each followed by the navigation update (as the runtime orders them).
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / DT + 0.5f); ++i) {
            world->Frame(DT);
            navigation.Update(DT);
        }
    }

private:
    static std::unique_ptr<Platform::ObjectTemplate> MakeEnemyTemplate() {
        auto root = std::make_unique<Platform::SceneObject>("enemy");
        auto& holder = root->AddBehaviour<Kelbrin::EntityComponent>();
        holder.Add<Tavrilo::EnemyComponent>();
        auto& move = holder.Add<Tavrilo::EnemyMoveComponent>();
        auto& animation = holder.Add<Tavrilo::EnemyAnimationComponent>();
        auto& attack = holder.Add<Tavrilo::EnemyAttackComponent>();
        auto& health = holder.Add<Tavrilo::HealthComponent>();
        move.agent = &root->AddBehaviour<Platform::NavAgent>();
        health.baseMaxHealth = 30;
        health.rigidbody = &root->AddBehaviour<Platform::PhysicsBody>();
        health.rigidbody->useGravity = false;
        root->AddBehaviour<Platform::CapsuleCollider>();
        Platform::SceneObject& zone = root->AddChild("attack_zone");
        zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        attack.collider = &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        attack.attackPower = 8;
        attack.cooldownDuration = 2.5f;
        Platform::SceneObject& model = root->AddChild("model");
        animation.animationEvent = &model.AddBehaviour<Tavrilo::AnimationEventBroadcaster>();
        return std::make_unique<Platform::ObjectTemplate>("enemy", std::move(root));
    }
};

} // namespace TavriloTest
