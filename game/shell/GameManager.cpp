// Start-up, in this order:
//   1. Singleton::Init: the first time in the process the frame rate and the registry; always the save
//      document from the preference store.
//   2. The game data takes the loaded document's record.
//   3. The start-up entities are collected and built, not yet registered.
//   4. The roster and the master system (every system's SetupEvents, in roster order).
//   5. Reload and LoadMap join the bus, after every system's handlers.
//   6. Load on every system; 7. OnSpawnedEntity for each start-up entity; 8. StartGame on every system.
//   9. The hub map is loaded; 10. OnGameStart.
// The end comes before any scene goes when all of them go at once (quit, reload), else with the manager:
// the end save when the game data asks for it, then the master system with its groups.
#include "game/shell/GameManager.h"

#include "framework/event/GameEvent.h"
#include "game/common/GameData.h"
#include "game/common/Map.h"
#include "game/player/InputBroadcasterSystem.h"
#include "game/shell/Roster.h"
#include "game/shell/Singleton.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameProfiler.h"
#include "platform/time/RoutineScheduler.h"
#include "util/Assert.h"

namespace Tavrilo {

Platform::Services& GameManager::Services() const {
    Platform::Services* services = GetSceneObject().GetScene()->Manager().GetServices();
    MORVALT_ASSERT(services != nullptr, "the game manager runs in a scene manager without services");
    return *services;
}

void GameManager::Awake() {
    Platform::SceneManager& scenes = GetSceneObject().GetScene()->Manager();
    scenes.OnUnloadingAll.Add(this, [this] { EndGame(); });
    // Without its base map (not wired yet), the game manager's own scene is the base scene.
    const std::string& baseName =
        mapBase != nullptr ? mapBase->sceneName : GetSceneObject().GetScene()->Name();
    for (int i = scenes.LoadedCount() - 1; i >= 0; --i) {
        Platform::Scene& scene = scenes.LoadedAt(i);
        if (scene.Name() != baseName) {
            scenes.UnloadSceneAsync(scene);
        }
    }
}

void GameManager::Start() {
    MORVALT_ASSERT(gameData != nullptr && singleton != nullptr,
                   "the game manager needs its game data and the save document holder");
    Singleton::Init(*singleton, Services());
    gameData->Load((*singleton)->saveData.gameSaveData);
    const std::vector<Kelbrin::EntityComponent*> startUpEntities = CollectStartUpEntities();
    SetupMasterSystem();
    SetupGameEvent();
    masterSystem_->Load(*gameData);
    RegisterOnSpawnedEntity(startUpEntities);
    masterSystem_->StartGame();
    if (mapHub != nullptr) {
        LoadMap(*mapHub);
    }
    if (!OnGameStart.IsEmpty()) {
        OnGameStart.Invoke();
    }
}

std::vector<Kelbrin::EntityComponent*> GameManager::CollectStartUpEntities() const {
    std::vector<Kelbrin::EntityComponent*> collected;
    Platform::SceneManager& scenes = GetSceneObject().GetScene()->Manager();
    const auto markers = scenes.FindObjectsOfType<Kelbrin::AutoInitializeEntityComponent>();
    for (Kelbrin::AutoInitializeEntityComponent* marker : markers) {
        Platform::SceneObject& object = marker->GetSceneObject();
        auto* holder = object.GetBehaviour<Kelbrin::EntityComponent>();
        // A scene on its way out (a stray scene unloaded at creation) would leave its entities registered
        // after their objects are gone.
        if (holder == nullptr || holder->owner != nullptr || scenes.IsUnloadPending(*object.GetScene())) {
            continue;
        }
        holder->ToEntity();
        collected.push_back(holder);
    }
    return collected;
}

void GameManager::SetupMasterSystem() {
    std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems = CreateRosterSystems();
    for (const std::unique_ptr<Kelbrin::AGameSystem>& system : systems) {
        if (auto* input = dynamic_cast<InputBroadcasterSystem*>(system.get())) {
            input->component = inputBroadcasterComponent;
        }
    }
    masterSystem_ = std::make_unique<Kelbrin::MasterSystem>(std::move(systems), &Services());
    if (raiseTrace) {
        masterSystem_->GetGameEvent().SetRaiseTrace(raiseTrace);
    }
}

void GameManager::SetupGameEvent() {
    Kelbrin::GameEvent& bus = masterSystem_->GetGameEvent();
    bus.OnReloadGame.Attach<&GameManager::Reload>(this);
    bus.OnLoadMap.Attach<&GameManager::LoadMap>(this);
}

void GameManager::RegisterOnSpawnedEntity(const std::vector<Kelbrin::EntityComponent*>& entityComponents) {
    masterSystem_->InitializeEntity(entityComponents);
}

void GameManager::Update(float deltaTime) {
    if (masterSystem_ != nullptr) {
        masterSystem_->OnUpdate(deltaTime);
    }
    autoSaveCooldown -= deltaTime;
    if (autoSaveCooldown < 0.0f) {
        SaveGameData();
    }
}

void GameManager::FixedUpdate(float fixedDeltaTime) {
    if (masterSystem_ != nullptr) {
        masterSystem_->OnFixedUpdate(fixedDeltaTime);
    }
}

void GameManager::SaveGameData() {
    if (masterSystem_ == nullptr) {
        return;
    }
    const Platform::FrameProfiler::Scope timed(Services().profiler, "save");
    autoSaveCooldown = AUTO_SAVE_EVERY;
    masterSystem_->Save(*gameData);
    Singleton& document = **singleton;
    document.saveData.gameSaveData = gameData->SaveRecord();
    document.Save(false);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        return;
    }
    SaveGameData();
    autoSaveCooldown = AUTO_SAVE_EVERY;
}

void GameManager::OnDestroy() {
    GetSceneObject().GetScene()->Manager().OnUnloadingAll.Remove(this);
    EndGame();
}

void GameManager::EndGame() {
    if (masterSystem_ != nullptr && gameData->IsAutoSaveWhenDestroy()) {
        SaveGameData();
    }
    if (masterSystem_ != nullptr && onGameEnd) {
        onGameEnd(*masterSystem_);
    }
    masterSystem_.reset();
}

void GameManager::Reload() {
    SaveGameData();
    Platform::SceneManager& scenes = GetSceneObject().GetScene()->Manager();
    scenes.LoadScene(scenes.Active()->Name());
}

bool GameManager::IsMapLoaded(const Map& map) const {
    return GetSceneObject().GetScene()->Manager().ByName(map.sceneName) != nullptr;
}

void GameManager::LoadMap(Map& map) {
    if (IsMapLoaded(map)) {
        return;
    }
    GetSceneObject().GetScene()->Manager().LoadSceneAdditive(map.sceneName);
    Services().routines->Start(*this, RegisterMapEntitiesNextFrame(map.sceneName));
}

Platform::Routine GameManager::RegisterMapEntitiesNextFrame(std::string sceneName) {
    co_await Platform::NextFrame();
    Platform::SceneManager& scenes = GetSceneObject().GetScene()->Manager();
    Platform::Scene* mapScene = scenes.ByName(sceneName);
    if (mapScene == nullptr) {
        co_return;
    }
    Platform::Scene* previous = scenes.Active();
    scenes.SetActive(*mapScene);
    RegisterOnSpawnedEntity(CollectStartUpEntities());
    if (previous != nullptr) {
        scenes.SetActive(*previous);
    }
}

} // namespace Tavrilo
