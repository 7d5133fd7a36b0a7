/*
 * Owns the systems, the event bus and the entity manager, and drives the systems frame by frame.
 * The constructor wires each system and sorts it into call lists by the interfaces it implements;
 * those lists hold plain pointers into systems_. Systems may be removed while a list is being
 * walked: the place is emptied at once, but the lists are compacted only when the outermost Pass
 * ends, and the object is freed only when no bus raise is open either.
 */
#include "framework/systems/MasterSystem.h"

#include <algorithm>

#include "framework/FrameworkConfig.h"
#include "platform/Services.h"
#include "platform/time/FrameProfiler.h"

namespace Kelbrin {

namespace {

// A pre- or post-update system that never reports finished would hang the frame; past this many calls in
// one frame the loop gives up on it.
constexpr int MAX_LONG_UPDATE_STEPS_PER_FRAME = 10000;

// Calls call(system, index) for each system the list held when the walk began, skipping the places that
// removals have emptied since. Reads the list afresh at every step: an append may move its storage.
template <class T, class F> void ForEachListed(const std::vector<T*>& list, F&& call) {
    // The length is fixed up front, so a system appended during the walk waits for the next walk
    // of that list.
    const std::size_t end = list.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (T* system = list[i]) {
            call(*system, i);
        }
    }
}

// Times one system's update under the system's name when the run is profiled.
template <class S> Platform::FrameProfiler::Scope TimeSystem(Platform::FrameProfiler* profiler, S* system) {
    // The update interfaces do not derive from AGameSystem, so this is a cast across the object.
    // It succeeds because the lists are filled from AGameSystem objects.
    return {profiler, system, Platform::FrameProfiler::Kind::System,
            [system] { return dynamic_cast<AGameSystem*>(system)->Name(); }};
}

// Start, then Step while the system is still listed and not Finished, inside the frame.
template <class T, void (T::*Start)(), bool (T::*Finished)(), void (T::*Step)(float)>
void RunEachToCompletion(const std::vector<T*>& list, float deltaTime, Platform::FrameProfiler* profiler) {
    ForEachListed(list, [&](T& system, std::size_t i) {
        const auto timed = TimeSystem(profiler, &system);
        (system.*Start)();
        // The place is checked first because Start or a step may remove its own system, after
        // which no more calls are made on it. Finished is asked before the first step, so a system
        // with nothing to do takes no step at all.
        for (int step = 0;
             list[i] != nullptr && !(system.*Finished)() && step < MAX_LONG_UPDATE_STEPS_PER_FRAME; ++step) {
            (system.*Step)(deltaTime);
        }
    });
}

// Empties the item's place, if it is listed.
template <class T> void Unlist(std::vector<T*>& list, T* item) {
    if (item != nullptr) {
        // Replacing keeps the other indices as they are. If the first of three systems were erased
        // during its own update, the second would slide into index 0 and be skipped by the walk.
        std::replace(list.begin(), list.end(), item, static_cast<T*>(nullptr));
    }
}

template <class T> void DropNulls(std::vector<T*>& list) {
    // The remaining systems keep their order, and with it the order of their updates.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

template <class T> std::int32_t ListedCount(const std::vector<T*>& list) {
    return static_cast<std::int32_t>(list.size()) -
           static_cast<std::int32_t>(std::count(list.begin(), list.end(), nullptr));
}

} // namespace

class MasterSystem::Pass {
public:
    explicit Pass(MasterSystem& master) : master_(master) { ++master_.passDepth_; }
    // Passes can nest, so only the one that brings the depth back to 0 compacts the lists; an
    // inner one would shift places under the outer walk.
    ~Pass() {
        if (--master_.passDepth_ == 0) {
            master_.SettleRemovals();
        }
    }
    // A copy would lower the depth a second time without having raised it.
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    MasterSystem& master_;
};

// The entity manager is built on the bus, so gameEvent_ must be declared before entityManager_ in
// the class: members are initialised in declaration order. The systems must not be null.
MasterSystem::MasterSystem(std::vector<std::unique_ptr<AGameSystem>> _systems, Platform::Services* services)
    : gameEvent_(std::make_unique<GameEvent>()), entityManager_(std::make_unique<EntityManager>(*gameEvent_)),
      systems_(std::move(_systems)), services_(services) {
    for (auto& system : systems_) {
        system->masterSystem = this;
        system->gameEvent = gameEvent_.get();
        system->entityManager = entityManager_.get();
        system->services = services;
        // Separate tests, not a chain of else branches, because one system may implement several
        // interfaces and then stands in several lists.
        if (auto* u = dynamic_cast<IUpdateSystem*>(system.get())) {
            updateSystems_.push_back(u);
        }
        if (auto* f = dynamic_cast<IFixedUpdateSystem*>(system.get())) {
            fixedUpdateSystems_.push_back(f);
        }
        if (auto* pre = dynamic_cast<IPreUpdateSystem*>(system.get())) {
            longPreUpdateSystems_.push_back(pre);
        }
        if (auto* post = dynamic_cast<IPostUpdateSystem*>(system.get())) {
            longUpdateSystems_.push_back(post);
        }
        // Runs after this system's own fields are set but before those of later systems, so a
        // handler set up here must not count on the later ones yet.
        system->SetupEvents();
    }
    RefreshCounts();
}

MasterSystem::~MasterSystem() {
    // The systems go first, while the bus and the entity manager they point to still exist.
    DestroyAllSystems();
    entityManager_->OnDestroy();
}

void MasterSystem::Load(Tavrilo::GameData& gameData) {
    // Load, Save and StartGame walk systems_ directly, in roster order, without the care
    // ForEachListed takes, so no system may be added or removed from inside them.
    for (auto& system : systems_) {
        system->Load(gameData);
    }
}

void MasterSystem::Save(Tavrilo::GameData& gameData) {
    for (auto& system : systems_) {
        system->Save(gameData);
    }
}

void MasterSystem::StartGame() {
    for (auto& system : systems_) {
        system->StartGame();
    }
}

void MasterSystem::OnUpdate(float deltaTime) {
    {
        // The inner block ends the pass, and so settles removals, before the bus is checked below.
        const Pass frame(*this);
        Platform::FrameProfiler* profiler = Profiler();
        RunEachToCompletion<IPreUpdateSystem, &IPreUpdateSystem::StartPreUpdate,
                            &IPreUpdateSystem::IsFinishedPreUpdate, &IPreUpdateSystem::OnPreUpdate>(
            longPreUpdateSystems_, deltaTime, profiler);
        ForEachListed(updateSystems_, [&](IUpdateSystem& system, std::size_t) {
            const auto timed = TimeSystem(profiler, &system);
            system.OnUpdate(deltaTime);
        });
        RunEachToCompletion<IPostUpdateSystem, &IPostUpdateSystem::StarPostUpdate,
                            &IPostUpdateSystem::IsFinishedPostUpdate, &IPostUpdateSystem::OnPostUpdate>(
            longUpdateSystems_, deltaTime, profiler);
    }
    KELBRIN_ASSERT(gameEvent_->RaiseDepth() == 0,
                   "a bus raise is still open at the end of the frame: the frame ran from inside a handler");
}

void MasterSystem::OnFixedUpdate(float deltaTime) {
    const Pass step(*this);
    Platform::FrameProfiler* profiler = Profiler();
    ForEachListed(fixedUpdateSystems_, [&](IFixedUpdateSystem& system, std::size_t) {
        const auto timed = TimeSystem(profiler, &system);
        system.OnFixedUpdate(deltaTime);
    });
}

void MasterSystem::InitializeEntity(const std::vector<EntityComponent*>& entities) {
    for (EntityComponent* element : entities) {
        // Each entity is announced before the next element is converted, so handlers for an early
        // entity run before later ones are reached. An element that yields no entity is passed
        // over.
        if (Entity* entity = element->ToEntity()) {
            gameEvent_->OnSpawnedEntity.Raise(*entity);
        }
    }
}

void MasterSystem::AddSystem(std::unique_ptr<AGameSystem> gameSystem) {
    if (auto* u = dynamic_cast<IUpdateSystem*>(gameSystem.get())) {
        updateSystems_.push_back(u);
    } else if (auto* f = dynamic_cast<IFixedUpdateSystem*>(gameSystem.get())) {
        fixedUpdateSystems_.push_back(f);
    }
    // The interface pointers are taken before this move, which leaves gameSystem null. They stay
    // valid because the object itself does not move.
    systems_.push_back(std::move(gameSystem));
    RefreshCounts();
}

void MasterSystem::RemoveSystem(AGameSystem& gameSystem) {
    const auto held =
        std::find_if(systems_.begin(), systems_.end(), [&](const auto& s) { return s.get() == &gameSystem; });
    if (held == systems_.end()) {
        return;
    }
    // The object is kept alive here because the call may come from one of its own methods, and the
    // lines below still use the reference.
    removedSystems_.push_back(std::move(*held));
    systems_.erase(held);
    Unlist(updateSystems_, dynamic_cast<IUpdateSystem*>(&gameSystem));
    Unlist(fixedUpdateSystems_, dynamic_cast<IFixedUpdateSystem*>(&gameSystem));
    Unlist(longPreUpdateSystems_, dynamic_cast<IPreUpdateSystem*>(&gameSystem));
    Unlist(longUpdateSystems_, dynamic_cast<IPostUpdateSystem*>(&gameSystem));
    // From here on the bus no longer leads to the system, even if its destruction has to wait.
    gameEvent_->Detach(&gameSystem);
    if (passDepth_ == 0) {
        SettleRemovals();
    } else {
        RefreshCounts();
    }
}

void MasterSystem::DestroyAllSystems() {
    // Each system is told before any is freed, so an OnDestroy can still reach the others. The
    // call lists are then cleared ahead of systems_, so they do not outlast the objects they point
    // to. A second call finds nothing to do.
    for (auto& system : systems_) {
        system->OnDestroy();
    }
    updateSystems_.clear();
    fixedUpdateSystems_.clear();
    longPreUpdateSystems_.clear();
    longUpdateSystems_.clear();
    systems_.clear();
    RefreshCounts();
}

void MasterSystem::SettleRemovals() {
    DropNulls(updateSystems_);
    DropNulls(fixedUpdateSystems_);
    DropNulls(longPreUpdateSystems_);
    DropNulls(longUpdateSystems_);
    RefreshCounts();
    // A removal made by a bus handler outside a pass gets here while the raise is still running.
    // The lists are compacted, but the object waits for a later settling, such as the end of the
    // next frame's pass.
    if (gameEvent_->RaiseDepth() == 0) {
        removedSystems_.clear();
    }
}

Platform::FrameProfiler* MasterSystem::Profiler() const {
    return services_ != nullptr ? services_->profiler : nullptr;
}

void MasterSystem::RefreshCounts() {
    systemsCount = static_cast<std::int32_t>(systems_.size());
    // Emptied places are left out, so the counts are right even in the middle of a pass.
    updateSystemCount = ListedCount(updateSystems_);
    fixedUpdateSystemCount = ListedCount(fixedUpdateSystems_);
    longPreUpdateNumbers = ListedCount(longPreUpdateSystems_);
    longUpdateNumbers = ListedCount(longUpdateSystems_);
}

void GameMainUpdater::Update(float deltaTime) {
    // Without a master system the tick does nothing, so the updater may exist before one is
    // assigned.
    if (masterSystem != nullptr) {
        masterSystem->OnUpdate(deltaTime);
    }
}

void GameMainUpdater::FixedUpdate(float fixedDeltaTime) {
    if (masterSystem != nullptr) {
        masterSystem->OnFixedUpdate(fixedDeltaTime);
    }
}

} // namespace Kelbrin
