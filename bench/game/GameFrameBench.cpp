// The whole game frame: the shipped content with the scripted swing of tests/e2e/swing.json (walk up to
// the rock ahead, swing at it, let go), 20 s of frames from a fresh start. Start-up (the first frames that
// load the scenes and build the navmesh) is not timed. `frame` is the time per frame.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"

namespace {

constexpr int START_UP_FRAMES = 10;
constexpr int FRAMES = 1200;

void BM_GameFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<TavriloBench::BenchGame>("swing.json");
        game->RunFrames(START_UP_FRAMES);
        state.ResumeTiming();
        game->RunFrames(FRAMES);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(FRAMES, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

} // namespace
