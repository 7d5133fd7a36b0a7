// The root of a screen-space UI tree. A canvas covers the whole screen: its object stays at the world
// origin with unit scale, so the world coordinates of everything under it are screen units. Canvases draw
// after the 3D scene, by sort order and then in scene order; inside a canvas, children draw over parents.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/render/Screen.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class Canvas final : public Behaviour {
    PLATFORM_BEHAVIOUR(Canvas)

public:
    int sortOrder = 0;

    template <class V> void Visit(V& v) { v("sortOrder", sortOrder); }

    // The screen size in screen units, set by the layout pass before it lays out the children.
    Vec2 screenSize{Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT};
};

} // namespace Platform
