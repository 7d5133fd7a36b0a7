// A world for game-system tests in a line: `auto world = TestWorld::With<SwingSystem, MoveSystem>();`
// gives the registry, one scene, a master system (and its bus) over the systems named, the clocks, frame
// routines and a real physics world (Bullet, zero gravity until a test sets it), a quiet log, and a bus
// recorder on the world's bus from the start, a seeded random source and the reference screen. Entities are
// built and registered in a line.
#pragma once

#include <memory>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "framework/systems/MasterSystem.h"
#include "platform/Services.h"
#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Random.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "tests/kit/BusRecorder.h"

namespace TavriloTest {

// The component of type T that holder holds (the test asserts it is there).
template <class T> T& ComponentOf(Kelbrin::EntityComponent& holder) {
    T* component = nullptr;
    holder.TryGetComponentRaw(component);
    EXPECT_NE(component, nullptr) << "the entity holds no " << typeid(T).name();
    return *component;
}

class TestWorld {
public:
    static constexpr float STEP = Platform::Time::FIXED_DELTA_TIME;

    template <class... Systems> static std::unique_ptr<TestWorld> With() {
        std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems;
        (systems.push_back(std::make_unique<Systems>()), ...);
        return std::make_unique<TestWorld>(std::move(systems));
    }
    explicit TestWorld(std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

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
    Kelbrin::Entity& Register(Kelbrin::EntityComponent& holder);
    // Both in one: a registered entity holding one component per type.
    template <class... Cs> Kelbrin::Entity& MakeEntity(Platform::SceneObject* parent = nullptr) {
        return Register(MakeEntityComponent<Cs...>(parent));
    }

    // One whole frame of deltaTime: the clocks, the update systems and the scene's behaviours, the
    // routines, then the deferred destroys.
    void Frame(float deltaTime);
    void Frames(int count, float deltaTime);
    // Frames of the update systems alone, handed deltaTime as it is (no clocks, so no cap on the frame
    // time): for systems that read nothing but their delta time.
    void Updates(int count, float deltaTime);
    // One physics step: the fixed-step systems, then the simulation.
    void Step();
    void Steps(int count);

    Platform::Log log{false};
    Platform::Time time;
    // The world's seeded random source (services().random).
    Platform::Random random{Platform::Random::DEFAULT_SEED};
    Platform::RoutineScheduler routines{time, &log};
    Platform::BulletBackend::BulletPhysicsWorld physics;
    // The headless screen: the reference itself, one pixel a unit.
    Platform::Screen screen =
        Platform::Screen::Unscaled(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
    // Declared before the master system, so that it outlives the bus it observes. Stamped with the number
    // of frames (whole or update-only) run so far.
    BusRecorder recorder;

private:
    static Platform::Scene& BuildScene(Platform::SceneManager& scenes);

    Platform::SceneManager scenes_;
    Platform::Services services_;
    Platform::Scene& scene_;
    std::unique_ptr<Kelbrin::MasterSystem> master_;
    std::int64_t frames_ = 0;
};

} // namespace TavriloTest
