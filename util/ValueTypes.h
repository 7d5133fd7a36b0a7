// Small value types of the utility library: a three-way bool, the four directions, what a follower
// follows, and the padding of a box.
#pragma once

#include <cstdint>

namespace Morvalt::GenericUti {

enum class BoolStatus : std::int32_t { False = 0, True = 1, AsIs = 2 };

// False and True as they say; AsIs gives defaultValue.
constexpr bool GetBool(BoolStatus status, bool defaultValue) {
    return status == BoolStatus::AsIs ? defaultValue : status == BoolStatus::True;
}

enum class Direction4 : std::int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

// Bit flags.
enum class FollowMode : std::int32_t { None = 0, Position = 1, Rotation = 2, Scale = 4 };

constexpr FollowMode operator|(FollowMode a, FollowMode b) {
    return static_cast<FollowMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr FollowMode operator&(FollowMode a, FollowMode b) {
    return static_cast<FollowMode>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Whether mode has every flag of flags.
constexpr bool HasFlags(FollowMode mode, FollowMode flags) {
    return (mode & flags) == flags;
}

struct Padding {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Padding() = default;
    constexpr Padding(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

} // namespace Morvalt::GenericUti
