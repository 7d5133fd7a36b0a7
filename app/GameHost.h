// Everything one run of the game needs, assembled in one place: the platform services with their headless
// backends (the SQLite preference store in the data folder, fixed-seed random source), the objects that
// live for the whole process, the scene source and the frame loop. Windowed runs add their hooks to it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/shell/GameProcess.h"
#include "game/shell/Runtime.h"
#include "game/shell/ShellScenes.h"
#include "platform/Services.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/input/PointerDevice.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Random.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

namespace Tavrilo::App {

struct GameHostOptions {
    // The folder of the preference store; empty: the user's data folder.
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    // Print log messages to standard error.
    bool echoLog = true;
    // Where scenes come from; null: the game's own scenes.
    Platform::SceneSource* sceneSource = nullptr;
};

class GameHost {
public:
    struct OpenResult {
        std::unique_ptr<GameHost> host;
        // Why the host could not be opened (the store is held by another run, ...); empty on success.
        std::string error;
    };
    static OpenResult Open(const GameHostOptions& options);

    // Requests the base scene; the first frame loads and starts it.
    void StartGame();
    // Called at each frame's input step to feed the pointer (window events, an input script); empty: no
    // input.
    void SetInputFeed(std::function<void()> feed) { inputFeed_ = std::move(feed); }
    // The screen the game draws to (a window's); the headless portrait screen until then.
    void SetScreen(const Platform::Screen& screen) { services_.screen = &screen; }
    void RunFrame(float frameTime) { runtime_->RunFrame(frameTime); }

    Runtime& runtime() { return *runtime_; }
    GameProcess& process() { return process_; }
    Platform::Services& services() { return services_; }
    Platform::SceneManager& scenes() { return scenes_; }
    Platform::Log& log() { return log_; }
    Platform::PointerDevice& pointer() { return pointer_; }
    Platform::PhysicsWorld& physics() { return physics_; }
    Platform::PreferenceStore& prefs() { return *prefs_; }

private:
    explicit GameHost(const GameHostOptions& options);

    // Declared so that the scenes go first: their behaviours' last calls (the end save) still find the
    // store, the save document and the clocks.
    Platform::Log log_;
    Platform::Time time_;
    Platform::Random random_;
    Platform::RoutineScheduler routines_{time_, &log_};
    std::unique_ptr<Platform::PreferenceStore> prefs_;
    Platform::BulletBackend::BulletPhysicsWorld physics_;
    Platform::PointerDevice pointer_;
    Platform::AnimationWorld animation_;
    Platform::Screen screen_;
    std::function<void()> inputFeed_;
    GameProcess process_;
    ShellScenes shellScenes_{process_};
    Platform::Services services_;
    Platform::SceneManager scenes_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace Tavrilo::App
