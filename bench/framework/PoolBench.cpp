// Costs of the pool's two paths: handing out a free copy again (a linear scan over the template's copies,
// N of them still in use ahead of the free one) and making a new copy of a template of K objects with an
// entity component of three components that point into the tree.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/ecs/ECSDefinitionInit.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "framework/pool/PoolSystem.h"
#include "framework/systems/MasterSystem.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TreeCopy.h"

namespace {

class PartsComponent final : public Kelbrin::ComponentOf<PartsComponent> {
    KELBRIN_COMPONENT(PartsComponent)

public:
    std::vector<Platform::Handle<Platform::SceneObject>> parts;
    float duration = 3.0f;

    template <class V> void Visit(V& v) {
        v("parts", parts);
        v("duration", duration);
    }
};

class LifeComponent final : public Kelbrin::ComponentOf<LifeComponent> {
    KELBRIN_COMPONENT(LifeComponent)

public:
    float cooldown = 1.0f;
    Platform::Handle<Platform::SceneObject> model;

    template <class V> void Visit(V& v) {
        v("cooldown", cooldown);
        v("model", model);
    }
};

class PartsGroup final : public Kelbrin::ComponentGroup<PartsGroup, PartsComponent> {
    KELBRIN_GROUP(PartsGroup)
};

// A root with an entity component and objects - 1 children, every child listed as a part.
std::unique_ptr<Platform::ObjectTemplate> MakeTemplate(int objects) {
    Kelbrin::ECSDefinition::Init(Kelbrin::TypeList<PartsComponent, LifeComponent>{},
                                 Kelbrin::TypeList<PartsGroup>{});
    auto root = std::make_unique<Platform::SceneObject>("debris");
    auto& holder = root->AddBehaviour<Kelbrin::EntityComponent>();
    auto& parts = holder.Add<PartsComponent>();
    auto& life = holder.Add<LifeComponent>();
    for (int i = 1; i < objects; ++i) {
        parts.parts.emplace_back(&root->AddChild("piece"));
    }
    life.model = root.get();
    return std::make_unique<Platform::ObjectTemplate>("debris", std::move(root));
}

std::vector<std::unique_ptr<Kelbrin::AGameSystem>> PoolOnly() {
    std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems;
    systems.push_back(std::make_unique<Kelbrin::PoolSystem>());
    return systems;
}

void ReuseFreeCopy(benchmark::State& state) {
    auto prefab = MakeTemplate(4);
    Platform::SceneManager scenes;
    scenes.CreateScene("bench");
    Platform::Log log(false);
    Platform::Services services{&scenes, &log};
    Kelbrin::MasterSystem master(PoolOnly(), &services);
    Kelbrin::GameEvent& bus = master.GetGameEvent();
    auto* holder = prefab->Root().GetBehaviour<Kelbrin::EntityComponent>();
    for (int64_t i = 0; i < state.range(0); ++i) {
        bus.OnSpawnedEntity(*bus.OnSpawnEntityFromPool(holder));
    }
    for (auto _ : state) {
        Kelbrin::Entity* e = bus.OnSpawnEntityFromPool(holder);
        bus.OnSpawnedEntity(*e);
        bus.OnRemovedEntity(*e);
    }
}

void CopyTemplate(benchmark::State& state) {
    auto prefab = MakeTemplate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Platform::TreeCopy copy(prefab->Root());
        benchmark::DoNotOptimize(copy.TakeRoot());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(ReuseFreeCopy)->Arg(0)->Arg(16)->Arg(256);
BENCHMARK(CopyTemplate)->Arg(1)->Arg(8)->Arg(64);
