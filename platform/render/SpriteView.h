// A flat sprite in the world, in its object's xy plane facing along -z and seen from both sides. Its size is
// in local units; the pivot is a fraction of the size. A sprite that is visible inside a mask is cut to the
// nearest sprite mask found on its ancestors or their descendants (a health bar's fill slides under its
// frame's mask).
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/reflect/AssetRef.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class SpriteView final : public Behaviour {
    PLATFORM_BEHAVIOUR(SpriteView)

public:
    enum class MaskInteraction { None, VisibleInsideMask };

    AssetRef<Sprite> sprite;
    Color color = Color::White();
    Vec2 size{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};
    MaskInteraction maskInteraction = MaskInteraction::None;
    // Higher orders draw later among the see-through things.
    int sortingOrder = 0;

    template <class V> void Visit(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("size", size);
        v("pivot", pivot);
        v("maskInteraction", maskInteraction);
        v("sortingOrder", sortingOrder);
    }

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    // The sprite's size in local units.
    Vec2 SpriteSize() const { return size; }
};

} // namespace Platform
