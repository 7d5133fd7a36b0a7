// ResDotPoleCounter: one counter of a price panel (the counter template's root): the item's icon and its
// paid and required counts.
#pragma once

#include "game/economy/IconCountPanel.h"

namespace Tavrilo {

class ResDotPoleCounter final : public IconCountPanel {
    PLATFORM_BEHAVIOUR(ResDotPoleCounter)
};

} // namespace Tavrilo
