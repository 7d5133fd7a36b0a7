// What registering an entity costs with the game's registry: pooled resource drops (drops that disable
// themselves, members of two groups) registered with a chunk for every one of the game's groups, and with
// chunks for the drops' own groups only. The groups they are not members of should add next to nothing.
// With alternating, every other drop also has health (a third group), so no two registrations in a row
// have the same component set.
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "game/GameTypes.h"
#include "platform/scene/SceneManager.h"

namespace {

constexpr std::size_t BATCH = 1000;

// BATCH drops on scene objects and an entity manager with a chunk for every group of the game, or for the
// groups the drops are members of only.
struct DropWorld {
    DropWorld(bool everyGroup, bool alternating) {
        Platform::Scene& scene = scenes.CreateScene("bench");
        for (std::size_t i = 0; i < BATCH; ++i) {
            auto& holder = scene.CreateObject("drop").AddBehaviour<Kelbrin::EntityComponent>();
            holder.Add<Tavrilo::ResDropComponent>();
            holder.Add<Tavrilo::AutoDisableComponent>();
            if (alternating && i % 2 == 1) {
                holder.Add<Tavrilo::HealthComponent>();
            }
            drops.push_back(holder.ToEntity());
        }
        for (std::int32_t slot = 0; slot < Kelbrin::ECSDefinition::ComponentGroupCount; ++slot) {
            const auto chunk = Kelbrin::ECSDefinition::CreateChunk(slot);
            if (chunk->IsTarget(*drops[0]) || chunk->IsTarget(*drops[1])) {
                memberSlots.push_back(slot);
            }
        }
        manager = everyGroup ? std::make_unique<Kelbrin::EntityManager>(bus)
                             : std::make_unique<Kelbrin::EntityManager>(bus, memberSlots);
        chunks = everyGroup ? Kelbrin::ECSDefinition::ComponentGroupCount
                            : static_cast<std::int32_t>(memberSlots.size());
    }

    static bool RegisterTypes() {
        Tavrilo::InitComponentRegistry();
        return true;
    }

    // First member: the registry must exist before entities and chunks are built.
    bool registered = RegisterTypes();
    Platform::SceneManager scenes;
    Kelbrin::GameEvent bus;
    std::vector<Kelbrin::Entity*> drops;
    // The slots of the groups the drops are members of.
    std::vector<std::int32_t> memberSlots;
    std::unique_ptr<Kelbrin::EntityManager> manager;
    std::int32_t chunks = 0;
};

// Registers the batch (timed) and removes it again (not timed), as a pool hands drops out and takes them
// back; per_registration is the time of one registration.
void Register(benchmark::State& state) {
    DropWorld world(state.range(0) != 0, state.range(1) != 0);
    state.counters["chunks"] = world.chunks;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (Kelbrin::Entity* drop : world.drops) {
            world.bus.OnSpawnedEntity.Raise(*drop);
        }
        const auto end = std::chrono::steady_clock::now();
        for (Kelbrin::Entity* drop : world.drops) {
            world.bus.OnRemovedEntity.Raise(*drop);
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["per_registration"] =
        benchmark::Counter(static_cast<double>(state.iterations() * BATCH),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(Register)->ArgNames({"every_group", "alternating"})->ArgsProduct({{1, 0}, {0, 1}})->UseManualTime();
