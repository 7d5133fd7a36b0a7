// The scene behaviour of the base scene that owns the game: it reads the save, creates the roster and the
// master system, registers the entities that exist at start-up, starts the game, loads the hub map on top
// of the base scene, drives the master system every frame and physics step, and stores the save every 10
// seconds of frame time, on loss of focus, before a reload and (when the game data says so) at the end,
// which comes before any scene of a quit or a reload goes.
// Serves: OnReloadGame, OnLoadMap (attached after every system's handlers)
// Raises: OnSpawnedEntity (start-up and map entities)
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/systems/MasterSystem.h"
#include "game/common/GameEventHost.h"
#include "game/player/InputBroadcasterComponent.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CallbackList.h"
#include "platform/time/Routine.h"

namespace Tavrilo {

class GameData;
class Map;
class Singleton;

class GameManager final : public Platform::Behaviour, public GameEventHost {
    PLATFORM_BEHAVIOUR(GameManager)

public:
    // Seconds of frame time between automatic saves.
    static constexpr float AUTO_SAVE_EVERY = 10.0f;

    // Properties (assets, set by whoever builds the base scene).
    GameData* gameData = nullptr;
    // The base scene; every other loaded scene is unloaded when the game manager is created.
    Map* mapBase = nullptr;
    // The map loaded at start.
    Map* mapHub = nullptr;
    // The pointer input of the base scene, handed to the input broadcaster system.
    Platform::Handle<InputBroadcasterComponent> inputBroadcasterComponent;

    // The authored field; the assets and the save document holder are wired by the scene source.
    template <class V> void Visit(V& v) { v("inputBroadcasterComponent", inputBroadcasterComponent); }
    // The holder of the save document in memory, which outlives the scene (reloads keep it).
    std::unique_ptr<Singleton>* singleton = nullptr;
    // Told of every raise of the bus this game manager creates, when set (`--trace-events`).
    Kelbrin::RaiseMonitor::TraceObserver raiseTrace;
    // Told of the master system as the game ends (a reload, the quit), before it goes, when set.
    std::function<void(Kelbrin::MasterSystem&)> onGameEnd;

    // Seconds until the next automatic save.
    float autoSaveCooldown = AUTO_SAVE_EVERY;
    // Called once at the end of start-up (the loading screen listens).
    Platform::CallbackList<> OnGameStart;

    // The master system; null before start-up.
    Kelbrin::MasterSystem* GetMasterSystem() const { return masterSystem_.get(); }
    GameData* GetGameData() const { return gameData; }
    Kelbrin::GameEvent* HostedGameEvent() const override {
        return masterSystem_ ? &masterSystem_->GetGameEvent() : nullptr;
    }

    // OnLoadMap: loads the map's scene additively unless it is loaded; its entities are registered one
    // frame later.
    void LoadMap(Map& map);
    // OnReloadGame: saves, then loads the active scene again in place of every loaded scene.
    void Reload();
    // Every system's Save, then the document to the preference store; nothing before start-up.
    void SaveGameData();
    // Whether a loaded scene has the map's scene name.
    bool IsMapLoaded(const Map& map) const;

    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void FixedUpdate(float fixedDeltaTime) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    // The end of the game: the end save when the game data asks for it, then the master system goes.
    // Runs as soon as every loaded scene is about to go (quit, reload), so that the save and the systems'
    // last calls never read an entity whose scene is already gone; or when the manager goes alone.
    void EndGame();
    // The entity components of active objects marked for auto-initialisation whose entity is not built
    // yet, each with its entity built now, in the platform's search order.
    std::vector<Kelbrin::EntityComponent*> CollectStartUpEntities() const;
    void SetupMasterSystem();
    void SetupGameEvent();
    void RegisterOnSpawnedEntity(const std::vector<Kelbrin::EntityComponent*>& entityComponents);
    Platform::Routine RegisterMapEntitiesNextFrame(std::string sceneName);
    Platform::Services& Services() const;

    std::unique_ptr<Kelbrin::MasterSystem> masterSystem_;
};

} // namespace Tavrilo
