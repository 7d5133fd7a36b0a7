#include "game/shell/ShellScenes.h"

#include <memory>
#include <utility>

#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/economy/ResObjComponent.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameProcess.h"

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
    scene.AddRoot(std::move(systems));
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
