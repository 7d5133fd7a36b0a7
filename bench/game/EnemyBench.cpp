// The enemy systems' frame cost with N raiders walking the hub's navmesh: raiders of the nest's kind taken
// from the pool on a grid over the west of the hub (in map-local metres), each sent to a point of its own
// 40 m east of it, so that they walk side by side (the crowd as dense for 300 as for 3) through the timed
// frames; their attacks are disallowed. Each iteration is one whole game frame; the counters give what the
// frame profiler timed of it for the enemies: the enemy systems' updates and the navigation phase (the crowd
// update and the agents' poses).
//   BM_EnemyFrame/agents:N   enemy_us: microseconds per frame of the enemy systems and the crowd;
//                            crowd_us: the navigation phase's part of it;
//                            enemy_us_per_agent: the whole per raider (near constant when the cost grows
//                            linearly with the agent count).
#include <cmath>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "framework/event/GameEvent.h"
#include "game/combat/EnemyAttackComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/shell/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameProfiler.h"

namespace {

using Platform::Vec3;

constexpr int SETTLE_FRAMES = 30;
// Frames timed: 10 s of walking at the raiders' 3.5 m/s, short of their 40 m.
constexpr int TIMED_FRAMES = 600;
// The grid of start points (map-local metres) and the walk east from each.
constexpr float GRID_MIN_X = -36.0f;
constexpr float GRID_MIN_Z = -16.0f;
constexpr float GRID_STEP_X = 3.0f;
constexpr float GRID_STEP_Z = 2.4f;
constexpr int GRID_COLUMNS = 10;
constexpr float WALK = 40.0f;

bool IsEnemySection(std::string_view name) {
    return name == "navigation" || name == "EnemySystem" || name == "EnemyMoveSystem" ||
           name == "EnemyAnimationSystem" || name == "EnemyAttackSystem" || name == "EnemySpawnerSystem";
}

// Takes count raiders of the nest's kind from the pool round the hero and sends them to it.
void SpawnRaiders(Tavrilo::Host::GameHost& host, int count) {
    Tavrilo::GameManager* manager = host.scenes().FindObjectOfType<Tavrilo::GameManager>();
    const Tavrilo::EnemySpawnerComponent* nest = nullptr;
    for (Kelbrin::EntityComponent* holder : host.scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        if (holder->owner != nullptr && holder->owner->HasComponent<Tavrilo::EnemySpawnerComponent>()) {
            nest = holder->owner->GetComponent<Tavrilo::EnemySpawnerComponent>();
        }
    }
    if (manager == nullptr || nest == nullptr || nest->spawnProperties.empty()) {
        return;
    }
    Kelbrin::GameEvent& bus = manager->GetMasterSystem()->GetGameEvent();
    const Tavrilo::Enemy* kind = nest->spawnProperties.front().EnemyType();
    Kelbrin::EntityComponent* raider = kind != nullptr ? kind->Prefab().Get() : nullptr;
    if (raider == nullptr) {
        return;
    }
    Platform::Scene* scene = host.scenes().ByName("hub");
    Platform::SceneObject* hub = nullptr;
    for (int i = 0; scene != nullptr && i < scene->RootCount(); ++i) {
        hub = scene->RootAt(i).name == "Hub" ? &scene->RootAt(i) : hub;
    }
    if (hub == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        Kelbrin::Entity* enemy = bus.OnSpawnEntityFromPool.Raise(raider);
        if (enemy == nullptr) {
            return;
        }
        const Vec3 start{GRID_MIN_X + GRID_STEP_X * static_cast<float>(i % GRID_COLUMNS), 0.0f,
                         GRID_MIN_Z + GRID_STEP_Z * static_cast<float>(i / GRID_COLUMNS)};
        Platform::SceneObject& goal = scene->CreateObject("goal");
        goal.SetPosition(hub->TransformPoint(start + Vec3{WALK, 0.0f, 0.0f}));
        enemy->gameObject->SetPosition(hub->TransformPoint(start));
        bus.OnSpawnedEntity.Raise(*enemy);
        bus.OnDisallowEnemyAttack.Raise(*enemy->GetComponent<Tavrilo::EnemyAttackComponent>());
        bus.OnSetEnemyMoveTarget.Raise(*enemy->GetComponent<Tavrilo::EnemyMoveComponent>(), goal);
    }
}

void BM_EnemyFrame(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    TavriloBench::BenchGame game("walk.json");
    game.RunFrames(SETTLE_FRAMES);
    SpawnRaiders(game.host(), agents);
    game.RunFrames(SETTLE_FRAMES);
    Platform::FrameProfiler profiler;
    game.host().services().profiler = &profiler;
    for (auto _ : state) {
        game.RunFrames(1);
    }
    game.host().services().profiler = nullptr;
    double enemyUs = 0.0;
    double crowdUs = 0.0;
    for (const Platform::FrameProfiler::SectionSummary& section : profiler.Summarize().sections) {
        if (IsEnemySection(section.name)) {
            enemyUs += section.perFrame.meanUs;
        }
        if (section.name == "navigation") {
            crowdUs = section.perFrame.meanUs;
        }
    }
    state.counters["crowd_us"] = crowdUs;
    state.counters["agents"] = agents;
    state.counters["enemy_us"] = enemyUs;
    state.counters["enemy_us_per_agent"] = enemyUs / agents;
}

} // namespace

BENCHMARK(BM_EnemyFrame)
    ->ArgName("agents")
    ->Arg(3)
    ->Arg(30)
    ->Arg(300)
    ->Iterations(TIMED_FRAMES)
    ->Unit(benchmark::kMicrosecond);
