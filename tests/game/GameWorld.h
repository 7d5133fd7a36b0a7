// A small world for game-system tests: the registry, one scene and a master system over the systems a
// test names, with helpers to build and register entities in a line.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ecs/EntityComponent.h"
#include "framework/systems/MasterSystem.h"
#include "game/GameTypes.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace TavriloTest {

class GameWorld {
public:
    template <class... Systems> static std::unique_ptr<GameWorld> With() {
        std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems;
        (systems.push_back(std::make_unique<Systems>()), ...);
        return std::make_unique<GameWorld>(std::move(systems));
    }

    explicit GameWorld(std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems)
        : scene_(BuildScene(scenes_)) {
        services_.scenes = &scenes_;
        services_.log = &log_;
        master_ = std::make_unique<Kelbrin::MasterSystem>(std::move(systems), &services_);
    }

    Platform::Scene& scene() { return scene_; }
    Kelbrin::GameEvent& bus() { return master_->GetGameEvent(); }
    Kelbrin::EntityManager& entities() { return master_->GetEntityManager(); }
    Kelbrin::MasterSystem& master() { return *master_; }
    Platform::Services& services() { return services_; }

    // A new scene object (under parent, if given) with an EntityComponent holding one component per type.
    template <class... Cs>
    Kelbrin::EntityComponent& MakeEntityComponent(Platform::SceneObject* parent = nullptr) {
        Platform::SceneObject& object =
            parent != nullptr ? parent->AddChild("entity") : scene_.CreateObject("entity");
        auto& holder = object.AddBehaviour<Kelbrin::EntityComponent>();
        (holder.Add<Cs>(), ...);
        return holder;
    }
    // Builds the entity and raises OnSpawnedEntity for it.
    Kelbrin::Entity& Register(Kelbrin::EntityComponent& holder) {
        Kelbrin::Entity& entity = *holder.ToEntity();
        bus().OnSpawnedEntity.Raise(entity);
        return entity;
    }
    // Runs frames of a constant frame time.
    void Frames(int count, float deltaTime) {
        for (int i = 0; i < count; ++i) {
            master_->OnUpdate(deltaTime);
        }
    }

private:
    static Platform::Scene& BuildScene(Platform::SceneManager& scenes) {
        Tavrilo::InitComponentRegistry();
        return scenes.CreateScene("test");
    }

    Platform::SceneManager scenes_;
    Platform::Log log_{false};
    Platform::Services services_;
    Platform::Scene& scene_;
    std::unique_ptr<Kelbrin::MasterSystem> master_;
};

} // namespace TavriloTest
