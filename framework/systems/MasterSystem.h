// Owns the event bus and the entity manager, wires the roster to them, relays Load/Save/StartGame and runs
// the update systems each frame and the fixed-step systems each physics step, all in roster order.
//
// Systems may be added and removed during a pass (a frame or a physics step, from a system's own calls
// or from a bus handler): a pass walks each list by index up to the length it had when the walk began; a
// removal leaves a null in the system's place until the outermost pass ends, so no other system is skipped
// or called twice; the removed system is deleted once no pass and no bus raise is running.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/AGameSystem.h"

namespace Platform {
class FrameProfiler;
}

namespace Kelbrin {

class MasterSystem {
public:
    // Creates the bus, then the entity manager (the first subscriber of the entity events), then wires
    // each system in roster order and calls its SetupEvents before the next one is wired.
    // Each system also gets the platform services (may be null in framework tests); with a profiler in
    // them, every system's update is timed under its name.
    explicit MasterSystem(std::vector<std::unique_ptr<AGameSystem>> _systems,
                          Platform::Services* services = nullptr);
    // DestroyAllSystems, then the entity manager's teardown.
    ~MasterSystem();
    MasterSystem(const MasterSystem&) = delete;
    MasterSystem& operator=(const MasterSystem&) = delete;

    GameEvent& GetGameEvent() { return *gameEvent_; }
    EntityManager& GetEntityManager() { return *entityManager_; }

    void Load(Tavrilo::GameData& gameData);
    void Save(Tavrilo::GameData& gameData);
    void StartGame();
    // Pre-update systems to completion, the update systems, then post-update systems to completion.
    void OnUpdate(float deltaTime);
    void OnFixedUpdate(float deltaTime);
    // OnSpawnedEntity for each element's entity, in order.
    void InitializeEntity(const std::vector<EntityComponent*>& entities);

    // Appends a system without wiring it or calling SetupEvents; an update system joins the update list,
    // otherwise a fixed-step system joins the fixed-step list. Added during a pass, it first runs in the
    // next.
    void AddSystem(std::unique_ptr<AGameSystem> gameSystem);
    // Takes the system out of every list and makes its member-function bus handlers inert: it gets no call
    // from then on, the running pass and raise included. Deleted at once when no pass and no raise is
    // running, else when the last of them ends. A system the master does not hold is ignored.
    void RemoveSystem(AGameSystem& gameSystem);
    void DestroyAllSystems();

    const std::vector<std::unique_ptr<AGameSystem>>& Systems() const { return systems_; }
    std::int32_t systemsCount = 0;
    std::int32_t updateSystemCount = 0;
    std::int32_t fixedUpdateSystemCount = 0;
    std::int32_t longPreUpdateNumbers = 0;
    std::int32_t longUpdateNumbers = 0;

private:
    // Counts a pass for as long as it lives; the outermost one settles the removals made during it.
    class Pass;

    // Drops the nulls that removals left in the lists and deletes the removed systems when nothing runs.
    void SettleRemovals();
    void RefreshCounts();
    Platform::FrameProfiler* Profiler() const;

    std::unique_ptr<GameEvent> gameEvent_;
    std::unique_ptr<EntityManager> entityManager_;
    std::vector<std::unique_ptr<AGameSystem>> systems_;
    std::vector<IPreUpdateSystem*> longPreUpdateSystems_;
    std::vector<IUpdateSystem*> updateSystems_;
    std::vector<IFixedUpdateSystem*> fixedUpdateSystems_;
    std::vector<IPostUpdateSystem*> longUpdateSystems_;
    // Removed systems not yet deleted: one of them may still be running.
    std::vector<std::unique_ptr<AGameSystem>> removedSystems_;
    std::int32_t passDepth_ = 0;
    Platform::Services* services_;
};

// A stand-alone driver of a master system; with none assigned it does nothing. The game manager drives
// the master system itself, so nothing in the game assigns one.
class GameMainUpdater : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(GameMainUpdater)

public:
    MasterSystem* masterSystem = nullptr;

    void Update(float deltaTime) override;
    void FixedUpdate(float fixedDeltaTime) override;
};

} // namespace Kelbrin
