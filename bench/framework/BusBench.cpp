// The cost of raising a bus field: a notification with 1 handler and with 66 (the number of systems that
// serve OnSpawnedEntity), attached as system member functions or as owned callables, with and without a
// raise trace installed, and a query answered by its published server. The "perHandlerCall" counter is
// the time of one raise divided by its handler calls.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/event/GameEvent.h"

namespace {

// Stands in for a system: a handler of its own that does a little work on the argument.
struct Listener {
    float sum = 0.0f;
    void OnInputTapPos(Platform::Vec2 pos) { sum += pos.x; }
};

// Stands in for a query server.
struct Server {
    Tavrilo::PlayerComponent* player = nullptr;
    std::int32_t calls = 0;
    Tavrilo::PlayerComponent* GetPlayer() {
        ++calls;
        return player;
    }
};

// Counts the raises it is told about, like the headless runner's trace printer without the printing.
struct TraceCounter {
    std::int64_t raises = 0;
    void OnRaise(std::string_view /*fieldName*/) { ++raises; }
};

void SetHandlerCallCounter(benchmark::State& state, std::int64_t handlers) {
    state.counters["perHandlerCall"] =
        benchmark::Counter(static_cast<double>(state.iterations() * handlers),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Raises one notification repeatedly; the bus and its handlers are built once, outside the timing.
struct NotificationRig {
    explicit NotificationRig(std::int64_t handlerCount) : listeners(static_cast<std::size_t>(handlerCount)) {}

    void AttachMembers() {
        for (Listener& listener : listeners) {
            bus.OnInputTapPos.Attach<&Listener::OnInputTapPos>(&listener);
        }
    }
    void AttachCallables() {
        for (Listener& listener : listeners) {
            bus.OnInputTapPos.Attach([&listener](Platform::Vec2 pos) { listener.OnInputTapPos(pos); });
        }
    }
    void Run(benchmark::State& state) {
        const Platform::Vec2 pos(1.0f, 2.0f);
        for (auto _ : state) {
            bus.OnInputTapPos.Raise(pos);
        }
        for (const Listener& listener : listeners) {
            benchmark::DoNotOptimize(listener.sum);
        }
        SetHandlerCallCounter(state, static_cast<std::int64_t>(listeners.size()));
    }

    Kelbrin::GameEvent bus;
    std::vector<Listener> listeners;
};

void RaiseNotificationMemberHandlers(benchmark::State& state) {
    NotificationRig rig(state.range(0));
    rig.AttachMembers();
    rig.Run(state);
}

void RaiseNotificationCallableHandlers(benchmark::State& state) {
    NotificationRig rig(state.range(0));
    rig.AttachCallables();
    rig.Run(state);
}

void RaiseNotificationWithTrace(benchmark::State& state) {
    NotificationRig rig(state.range(0));
    rig.AttachMembers();
    TraceCounter trace;
    rig.bus.SetRaiseTrace(Kelbrin::RaiseMonitor::TraceObserver::Bind<&TraceCounter::OnRaise>(&trace));
    rig.Run(state);
    benchmark::DoNotOptimize(trace.raises);
}

void RaiseQuery(benchmark::State& state) {
    Kelbrin::GameEvent bus;
    Server server;
    bus.GetPlayer.Publish<&Server::GetPlayer>(&server);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bus.GetPlayer.Raise());
    }
    benchmark::DoNotOptimize(server.calls);
    SetHandlerCallCounter(state, 1);
}

void RaiseUnansweredQuery(benchmark::State& state) {
    Kelbrin::GameEvent bus;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bus.GetPlayer.Raise());
    }
}

} // namespace

BENCHMARK(RaiseNotificationMemberHandlers)->Arg(1)->Arg(66);
BENCHMARK(RaiseNotificationCallableHandlers)->Arg(1)->Arg(66);
BENCHMARK(RaiseNotificationWithTrace)->Arg(66);
BENCHMARK(RaiseQuery);
BENCHMARK(RaiseUnansweredQuery);
