// Creating and destroying scene objects: a batch of N roots, each with a child and a behaviour, created,
// then destroyed and flushed, and the same for N children of one parent taken out of its middle first.
// The time per object stays flat as N grows (linear batches: no search of the root or child list).
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/scene/SceneManager.h"

namespace {

using Platform::SceneObject;

class Marker final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Marker)
};

void BM_CreateAndDestroyRoots(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Bench");
    std::vector<SceneObject*> objects(count);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            SceneObject& o = scene.CreateObject("object");
            o.AddChild("child").AddBehaviour<Marker>();
            objects[i] = &o;
        }
        for (SceneObject* o : objects) {
            scenes.Destroy(*o);
        }
        scenes.FlushDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CreateAndDestroyRoots)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

void BM_ReleaseChildrenFromTheMiddle(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Platform::SceneManager scenes;
    SceneObject& parent = scenes.CreateScene("Bench").CreateObject("parent");
    std::vector<SceneObject*> children(count);
    std::vector<std::unique_ptr<SceneObject>> released(count);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            children[i] = &parent.AddChild("child");
        }
        // Every other child first, then the rest: each one out of the middle of the list.
        for (std::size_t i = 0; i < count; i += 2) {
            released[i] = parent.ReleaseChild(*children[i]);
        }
        for (std::size_t i = 1; i < count; i += 2) {
            released[i] = parent.ReleaseChild(*children[i]);
        }
        for (auto& r : released) {
            r.reset();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReleaseChildrenFromTheMiddle)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

} // namespace
