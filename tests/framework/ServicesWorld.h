// A roster of its own for a framework service system (touch, sound, instancing): one scene, the clocks, the
// pointer, a recording audio output and a master system over the systems given, with the framework's test
// registry. Frame runs the clocks and the update systems, then the scene's behaviours.
#pragma once

#include <memory>
#include <vector>

#include "TestTypes.h"
#include "framework/event/GameEvent.h"
#include "framework/systems/MasterSystem.h"
#include "platform/Services.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/input/PointerDevice.h"
#include "platform/time/Time.h"

namespace KelbrinTest {

struct ServicesWorld : EntityFixture {
    Platform::Time time;
    Platform::PointerDevice pointer;
    Platform::RecordingAudioOutput audio;
    Platform::Services services;
    std::unique_ptr<Kelbrin::MasterSystem> master;

    ServicesWorld() {
        services.scenes = &scenes;
        services.time = &time;
        services.pointer = &pointer;
        services.audio = &audio;
        scenes.SetServices(&services);
    }
    // Builds the master system over systems (the world's services given to each).
    template <class... Systems> void Start(std::unique_ptr<Systems>... systems) {
        std::vector<std::unique_ptr<Kelbrin::AGameSystem>> list;
        (list.push_back(std::move(systems)), ...);
        master = std::make_unique<Kelbrin::MasterSystem>(std::move(list), &services);
    }
    // The scene's sources stop their voices as they go: before the audio output does.
    ~ServicesWorld() override { scenes.UnloadAll(); }
    Kelbrin::GameEvent& bus() { return master->GetGameEvent(); }
    void Frame(float deltaTime) {
        time.BeginFrame(deltaTime);
        master->OnUpdate(time.DeltaTime());
        scenes.RunPendingStarts();
        scenes.UpdateBehaviours(time.DeltaTime());
    }
    void Frames(int count, float deltaTime) {
        for (int i = 0; i < count; ++i) {
            Frame(deltaTime);
        }
    }
};

} // namespace KelbrinTest
