// The screen the game draws to and reads the pointer on: physical pixels of the drawable, origin at the
// bottom left, y up. The window backend updates it when the window resizes; headless runs keep the default
// portrait size.
#pragma once

#include "platform/math/Vec2.h"

namespace Platform {

struct Screen {
    int width = 540;
    int height = 960;

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

} // namespace Platform
