// Storage for the component objects of one class: fixed blocks of equal slots with a LIFO free list.
// Components of a type therefore sit next to each other in memory instead of wherever the heap put them,
// and a freed slot is the next one handed out.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "framework/FrameworkConfig.h"

namespace Kelbrin {

template <std::size_t Size, std::size_t Align> class ComponentPool {
public:
    static ComponentPool& Instance() {
        static ComponentPool pool;
        return pool;
    }

    void* Allocate() {
        if (free_.empty()) {
            Grow();
        }
        void* slot = free_.back();
        free_.pop_back();
        return slot;
    }
    void Free(void* slot) { free_.push_back(slot); }

private:
    struct alignas(Align) Slot {
        std::byte bytes[Size];
    };

    void Grow() {
        blocks_.push_back(std::make_unique<Slot[]>(COMPONENT_POOL_BLOCK));
        Slot* block = blocks_.back().get();
        // Pushed in reverse so that the block is handed out front to back.
        for (std::size_t i = COMPONENT_POOL_BLOCK; i-- > 0;) {
            free_.push_back(&block[i]);
        }
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::vector<void*> free_;
};

} // namespace Kelbrin
