// The kinds of haptic pulse the game asks for through onVibrate, with their fixed values.
#pragma once

#include <cstdint>

#include "framework/event/GameEventTypes.h"

namespace Kelbrin {

enum class HapticsType : std::int32_t {
    Tiny = 999,
    Light = 1519,
    Medium = 1520,
    Success = 1521,
};

} // namespace Kelbrin
