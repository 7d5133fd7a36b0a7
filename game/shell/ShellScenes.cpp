#include "game/shell/ShellScenes.h"

#include <memory>
#include <utility>

#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/economy/ResObjComponent.h"
#include "game/shell/FadeLayer.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameProcess.h"
#include "game/shell/IntersceneManagerComponent.h"
#include "game/shell/LoadingScreen.h"

namespace Tavrilo {

namespace {

// A root object built outside the scene, so its behaviours are wired before they awake.
std::unique_ptr<Platform::SceneObject> Detached(const char* name, Platform::Vec3 position = {}) {
    auto object = std::make_unique<Platform::SceneObject>(name);
    object->SetLocalPosition(position);
    return object;
}

} // namespace

bool ShellScenes::HasScene(std::string_view name) const {
    return name == BASE || name == HUB;
}

void ShellScenes::BuildScene(std::string_view name, Platform::Scene& scene) {
    if (name == BASE) {
        BuildBase(scene);
    } else if (name == HUB) {
        BuildHub(scene);
    }
}

void ShellScenes::BuildBase(Platform::Scene& scene) {
    auto systems = Detached("GameSystems");
    auto& manager = systems->AddBehaviour<GameManager>();
    manager.gameData = &process_.gameData;
    manager.mapBase = &process_.mapBase;
    manager.mapHub = &process_.mapHub;
    manager.singleton = &process_.singleton;
    manager.raiseTrace = process_.raiseTrace;
    Platform::SceneObject& systemsObject = scene.AddRoot(std::move(systems));

    // The interface: the loading screen over everything until start-up ends, and the fade layer (off).
    auto ui = Detached("UI");
    Platform::SceneObject& loading = ui->AddChild("loading");
    auto& loadingScreen = loading.AddBehaviour<LoadingScreen>();
    loadingScreen.canvasGroup = &loading.AddBehaviour<Platform::CanvasGroup>();
    loadingScreen.gameManager = systemsObject.GetBehaviour<GameManager>();
    Platform::SceneObject& fade = ui->AddChild("fade");
    auto& fadeLayer = fade.AddBehaviour<FadeLayer>();
    fadeLayer.canvasGroup = &fade.AddBehaviour<Platform::CanvasGroup>();
    fadeLayer.canvasGroup->alpha = 0.0f;
    fade.SetActive(false);
    scene.AddRoot(std::move(ui));

    auto services = Detached("Services");
    Platform::SceneObject& interscene = services->AddChild("interscene");
    auto& greeter = interscene.AddBehaviour<Kelbrin::EntityComponent>().Add<IntersceneManagerComponent>();
    greeter.runtime = &process_.interscene;
    greeter.deadRecentlyMessage = {
        "OUCH!", "You fainted. Your bag is safe.", {1.0f, 0.45f, 0.35f, 1.0f}, {0.0f, 250.0f}};
    interscene.AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    scene.AddRoot(std::move(services));
}

void ShellScenes::BuildHub(Platform::Scene& scene) {
    auto hub = Detached("Hub");
    hub->SetLocalEulerAngles({0.0f, -45.0f, 0.0f});
    hub->AddChild("Ground").SetLocalScale({60.0f, 1.0f, 60.0f});
    // Resource objects: registered with the map, one frame after it is requested.
    const std::pair<const char*, Platform::Vec3> props[] = {
        {"Tree_1", {4.0f, 0.0f, 6.0f}},
        {"Tree_2", {-5.0f, 0.0f, 7.5f}},
        {"Rock_1", {6.5f, 0.0f, -3.0f}},
        {"Crate_1", {-3.0f, 0.0f, -4.0f}},
    };
    for (const auto& [name, position] : props) {
        Platform::SceneObject& prop = hub->AddChild(name);
        prop.SetLocalPosition(position);
        auto& entity = prop.AddBehaviour<Kelbrin::EntityComponent>();
        entity.Add<ResObjComponent>();
        entity.Add<HealthComponent>();
        prop.AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    }
    scene.AddRoot(std::move(hub));
}

} // namespace Tavrilo
