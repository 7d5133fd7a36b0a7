// Raising must not touch the heap: the bus is raised thousands of times a frame. This executable's global
// operator new counts the allocations made while a test has counting switched on.
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"

namespace {

bool countAllocations = false;
int allocations = 0;

// Counts the allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() {
        allocations = 0;
        countAllocations = true;
    }
    ~AllocationCount() { countAllocations = false; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    int Count() const { return allocations; }
};

void* Allocate(std::size_t size) {
    if (countAllocations) {
        ++allocations;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

struct Listener {
    float sum = 0.0f;
    void OnInputTapPos(Platform::Vec2 pos) { sum += pos.x; }
    void OnRaise(std::string_view fieldName) { sum += static_cast<float>(fieldName.size()); }
};

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The non-throwing forms too (std::stable_sort takes its buffer through them), so that every block this
// executable frees came from its own operator new.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (countAllocations) {
        ++allocations;
    }
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

TEST(RaiseAllocation, RaisingNotificationsAndQueriesAllocatesNothing) {
    Kelbrin::GameEvent bus;
    std::vector<Listener> listeners(66);
    for (Listener& listener : listeners) {
        bus.OnInputTapPos.Attach<&Listener::OnInputTapPos>(&listener);
        bus.OnInputTapPos.Attach([&listener](Platform::Vec2 pos) { listener.OnInputTapPos(pos); });
    }
    bus.OnInputTap.Attach([&bus] { bus.OnInputTapPos.Raise(Platform::Vec2(1.0f, 0.0f)); });
    bus.GetPlayer.Publish([]() -> Tavrilo::PlayerComponent* { return nullptr; });
    bus.SetRaiseTrace(Kelbrin::RaiseMonitor::TraceObserver::Bind<&Listener::OnRaise>(&listeners.front()));

    const AllocationCount count;
    bus.OnInputTapPos.Raise(Platform::Vec2(2.0f, 0.0f));
    bus.OnInputTap.Raise();
    bus.OnReloadGame.Raise();
    EXPECT_EQ(bus.GetPlayer.Raise(), nullptr);
    EXPECT_EQ(count.Count(), 0);
}

TEST(RaiseAllocation, CountingSeesAnAllocation) {
    const AllocationCount count;
    // A direct call, which the compiler may not leave out as it may a new-expression.
    void* probe = ::operator new(8);
    ::operator delete(probe);
    EXPECT_EQ(count.Count(), 1);
}
