/*
 * Runs a complete game for a benchmark. The constructor opens a host on a fresh data directory,
 * loads the input script, connects both to the frame loop and only then starts the game; RunFrames
 * advances it by fixed steps. The destructor undoes the wiring before it destroys the host and
 * deletes the directory.
 */
#include "bench/game/BenchGame.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "host/InputScript.h"

namespace TavriloBench {

namespace {

// The process id separates concurrent runs and the counter separates games within one: process
// 4242's third game gets tavrilo-bench-4242-2.
std::filesystem::path FreshDataDir() {
    static int made = 0;
    std::error_code ec;
    const std::filesystem::path ram = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(ram, ec) ? ram : std::filesystem::temp_directory_path();
    std::filesystem::path dir =
        base / ("tavrilo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

BenchGame::BenchGame(const std::string& script, std::function<void(Platform::Scene& hub)> onHubBuilt)
    : dataDir_(FreshDataDir()) {
    Tavrilo::Host::GameHostOptions options;
    options.dataDir = dataDir_;
    options.echoLog = false;
    options.contentDir = std::filesystem::path(TAVRILO_SOURCE_DIR) / "content";
    Tavrilo::Host::GameHost::OpenResult opened = Tavrilo::Host::GameHost::Open(options);
    if (!opened.host) {
        throw std::runtime_error("the game does not open: " + opened.error);
    }
    host_ = std::move(opened.host);
    Tavrilo::Host::InputScriptResult loaded =
        Tavrilo::Host::LoadInputScript(std::string(TAVRILO_SOURCE_DIR) + "/tests/e2e/" + script);
    if (!loaded.ok()) {
        throw std::runtime_error(loaded.error);
    }
    pointer_.emplace(std::move(loaded.script), host_->pointer());
    // The hook captures this, so the destructor must clear it before the members go.
    host_->runtime().SetHooks({[this] { pointer_->Deliver(host_->services().time->FrameClock()); }});
    if (onHubBuilt) {
        Platform::SceneManager& scenes = host_->scenes();
        scenes.OnSceneBuilt.Add(this, [&scenes, onHubBuilt](const Platform::Scene& built) {
            if (built.Name() == "hub") {
                // The event passes a const scene, so the mutable one is looked up by name.
                onHubBuilt(*scenes.ByName(built.Name()));
            }
        });
    }
    host_->StartGame();
}

BenchGame::~BenchGame() {
    host_->scenes().OnSceneBuilt.Remove(this);
    host_->runtime().SetHooks({});
    host_->runtime().Quit();
    host_.reset();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

void BenchGame::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        host_->RunFrame(FRAME_TIME);
    }
}

} // namespace TavriloBench
