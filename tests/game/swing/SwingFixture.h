// A player with a swing and its rope parts built in code in a test world, and targets to swing at. Trigger
// callbacks are delivered straight to the proxies, as the physics step would deliver them; the world's
// recorder holds what the swing raised.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/combat/HealthComponent.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/economy/ResObjComponent.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteView.h"
#include "platform/render/TrailView.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

namespace TavriloTest {

class SwingFixture : public ::testing::Test {
protected:
    // The swing's world, or one with more systems for the swing's companions.
    explicit SwingFixture(std::unique_ptr<TestWorld> systems = TestWorld::With<Tavrilo::SwingSystem>())
        : world(std::move(systems)) {}

    std::unique_ptr<TestWorld> world;
    Kelbrin::EntityComponent* playerHolder = nullptr;
    Tavrilo::SwingComponent* swing = nullptr;
    Platform::SceneObject* player = nullptr;

    // The hits' requests raised, in order, and their damages and forces.
    std::vector<std::string> Hits() const {
        return world->recorder.Fields(
            {"OnCheckImmunityThenApplyDamage", "OnApplyForceToHealth", "onVibrate"});
    }
    std::vector<std::int32_t> Damages() const {
        return world->recorder.ArgumentsOf<std::int32_t>("OnCheckImmunityThenApplyDamage", 1);
    }
    std::vector<Platform::Vec3> Forces() const {
        return world->recorder.ArgumentsOf<Platform::Vec3>("OnApplyForceToHealth", 1);
    }

    // The player entity with a SwingComponent, its companions Cs and the rope parts; registered.
    template <class... Cs> void MakePlayer() {
        playerHolder = &world->MakeEntityComponent<Tavrilo::SwingComponent, Cs...>();
        player = &playerHolder->GetSceneObject();
        swing = &ComponentOf<Tavrilo::SwingComponent>(*playerHolder);
        swing->swingAccelerationCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        swing->swingModelPrefab.Set(&weightTemplate);
        swing->swingAreaCollider = &Trigger<Platform::SphereCollider>(player->AddChild("swing_area"));
        Platform::SceneObject& ropeParent = player->AddChild("rope_col_parent");
        ropeParent.SetLocalPosition({0.0f, 1.0f, 0.0f});
        swing->ropeColliderParent = &ropeParent;
        swing->ropeColliderProxy = &Trigger<Platform::CapsuleCollider>(ropeParent.AddChild("rope_col"));
        swing->ropeColliderProxyOnCharacter = &Trigger<Platform::CapsuleCollider>(player->AddChild("body"));
        swing->ropeStart = &player->AddChild("rope_start");
        swing->ropeEnd = &player->AddChild("rope_end");
        swing->swingAreaCircle = &player->AddChild("circle").AddBehaviour<Platform::SpriteView>();
        world->Register(*playerHolder);
    }

    // A resource object with health at a position, with a sphere collider on its own object.
    Kelbrin::EntityComponent& MakeTarget(Platform::Vec3 position, std::int32_t health = 30) {
        auto& holder = world->MakeEntityComponent<Tavrilo::HealthComponent, Tavrilo::ResObjComponent>();
        holder.GetSceneObject().SetPosition(position);
        holder.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
        ComponentOf<Tavrilo::HealthComponent>(holder).currentHealth = health;
        world->Register(holder);
        return holder;
    }

    static Platform::Collider& ColliderOf(Kelbrin::EntityComponent& holder) {
        return *holder.GetSceneObject().GetBehaviour<Platform::Collider>();
    }
    void EnterArea(Kelbrin::EntityComponent& target) {
        swing->swingAreaCollider->OnTriggerEnter(ColliderOf(target));
    }
    void ExitArea(Kelbrin::EntityComponent& target) {
        swing->swingAreaCollider->OnTriggerExit(ColliderOf(target));
    }
    void RopeMeets(Kelbrin::EntityComponent& target) {
        swing->ropeColliderProxy->OnTriggerEnter(ColliderOf(target));
    }
    void CharacterTriggerMeets(Kelbrin::EntityComponent& target) {
        swing->ropeColliderProxyOnCharacter->OnTriggerEnter(ColliderOf(target));
    }
    void Start() { world->bus().OnStartSwinging.Raise(*swing); }
    void Stop() { world->bus().OnStopSwinging.Raise(*swing); }
    // Starts a swing on a target standing inside the area.
    Kelbrin::EntityComponent& StartOnTarget(Platform::Vec3 position = {2.0f, 0.0f, 0.0f}) {
        Kelbrin::EntityComponent& target = MakeTarget(position);
        EnterArea(target);
        Start();
        return target;
    }

private:
    // The swung object: a SwingModel whose trail sits on a child.
    static std::unique_ptr<Platform::SceneObject> MakeWeight() {
        auto root = std::make_unique<Platform::SceneObject>("weight");
        auto& model = root->AddBehaviour<Tavrilo::SwingModel>();
        model.trailRenderer = &root->AddChild("trail").AddBehaviour<Platform::TrailView>();
        return root;
    }
    const Platform::ObjectTemplate weightTemplate{"swing.weight", MakeWeight()};

    template <class C> Tavrilo::ColliderTriggerProxy& Trigger(Platform::SceneObject& object) {
        object.AddBehaviour<C>().SetTrigger(true);
        return object.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
    }
};

} // namespace TavriloTest
