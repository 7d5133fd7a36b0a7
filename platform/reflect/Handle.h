// Weak, generation-counted references to scene objects and behaviours. A handle reads as missing once its
// target has been deleted, so systems that keep references across frames can test for destroyed objects.
#pragma once

#include <cstdint>
#include <type_traits>

namespace Platform {

// Base of everything a Handle can point to. Each live Object owns one slot of a process-wide table; the
// slot's generation moves on when the object is deleted, which is what invalidates old handles.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t HandleIndex() const { return handleIndex_; }
    std::uint32_t HandleGeneration() const { return handleGeneration_; }

private:
    std::uint32_t handleIndex_;
    std::uint32_t handleGeneration_;
};

namespace HandleTable {
// The object in slot index if its generation still matches, else null.
Object* Resolve(std::uint32_t index, std::uint32_t generation);
} // namespace HandleTable

template <class T> class Handle {
    static_assert(std::is_base_of_v<Object, T>, "Handle targets derive from Platform::Object");

public:
    Handle() = default;
    Handle(T* target) { // NOLINT(google-explicit-constructor): a handle stands in for a pointer
        if (target != nullptr) {
            index_ = target->HandleIndex();
            generation_ = target->HandleGeneration();
        }
    }

    // The target, or null once it has been deleted (or for an empty handle).
    T* Get() const { return static_cast<T*>(HandleTable::Resolve(index_, generation_)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }

private:
    std::uint32_t index_ = UINT32_MAX;
    std::uint32_t generation_ = 0;
};

} // namespace Platform
