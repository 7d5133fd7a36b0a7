/*
 * Builds the platform services as members of one heap object, wires them into services_ and the
 * Runtime, and opens the preference store. Open is the way in: the constructor wires everything
 * except the store, which Open adds afterwards or reports as an error. StartGame then asks for the
 * base scene.
 */
#include "app/GameHost.h"

#include "game/shell/GEInvoker.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

namespace Tavrilo::App {

GameHost::OpenResult GameHost::Open(const GameHostOptions& options) {
    const std::filesystem::path dir =
        options.dataDir.empty() ? Platform::SqlitePreferenceStore::DefaultDirectory() : options.dataDir;
    if (dir.empty()) {
        return {nullptr, "no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir"};
    }
    // The host comes first because opening the store needs its log; if that fails, the host is
    // destroyed on return.
    std::unique_ptr<GameHost> host(new GameHost(options));
    Platform::SqlitePreferenceStore::OpenResult opened =
        Platform::SqlitePreferenceStore::Open(dir, host->log_);
    if (!opened.store) {
        return {nullptr, opened.error};
    }
    host->prefs_ = std::move(opened.store);
    host->services_.prefs = host->prefs_.get();
    return {std::move(host), {}};
}

// services_ and the hooks point into this object, so it must stay where it was built; moving the
// unique_ptr leaves it there.
GameHost::GameHost(const GameHostOptions& options) : log_(options.echoLog), random_(options.seed) {
    services_.scenes = &scenes_;
    services_.log = &log_;
    services_.time = &time_;
    services_.random = &random_;
    services_.routines = &routines_;
    services_.physics = &physics_;
    services_.pointer = &pointer_;
    services_.animation = &animation_;
    services_.screen = &screen_;
    physics_.Attach(scenes_);
    GEInvoker::RegisterBoundMethods();
    scenes_.SetSceneSource(options.sceneSource != nullptr ? options.sceneSource : &shellScenes_);
    Runtime::Hooks hooks;
    // inputFeed_ is looked up at each call, so a feed set after construction still takes effect.
    hooks.deliverInput = [this] {
        if (inputFeed_) {
            inputFeed_();
        }
    };
    hooks.physicsStep = [this] { physics_.Step(time_.FixedDeltaTime()); };
    hooks.animate = [this](float deltaTime) { animation_.Update(scenes_, deltaTime); };
    runtime_ = std::make_unique<Runtime>(services_, std::move(hooks));
}

void GameHost::StartGame() {
    scenes_.LoadScene(std::string(ShellScenes::BASE));
}

} // namespace Tavrilo::App
