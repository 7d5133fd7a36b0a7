// A game world for the player's systems: the GameWorld's registry, scene and master system, plus the
// clocks, frame routines and a real physics world (zero gravity), with frame and physics-step drivers
// and a recorder of raised bus fields.
#pragma once

#include <string>
#include <vector>

#include "framework/event/GameEvent.h"
#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "tests/game/GameWorld.h"

namespace TavriloTest {

class PlayerTestWorld {
public:
    static constexpr float STEP = Platform::Time::FIXED_DELTA_TIME;

    template <class... Systems> static std::unique_ptr<PlayerTestWorld> With() {
        auto world = std::make_unique<PlayerTestWorld>();
        world->game = GameWorld::With<Systems...>();
        Platform::Services& services = world->game->services();
        services.time = &world->time;
        services.routines = &world->routines;
        services.physics = &world->physics;
        world->physics.Attach(world->game->scene().Manager());
        world->physics.SetGravity(Platform::Vec3::Zero());
        world->game->scene().Manager().SetServices(&services);
        return world;
    }

    Kelbrin::GameEvent& bus() { return game->bus(); }
    Platform::Scene& scene() { return game->scene(); }

    // One frame of deltaTime: clocks, the update systems and the scene's behaviours, routines, then
    // deferred destroys.
    void Frame(float deltaTime) {
        time.BeginFrame(deltaTime);
        game->master().OnUpdate(time.DeltaTime());
        scene().Manager().RunPendingStarts();
        scene().Manager().UpdateBehaviours(time.DeltaTime());
        routines.Tick();
        scene().Manager().FlushDestroyed();
    }
    void Frames(int count, float deltaTime) {
        for (int i = 0; i < count; ++i) {
            Frame(deltaTime);
        }
    }
    // One physics step: the fixed-step systems, then the simulation.
    void Step() {
        game->master().OnFixedUpdate(STEP);
        physics.Step(STEP);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    // Appends name to raised at each raise of field.
    template <class... Args> void Record(Kelbrin::Notification<Args...>& field, const char* name) {
        field.Attach([this, name](Args...) { raised.emplace_back(name); });
    }

    Platform::Time time;
    Platform::RoutineScheduler routines{time};
    Platform::BulletBackend::BulletPhysicsWorld physics;
    std::unique_ptr<GameWorld> game;
    std::vector<std::string> raised;
};

using Raised = std::vector<std::string>;

} // namespace TavriloTest
