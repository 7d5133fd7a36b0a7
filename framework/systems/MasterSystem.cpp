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

template <class T> void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Times one system's update under the system's name when the run is profiled.
template <class S> Platform::FrameProfiler::Scope TimeSystem(Platform::FrameProfiler* profiler, S* system) {
    return {profiler, system, Platform::FrameProfiler::Kind::System,
            [system] { return dynamic_cast<AGameSystem*>(system)->Name(); }};
}

} // namespace

MasterSystem::MasterSystem(std::vector<std::unique_ptr<AGameSystem>> _systems, Platform::Services* services)
    : gameEvent_(std::make_unique<GameEvent>()), entityManager_(std::make_unique<EntityManager>(*gameEvent_)),
      systems_(std::move(_systems)), services_(services) {
    for (auto& system : systems_) {
        system->masterSystem = this;
        system->gameEvent = gameEvent_.get();
        system->entityManager = entityManager_.get();
        system->services = services;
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
        system->SetupEvents();
    }
    RefreshCounts();
}

MasterSystem::~MasterSystem() {
    DestroyAllSystems();
    entityManager_->OnDestroy();
}

void MasterSystem::Load(Tavrilo::GameData& gameData) {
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
    Platform::FrameProfiler* profiler = Profiler();
    for (IPreUpdateSystem* pre : longPreUpdateSystems_) {
        const auto timed = TimeSystem(profiler, pre);
        pre->StartPreUpdate();
        for (int step = 0; !pre->IsFinishedPreUpdate() && step < MAX_LONG_UPDATE_STEPS_PER_FRAME; ++step) {
            pre->OnPreUpdate(deltaTime);
        }
    }
    for (IUpdateSystem* system : updateSystems_) {
        const auto timed = TimeSystem(profiler, system);
        system->OnUpdate(deltaTime);
    }
    for (IPostUpdateSystem* post : longUpdateSystems_) {
        const auto timed = TimeSystem(profiler, post);
        post->StarPostUpdate();
        for (int step = 0; !post->IsFinishedPostUpdate() && step < MAX_LONG_UPDATE_STEPS_PER_FRAME; ++step) {
            post->OnPostUpdate(deltaTime);
        }
    }
    KELBRIN_ASSERT(gameEvent_->RaiseDepth() == 0,
                   "a bus raise is still open at the end of the frame: the frame ran from inside a handler");
}

void MasterSystem::OnFixedUpdate(float deltaTime) {
    // A copy: RemoveSystem from inside a step takes effect from the next step on.
    const std::vector<IFixedUpdateSystem*> systems = fixedUpdateSystems_;
    Platform::FrameProfiler* profiler = Profiler();
    for (IFixedUpdateSystem* system : systems) {
        const auto timed = TimeSystem(profiler, system);
        system->OnFixedUpdate(deltaTime);
    }
}

void MasterSystem::InitializeEntity(const std::vector<EntityComponent*>& entities) {
    for (EntityComponent* element : entities) {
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
    systems_.push_back(std::move(gameSystem));
    RefreshCounts();
}

void MasterSystem::RemoveSystem(AGameSystem& gameSystem) {
    if (auto* u = dynamic_cast<IUpdateSystem*>(&gameSystem)) {
        Erase(updateSystems_, u);
    }
    if (auto* f = dynamic_cast<IFixedUpdateSystem*>(&gameSystem)) {
        Erase(fixedUpdateSystems_, f);
    }
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                  [&](const auto& s) { return s.get() == &gameSystem; }),
                   systems_.end());
    RefreshCounts();
}

void MasterSystem::DestroyAllSystems() {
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

Platform::FrameProfiler* MasterSystem::Profiler() const {
    return services_ != nullptr ? services_->profiler : nullptr;
}

void MasterSystem::RefreshCounts() {
    systemsCount = static_cast<std::int32_t>(systems_.size());
    updateSystemCount = static_cast<std::int32_t>(updateSystems_.size());
    fixedUpdateSystemCount = static_cast<std::int32_t>(fixedUpdateSystems_.size());
    longPreUpdateNumbers = static_cast<std::int32_t>(longPreUpdateSystems_.size());
    longUpdateNumbers = static_cast<std::int32_t>(longUpdateSystems_.size());
}

void GameMainUpdater::Update(float deltaTime) {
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
