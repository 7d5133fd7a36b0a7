// The frame cost as the hub fills: the scripted swing of the frame benchmark on a hub with extra live
// entities (copies of the hub's props, every sixth one a grabbable: a small rock with a body of its own,
// put to sleep once it has settled) or extra dormant ones (the same copies switched off). The copies stand on
// a grid far enough apart not to touch, beyond the hub's north wall on ground tiles of their own (so that
// each copy costs the same however many there are), away from the hero's path; they settle before the timing
// starts.
//   BM_HubFrame/live:N/dormant:M   time per frame with N live and M dormant copies;
//   BM_HubGrowthSlope              the per-entity slope from 100 to 1000 and from 1000 to 3000 live copies
//                                  (microseconds per frame per 1000 entities), and their ratio: linear growth
//                                  keeps it near 1.
#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "framework/ecs/EntityComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/TreeCopy.h"

namespace {

using Platform::SceneObject;
using Platform::Vec3;

constexpr int SETTLE_FRAMES = 300;
constexpr int FRAMES = 600;
constexpr int GRABBABLE_EVERY = 6;
constexpr const char* GRABBABLE = "Grabbable";
constexpr float GRABBABLE_RADIUS = 0.35f;
// The grid: as wide as the hub, from just beyond its north wall northwards, one copy per cell (units).
constexpr float GRID_MIN_X = -37.0f;
constexpr float GRID_MIN_Z = 60.0f;
constexpr float GRID_CELL = 2.5f;
constexpr int GRID_COLUMNS = 33;
constexpr int TILE_CELLS = 8;

SceneObject* Child(SceneObject& parent, const std::string& name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i)->name == name) {
            return parent.Child(i);
        }
    }
    return nullptr;
}

std::unique_ptr<SceneObject> NewGrabbable() {
    auto grabbable = std::make_unique<SceneObject>(GRABBABLE);
    grabbable->layer = 12;
    grabbable->AddBehaviour<Kelbrin::EntityComponent>().Add<Tavrilo::GrabbableComponent>();
    grabbable->AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    auto& ball = grabbable->AddBehaviour<Platform::SphereCollider>();
    ball.SetRadius(GRABBABLE_RADIUS);
    grabbable->AddBehaviour<Platform::PhysicsBody>();
    SceneObject& model = grabbable->AddChild("model");
    model.SetLocalScale({0.7f, 0.7f, 0.7f});
    model.AddBehaviour<Platform::MeshFilter>().shape = "rock";
    model.AddBehaviour<Platform::MeshRenderer>();
    return grabbable;
}

Vec3 GridCell(int index) {
    return {GRID_MIN_X + GRID_CELL * static_cast<float>(index % GRID_COLUMNS), 0.0f,
            GRID_MIN_Z + GRID_CELL * static_cast<float>(index / GRID_COLUMNS)};
}

// Static ground tiles under the first cells of the grid, a tile per TILE_CELLS x TILE_CELLS cells (one
// huge box would leave the bodies far from its centre jittering awake).
void AddGround(Platform::Scene& hub, int cells) {
    const int rows = (cells + GRID_COLUMNS - 1) / GRID_COLUMNS;
    for (int row = 0; row < rows; row += TILE_CELLS) {
        for (int column = 0; column < GRID_COLUMNS; column += TILE_CELLS) {
            const Vec3 corner = GridCell(row * GRID_COLUMNS + column);
            SceneObject& tile = hub.CreateObject("GridGround");
            const float side = GRID_CELL * TILE_CELLS;
            tile.SetPosition(corner +
                             Vec3{side * 0.5f - GRID_CELL * 0.5f, -0.5f, side * 0.5f - GRID_CELL * 0.5f});
            tile.AddBehaviour<Platform::BoxCollider>().SetSize({side, 1.0f, side});
        }
    }
}

