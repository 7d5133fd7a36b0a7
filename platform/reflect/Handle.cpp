/*
 * Keeps the slot table behind handles: constructing an Object claims a slot, deleting it retires
 * the slot's generation and queues the index for reuse, and Resolve compares generations.
 */
#include "platform/reflect/Handle.h"

#include <vector>

namespace Platform {

namespace {

struct Slot {
    Object* object = nullptr;
    // Starts at 1, so an empty handle's generation 0 differs from that of a fresh slot.
    std::uint32_t generation = 1;
};

// Main thread only, like the rest of the scene graph.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> freeSlots;
    return freeSlots;
}

} // namespace

Object::Object() {
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    if (freeSlots.empty()) {
        handleIndex_ = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    } else {
        handleIndex_ = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[handleIndex_].object = this;
    handleGeneration_ = slots[handleIndex_].generation;
}

Object::~Object() {
    Slot& slot = Slots()[handleIndex_];
    slot.object = nullptr;
    // A handle with index 3, generation 1 stops matching here, even after a new object takes slot
    // 3.
    ++slot.generation;
    FreeSlots().push_back(handleIndex_);
}

Object* HandleTable::Resolve(std::uint32_t index, std::uint32_t generation) {
    const auto& slots = Slots();
    if (index >= slots.size() || slots[index].generation != generation) {
        return nullptr;
    }
    return slots[index].object;
}

} // namespace Platform
