// The world's own storage for its collider and body records (and so for the engine objects they hold):
// blocks of BLOCK slots filled front to back, freed slots reused first. What the world builds in a batch
// (a map's colliders and bodies) then sits side by side in memory, which the engine's passes over all its
// objects each step want: scattered over the heap, a full hub costs them a page miss per object.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "util/Assert.h"

namespace Platform::BulletBackend {

template <class T, std::size_t BLOCK = 256> class BulletBlockPool {
public:
    BulletBlockPool() = default;
    BulletBlockPool(const BulletBlockPool&) = delete;
    BulletBlockPool& operator=(const BulletBlockPool&) = delete;
    ~BulletBlockPool() { MORVALT_ASSERT(live_ == 0, "a world's record outlived the world"); }

    template <class... Args> T* New(Args&&... args) {
        void* slot = nullptr;
        if (!freed_.empty()) {
            slot = freed_.back();
            freed_.pop_back();
        } else {
            if (blocks_.empty() || used_ == BLOCK) {
                blocks_.push_back(std::make_unique<Slot[]>(BLOCK));
                used_ = 0;
            }
            slot = &blocks_.back()[used_++];
        }
        ++live_;
        return new (slot) T(std::forward<Args>(args)...);
    }
    void Delete(T* object) {
        object->~T();
        freed_.push_back(object);
        --live_;
    }

private:
    struct alignas(T) Slot {
        std::byte bytes[sizeof(T)];
    };

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    // Slots handed out from the newest block.
    std::size_t used_ = 0;
    std::vector<void*> freed_;
    std::size_t live_ = 0;
};

} // namespace Platform::BulletBackend
