// Identifiers of animation parameters and states, computed from their names (32-bit FNV-1a), so that
// callers compute them once and controllers compare numbers. The same name always gives the same id, in
// every run and on every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

constexpr int AnimationNameId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace Platform
