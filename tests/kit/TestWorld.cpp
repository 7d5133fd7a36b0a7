/*
 * Wires the clocks, physics, log and other backends into one services table, builds the master
 * system over the given systems, and then moves the world by hand. Frame and Updates advance
 * frames_, the count the recorder stamps on what it sees; Step runs only the fixed-step systems
 * and the physics, so a test interleaves the two as it needs.
 */
#include "tests/kit/TestWorld.h"

#include "game/GameTypes.h"

namespace TavriloTest {

TestWorld::TestWorld(std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems)
    : scene_(BuildScene(scenes_)) {
    services_.scenes = &scenes_;
    services_.log = &log;
    services_.time = &time;
    services_.random = &random;
    services_.routines = &routines;
    services_.physics = &physics;
    services_.screen = &screen;
    physics.Attach(scenes_);
    physics.SetGravity(Platform::Vec3::Zero());
    scenes_.SetServices(&services_);
    master_ = std::make_unique<Kelbrin::MasterSystem>(std::move(systems), &services_);
    recorder.SetFrameSource([this] { return frames_; });
    recorder.Observe(bus());
}

// frames_ is declared after the recorder and master_, so it goes before them; the frame source
// reads it through this and has to be detached first.
TestWorld::~TestWorld() {
    // Raises while the world goes come after its frame count.
    recorder.SetFrameSource({});
}

Platform::Scene& TestWorld::BuildScene(Platform::SceneManager& scenes) {
    Tavrilo::InitComponentRegistry();
    return scenes.CreateScene("test");
}

Kelbrin::Entity& TestWorld::Register(Kelbrin::EntityComponent& holder) {
    Kelbrin::Entity& entity = *holder.ToEntity();
    bus().OnSpawnedEntity.Raise(entity);
    return entity;
}

void TestWorld::Frame(float deltaTime) {
    ++frames_;
    time.BeginFrame(deltaTime);
    // Takes the clock's delta, not the argument, since BeginFrame may cap a long frame.
    master_->OnUpdate(time.DeltaTime());
    scenes_.RunPendingStarts();
    scenes_.UpdateBehaviours(time.DeltaTime());
    routines.Tick();
    scenes_.FlushDestroyed();
}

void TestWorld::Frames(int count, float deltaTime) {
    for (int i = 0; i < count; ++i) {
        Frame(deltaTime);
    }
}

void TestWorld::Updates(int count, float deltaTime) {
    for (int i = 0; i < count; ++i) {
        ++frames_;
        master_->OnUpdate(deltaTime);
    }
}

void TestWorld::Step() {
    master_->OnFixedUpdate(STEP);
    physics.Step(STEP);
}

void TestWorld::Steps(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

} // namespace TavriloTest
