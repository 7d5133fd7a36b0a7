// Group iteration and membership costs: Foreach over a chunk of N members, fresh and after heavy
// add/remove churn, next to a plain loop over a contiguous array of the same components (the floor), and
// the cost of registering and removing an entity.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/ecs/ECSDefinitionInit.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "framework/groups/ComponentGroup.h"
#include "framework/groups/EntityManager.h"
#include "platform/scene/SceneManager.h"

namespace {

class MotionComponent final : public Kelbrin::ComponentOf<MotionComponent> {
    KELBRIN_COMPONENT(MotionComponent)

public:
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float vx = 1.0f, vy = 0.5f, vz = 0.25f;
};

class TagComponent final : public Kelbrin::ComponentOf<TagComponent> {
    KELBRIN_COMPONENT(TagComponent)
};

class MotionGroup final : public Kelbrin::ComponentGroup<MotionGroup, MotionComponent> {
    KELBRIN_GROUP(MotionGroup)
};

constexpr float DT = 0.016f;

inline void Integrate(MotionComponent& m) {
    m.x += m.vx * DT;
    m.y += m.vy * DT;
    m.z += m.vz * DT;
}

// N entities on scene objects, registered through the bus like the game does.
struct World {
    explicit World(std::size_t count) {
        Platform::Scene& scene = scenes.CreateScene("bench");
        for (std::size_t i = 0; i < count; ++i) {
            auto& holder = scene.CreateObject("e").AddBehaviour<Kelbrin::EntityComponent>();
            holder.Add<MotionComponent>();
            entities.push_back(holder.ToEntity());
            bus.OnSpawnedEntity.Raise(*entities.back());
        }
    }

    // Removes a random half and adds it back in a different random order, rounds times.
    void Churn(int rounds) {
        std::mt19937 rng(42);
        std::vector<Kelbrin::Entity*> order = entities;
        for (int r = 0; r < rounds; ++r) {
            std::shuffle(order.begin(), order.end(), rng);
            const std::size_t half = order.size() / 2;
            for (std::size_t i = 0; i < half; ++i) {
                bus.OnRemovedEntity.Raise(*order[i]);
            }
            std::shuffle(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(half), rng);
            for (std::size_t i = 0; i < half; ++i) {
                bus.OnSpawnedEntity.Raise(*order[i]);
            }
        }
    }

    static bool RegisterTypes() {
        Kelbrin::ECSDefinition::Init(Kelbrin::TypeList<MotionComponent, TagComponent>{},
                                     Kelbrin::TypeList<MotionGroup>{});
        return true;
    }

    // First member: the registry must exist before the entity manager builds its chunks.
    bool registered = RegisterTypes();
    Platform::SceneManager scenes;
    Kelbrin::GameEvent bus;
    Kelbrin::EntityManager manager{bus};
    std::vector<Kelbrin::Entity*> entities;
};

void ContiguousFloor(benchmark::State& state) {
    std::vector<MotionComponent> components(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& m : components) {
            Integrate(m);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ForeachFresh(benchmark::State& state) {
    World world(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        world.manager.Foreach<MotionGroup>([](MotionGroup& g) { Integrate(*g.data1); });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ForeachAfterChurn(benchmark::State& state) {
    World world(static_cast<std::size_t>(state.range(0)));
    world.Churn(20);
    for (auto _ : state) {
        world.manager.Foreach<MotionGroup>([](MotionGroup& g) { Integrate(*g.data1); });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One removal and one registration of a member entity through the bus (the entity manager visits the
// chunks of the entity's groups, as in the game).
void RemoveAndAddEntity(benchmark::State& state) {
    World world(static_cast<std::size_t>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        Kelbrin::Entity& e = *world.entities[i];
        world.bus.OnRemovedEntity.Raise(e);
        world.bus.OnSpawnedEntity.Raise(e);
        i = (i + 7919) % world.entities.size();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(ContiguousFloor)->Arg(10000)->Arg(100000);
BENCHMARK(ForeachFresh)->Arg(10000)->Arg(100000);
BENCHMARK(ForeachAfterChurn)->Arg(10000)->Arg(100000);
BENCHMARK(RemoveAndAddEntity)->Arg(10000);