// Adds count copies to the hub's entities on the grid from cell first on, switched off unless live.
void AddCopies(Platform::Scene& hub, int first, int count, bool live) {
    SceneObject* entities = hub.RootCount() > 0 ? Child(hub.RootAt(0), "Entities") : nullptr;
    if (entities == nullptr) {
        return;
    }
    std::vector<SceneObject*> props;
    for (int i = 0; i < entities->ChildCount(); ++i) {
        props.push_back(entities->Child(i));
    }
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<SceneObject> copy =
            i % GRABBABLE_EVERY == GRABBABLE_EVERY - 1
                ? NewGrabbable()
                : Platform::TreeCopy(*props[static_cast<std::size_t>(i) % props.size()]).TakeRoot();
        // A grabbable's ball sits at its origin, so the body's shape is the ball itself.
        const float lift = copy->name == GRABBABLE ? GRABBABLE_RADIUS : 0.0f;
        copy->SetLocalPosition(entities->InverseTransformPoint(GridCell(first + i) + Vec3{0, lift, 0}));
        copy->SetActive(live);
        entities->AdoptChild(std::move(copy));
    }
}

std::unique_ptr<TavriloBench::BenchGame> GrownHub(int live, int dormant) {
    auto game =
        std::make_unique<TavriloBench::BenchGame>("swing.json", [live, dormant](Platform::Scene& hub) {
            AddGround(hub, live + dormant);
            AddCopies(hub, 0, live, true);
            AddCopies(hub, live, dormant, false);
        });
    game->RunFrames(SETTLE_FRAMES);
    // A few grabbables still creep after settling; a hub that has stood a while has them all asleep.
    game->host().scenes().ForEachEnabled<Platform::PhysicsBody>([](Platform::PhysicsBody& body) {
        if (body.GetSceneObject().name == GRABBABLE) {
            body.Sleep();
        }
    });
    return game;
}

void BM_HubFrame(benchmark::State& state) {
    std::unique_ptr<TavriloBench::BenchGame> game =
        GrownHub(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        game->RunFrames(FRAMES);
    }
    state.counters["frame"] = benchmark::Counter(FRAMES, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_HubFrame)
    ->ArgNames({"live", "dormant"})
    ->Args({0, 0})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({3000, 0})
    ->Args({100, 1000})
    ->Args({100, 3000})
    ->Unit(benchmark::kMillisecond);

// This thread's CPU time in microseconds: time the thread was not running (a busy machine) does not count.
double ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// CPU microseconds per frame of each game: the best of ROUNDS timed runs of FRAMES frames, the games
// taking turns so that a change in the machine's load falls on all of them alike.
std::vector<double> BestMicrosecondsPerFrame(const std::vector<TavriloBench::BenchGame*>& games) {
    constexpr int ROUNDS = 7;
    std::vector<double> best(games.size(), 0.0);
    for (int round = 0; round < ROUNDS; ++round) {
        for (std::size_t g = 0; g < games.size(); ++g) {
            const double start = ThreadMicroseconds();
            games[g]->RunFrames(FRAMES);
            const double us = (ThreadMicroseconds() - start) / FRAMES;
            best[g] = round == 0 ? us : std::min(best[g], us);
        }
    }
    return best;
}

void BM_HubGrowthSlope(benchmark::State& state) {
    std::vector<double> us;
    for (auto _ : state) {
        const std::unique_ptr<TavriloBench::BenchGame> at100 = GrownHub(100, 0);
        const std::unique_ptr<TavriloBench::BenchGame> at1000 = GrownHub(1000, 0);
        const std::unique_ptr<TavriloBench::BenchGame> at3000 = GrownHub(3000, 0);
        us = BestMicrosecondsPerFrame({at100.get(), at1000.get(), at3000.get()});
    }
    // Microseconds per frame per 1000 live entities.
    const double slopeLow = (us[1] - us[0]) / 0.9;
    const double slopeHigh = (us[2] - us[1]) / 2.0;
    state.counters["us_at_100"] = us[0];
    state.counters["us_at_1000"] = us[1];
    state.counters["us_at_3000"] = us[2];
    state.counters["slope_100_1000"] = slopeLow;
    state.counters["slope_1000_3000"] = slopeHigh;
    state.counters["slope_ratio"] = slopeLow > 0.0 ? slopeHigh / slopeLow : 0.0;
}
BENCHMARK(BM_HubGrowthSlope)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
