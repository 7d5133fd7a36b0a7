// BagItemPanel: one slot of the bag (the slot template's root): an item's icon and its carried count, or the
// empty-slot picture and no text.
#pragma once

#include "game/economy/IconCountPanel.h"

namespace Tavrilo {

class BagItemPanel final : public IconCountPanel {
    PLATFORM_BEHAVIOUR(BagItemPanel)
};

} // namespace Tavrilo
