// An axis-aligned rectangle in UI units (screen units, y up).
#pragma once

#include "platform/math/Vec2.h"

namespace Platform {

// An axis-aligned rectangle: the corner with the smallest coordinates and the size.
struct Rect {
    Vec2 min;
    Vec2 size;

    float Width() const { return size.x; }
    float Height() const { return size.y; }
    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
};

} // namespace Platform
