/*
 * Builds a host in two stages and then drives its frames. The constructor wires up the services
 * that cannot fail, and Open adds those that depend on the data folder or the content, returning a
 * message instead of a host when one of them fails. The service table holds plain pointers, mostly
 * to members of the host, so replacing a service means updating its pointer as well. After Open,
 * StartGame requests the first scene and RunFrame does the work.
 */
#include "host/GameHost.h"

#include "game/GameContentTypes.h"
#include "host/DeploymentSettings.h"
#include "host/GameContent.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/render/Camera.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

namespace Tavrilo::Host {

namespace {

// What the desktop and headless builds report as their operating system; it names no phone system, so
// the game's own choice of quality is the middle level unless the run chooses one.
constexpr const char* DESKTOP_OPERATING_SYSTEM = "Linux desktop";

} // namespace

GameHost::OpenResult GameHost::Open(const GameHostOptions& options) {
    // Checked before anything is created, so a run without scenes fails without opening the
    // preference store.
    if (options.contentDir.empty() && options.sceneSource == nullptr) {
        return {nullptr, "no content folder: the game loads its scenes from one; pass --content-dir DIR, set "
                         "TAVRILO_CONTENT_DIR, or keep a content/ folder (one holding scenes/) beside the "
                         "executable or in a folder above it"};
    }
    const std::filesystem::path dir =
        options.dataDir.empty() ? Platform::SqlitePreferenceStore::DefaultDirectory() : options.dataDir;
    if (dir.empty()) {
        return {nullptr, "no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir"};
    }
    // The constructor is private, out of reach of make_unique. From here on an early return
    // destroys the half-built host, so its destructor must cope with services that were never set.
    std::unique_ptr<GameHost> host(new GameHost(options));
    Platform::SqlitePreferenceStore::OpenResult opened =
        Platform::SqlitePreferenceStore::Open(dir, host->log_);
    if (!opened.store) {
        return {nullptr, opened.error};
    }
    host->prefs_ = std::move(opened.store);
    // The host keeps ownership; the table only borrows the pointer. The same holds for analytics
    // and attribution below.
    host->services_.prefs = host->prefs_.get();
    host->analytics_ = std::make_unique<LocalAnalytics>(dir / LocalAnalytics::FILE_NAME, &host->log_);
    host->services_.analytics = host->analytics_.get();
    host->attribution_ = std::make_unique<LocalAttribution>(dir / LocalAttribution::FILE_NAME,
                                                            ReadAttributionKey(dir, host->log_));
    host->services_.attribution = host->attribution_.get();
    if (options.sceneSource == nullptr) {
        // No log is passed, so the problems are not logged here; the returned message carries the
        // first one.
        Platform::ContentLoadResult loaded = LoadGameContent(options.contentDir);
        if (!loaded.Ok()) {
            return {nullptr, "the content in " + options.contentDir.string() +
                                 " does not load: " + loaded.errors.front().Message() +
                                 " (tavrilo check-content lists every problem)"};
        }
        // The content must be in the host before the next two steps: the physics settings are
        // looked up in it, and ContentScenes keeps a reference to it.
        host->content_ = std::move(loaded.content);
        host->ApplyPhysicsSettings();
        host->contentScenes_ = std::make_unique<ContentScenes>(*host->content_, host->process_);
        host->scenes_.SetSceneSource(host->contentScenes_.get());
    }
    return {std::move(host), {}};
}

// Fills the service table except for the preferences, analytics and attribution, which Open adds.
// The interface system comes before the runtime, so that the table handed to the runtime already
// names it.
GameHost::GameHost(const GameHostOptions& options)
    : log_(options.echoLog), seed_(options.seed), random_(options.seed) {
    services_.scenes = &scenes_;
    services_.log = &log_;
    services_.time = &time_;
    services_.random = &random_;
    services_.routines = &routines_;
    services_.physics = &physics_;
    services_.navigation = &navigation_;
    services_.pointer = &pointer_;
    services_.animation = &animation_;
    services_.audio = &recordedAudio_;
    services_.screen = &screen_;
    services_.vibration = &recordedVibration_;
    services_.device = &device_;
    device_.operatingSystem = DESKTOP_OPERATING_SYSTEM;
    device_.chosenQuality = options.quality;
    physics_.Attach(scenes_);
    navigation_.Attach(scenes_, &log_);
    RegisterGameContentTypes();
    ui_ = std::make_unique<Platform::UiEventSystem>(scenes_, pointer_, screen_);
    services_.ui = ui_.get();
    if (options.sceneSource != nullptr) {
        scenes_.SetSceneSource(options.sceneSource);
    }
    runtime_ = std::make_unique<Runtime>(services_, Runtime::Hooks{});
}

GameHost::~GameHost() {
    // Members are destroyed in reverse order of declaration, which would end the runtime and the
    // content before the scene manager. Unloading here runs the scenes' last calls while both
    // still exist.
    scenes_.UnloadAll();
}

void GameHost::ApplyPhysicsSettings() {
    // Needs content_ to be set. Content without this asset leaves the physics world's own matrix
    // in place.
    if (const auto* settings =
            content_->FindAsset<Platform::PhysicsSettings>(Platform::PhysicsSettings::ID)) {
        physics_.SetLayerCollisionMatrix(settings->layerCollisionMatrix);
    }
}

// The interface system is given its screen when built, so a new screen needs a new system, and the
// table must then point to it because the old one is destroyed. The screen is borrowed and must
// stay alive while the host uses it.
void GameHost::SetScreen(const Platform::Screen& screen) {
    services_.screen = &screen;
    services_.poses = &poses_;
    ui_ = std::make_unique<Platform::UiEventSystem>(scenes_, pointer_, screen);
    services_.ui = ui_.get();
}

void GameHost::RunFrame(float frameTime) {
    // The camera exists once the base scene has loaded in the first frame.
    if (Platform::Camera* camera = Platform::Camera::Main(scenes_)) {
        // Repeated every frame, so a camera that appears later or a screen that changes size is
        // picked up.
        camera->SetPixelSize(services_.screen->width, services_.screen->height);
    }
    runtime_->RunFrame(frameTime);
}

void GameHost::StartGame() {
    scenes_.LoadScene(process_.mapBase.SceneName());
}

} // namespace Tavrilo::Host
