// Everything one run of the game needs, assembled in one place: the platform services with their headless
// backends (the SQLite preference store in the data folder, Bullet physics, Recast navigation, the
// random engine seeded with the run's seed, a vibrator that records every request, the local analytics
// and attribution sinks in the data folder with the deployment's attribution key), the objects that live
// for the whole process, the scenes of the content folder and the frame loop. Windowed runs add their hooks
// to it and may hand it a real vibrator and sound device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/GameProcess.h"
#include "game/shell/Runtime.h"
#include "host/ContentScenes.h"
#include "host/LocalAnalytics.h"
#include "host/LocalAttribution.h"
#include "platform/Services.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/device/Device.h"
#include "platform/device/RecordingVibration.h"
#include "platform/input/PointerDevice.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/recast/RecastNavigationWorld.h"
#include "platform/render/PoseInterpolation.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Random.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/ui/UiEventSystem.h"

namespace Tavrilo::Host {

struct GameHostOptions {
    // The folder of the preference store; empty: the user's data folder.
    std::filesystem::path dataDir;
    // The seed of the one random engine every draw of the game comes from.
    std::uint64_t seed = Platform::Random::DEFAULT_SEED;
    // Print log messages to standard error.
    bool echoLog = true;
    // Where scenes come from instead of the content folder, when set (tests that build their own scenes).
    Platform::SceneSource* sceneSource = nullptr;
    // The content folder the scenes are loaded from; a host opens only with one or with a scene source.
    std::filesystem::path contentDir;
    // The quality level chosen for this run (0 low, 1 medium, 2 high); unset: the game picks it from the
    // device.
    std::optional<int> quality;
};

class GameHost {
public:
    // Headless runs play on the reference screen itself, one pixel a unit.
    static constexpr int HEADLESS_SCREEN_WIDTH = Platform::Screen::REFERENCE_WIDTH;
    static constexpr int HEADLESS_SCREEN_HEIGHT = Platform::Screen::REFERENCE_HEIGHT;

    struct OpenResult {
        std::unique_ptr<GameHost> host;
        // Why the host could not be opened (no content folder, the store is held by another run, ...);
        // empty on success.
        std::string error;
    };
    static OpenResult Open(const GameHostOptions& options);
    // Ends the scenes first: their end save still reads the content's assets and the runtime.
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Requests the base scene; the first frame loads and starts it.
    void StartGame();
    // Runs one frame; the main camera's screen points are in the units of the screen.
    void RunFrame(float frameTime);

    Runtime& runtime() { return *runtime_; }
    GameProcess& process() { return process_; }
    Platform::Services& services() { return services_; }
    Platform::SceneManager& scenes() { return scenes_; }
    Platform::Log& log() { return log_; }
    Platform::PreferenceStore& prefs() { return *prefs_; }
    LocalAnalytics& analytics() { return *analytics_; }
    LocalAttribution& attribution() { return *attribution_; }
    Platform::PointerDevice& pointer() { return pointer_; }
    // Presses on the interface and the keyboard focus of its text fields.
    Platform::UiEventSystem& ui() { return *ui_; }
    // The seed the random engine started from.
    std::uint64_t seed() const { return seed_; }
    // The headless vibrator: every request the game made while it was in use.
    Platform::RecordingVibration& recordedVibration() { return recordedVibration_; }
    // The game vibrates vibration from now on (null: no vibrator, as on a desktop without a rumble
    // device); the recording vibrator is in use until then.
    void SetVibration(Platform::Vibration* vibration) { services_.vibration = vibration; }
    // Draws to a window's screen from now on: the game, its interface and the pointer use its units, and
    // the frame loop records the physics poses that drawing interpolates between.
    void SetScreen(const Platform::Screen& screen);
    // Plays sound through output (the window's device) instead of recording it; output outlives the host.
    void SetAudio(Platform::AudioOutput& output) { services_.audio = &output; }
    // What headless runs have played (nothing once SetAudio has been called).
    const Platform::RecordingAudioOutput& recordedAudio() const { return recordedAudio_; }

private:
    explicit GameHost(const GameHostOptions& options);
    // Hands the content's physics settings (layer matrix) to the physics world, when there are any.
    void ApplyPhysicsSettings();

    // Declared so that the scenes go first: their behaviours' last calls (the end save) still find the
    // store, the save document and the clocks.
    Platform::Log log_;
    Platform::Time time_;
    std::uint64_t seed_;
    Platform::Random random_;
    Platform::RoutineScheduler routines_{time_, &log_};
    std::unique_ptr<Platform::PreferenceStore> prefs_;
    // The local analytics and attribution sinks in the data folder.
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalAttribution> attribution_;
    Platform::BulletBackend::BulletPhysicsWorld physics_{Platform::Time::FIXED_DELTA_TIME};
    // Room in the crowd for every enemy of the maps and the few hundred of the enemy benchmark.
    Platform::RecastBackend::RecastNavigationWorld navigation_{{}, 512};
    Platform::PointerDevice pointer_;
    Platform::AnimationWorld animation_;
    Platform::RecordingAudioOutput recordedAudio_;
    // Recorded only once a window draws (SetScreen).
    Platform::PoseInterpolation poses_;
    Platform::RecordingVibration recordedVibration_;
    Platform::Device device_;
    Platform::Screen screen_ = Platform::Screen::Unscaled(HEADLESS_SCREEN_WIDTH, HEADLESS_SCREEN_HEIGHT);
    GameProcess process_;
    Platform::Services services_;
    Platform::SceneManager scenes_;
    std::unique_ptr<Platform::ContentDatabase> content_;
    std::unique_ptr<ContentScenes> contentScenes_;
    // Presses reach the interface elements they land on (after the game's own input actions).
    std::unique_ptr<Platform::UiEventSystem> ui_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace Tavrilo::Host
