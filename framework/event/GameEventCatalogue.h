// The bus fields as data, for `inspect events` and tests: index, name, kind and the argument and result
// types as the event catalogue writes them. Built from the same list as the slots, so the two agree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Kelbrin {

enum class GameEventFieldKind : std::uint8_t { Notification, Query };

struct GameEventFieldInfo {
    // Position in the bus, from 0.
    std::int32_t index = 0;
    std::string_view name;
    GameEventFieldKind kind = GameEventFieldKind::Notification;
    // Comma-separated, empty for a field without arguments.
    std::string_view argumentTypes;
    // Empty for a notification.
    std::string_view resultType;
};

// Every field in bus order.
inline constexpr auto GAME_EVENT_FIELDS = [] {
    std::array fields{
#define KELBRIN_NOTIFICATION(Name, ArgumentTypes, ...)                                                       \
    GameEventFieldInfo{0, #Name, GameEventFieldKind::Notification, ArgumentTypes, {}},
#define KELBRIN_QUERY(Name, ArgumentTypes, ResultType, ...)                                                  \
    GameEventFieldInfo{0, #Name, GameEventFieldKind::Query, ArgumentTypes, ResultType},
#include "framework/event/GameEventFields.inl"
#undef KELBRIN_NOTIFICATION
#undef KELBRIN_QUERY
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].index = static_cast<std::int32_t>(i);
    }
    return fields;
}();

static_assert(GAME_EVENT_FIELDS.size() == 176, "the bus has 176 fields; a row was added or lost");

} // namespace Kelbrin
