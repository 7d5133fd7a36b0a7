// An enum field seen by value: its int32 value and, where the enum has them, the names content files use.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace Platform {

// One named value of an enum.
struct EnumEntry {
    std::int32_t value;
    std::string_view name;
};

// Specialise with `static constexpr EnumEntry ENTRIES[] = {...};` so that content can name the values of E;
// an enum without names is carried as its number.
template <class E> struct EnumNames {};

class EnumField {
public:
    template <class E> explicit EnumField(E& value) : value_(&value) {
        static_assert(std::is_enum_v<E>);
        get_ = [](const void* v) { return static_cast<std::int32_t>(*static_cast<const E*>(v)); };
        set_ = [](void* v, std::int32_t n) { *static_cast<E*>(v) = static_cast<E>(n); };
        if constexpr (requires { EnumNames<E>::ENTRIES; }) {
            entries_ = EnumNames<E>::ENTRIES;
        }
    }

    std::int32_t Get() const { return get_(value_); }
    void Set(std::int32_t value) const { set_(value_, value); }
    // The named values, empty for an enum without names.
    std::span<const EnumEntry> Entries() const { return entries_; }
    // The name of the current value; empty when it has none.
    std::string_view Name() const {
        const std::int32_t current = Get();
        for (const EnumEntry& e : entries_) {
            if (e.value == current) {
                return e.name;
            }
        }
        return {};
    }
    // Sets the value called name; false (value unchanged) when no entry has that name.
    bool SetByName(std::string_view name) const {
        for (const EnumEntry& e : entries_) {
            if (e.name == name) {
                Set(e.value);
                return true;
            }
        }
        return false;
    }

private:
    void* value_;
    std::int32_t (*get_)(const void*);
    void (*set_)(void*, std::int32_t);
    std::span<const EnumEntry> entries_;
};

} // namespace Platform
