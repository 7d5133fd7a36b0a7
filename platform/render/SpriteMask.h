// A rectangle in its object's xy plane that cuts the sprites made visible inside it.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class SpriteMask final : public Behaviour {
    PLATFORM_BEHAVIOUR(SpriteMask)

public:
    Vec2 size{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};

    template <class V> void Visit(V& v) {
        v("size", size);
        v("pivot", pivot);
    }
};

} // namespace Platform
