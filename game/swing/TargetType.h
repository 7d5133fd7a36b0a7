// Which kinds of entity an attack may affect, as flags.
#pragma once

#include <cstdint>

namespace Tavrilo {

enum class TargetType : std::int32_t {
    Enemy = 1,
    Player = 2,
    Other = 4,
};

constexpr TargetType operator|(TargetType a, TargetType b) {
    return static_cast<TargetType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// Whether every flag of b is set in a.
constexpr bool HasTargetFlag(TargetType a, TargetType b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) == static_cast<std::int32_t>(b);
}

} // namespace Tavrilo
