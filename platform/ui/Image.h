// A UI image: a sprite (or a plain rectangle without one) tinted by a colour and drawn in its layout
// rectangle. A filled image shows only fillAmount of itself: a strip growing from one edge (horizontal or
// vertical) or a sector sweeping round the centre (radial).
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/LayoutRect.h"

namespace Platform {

class Image final : public Behaviour {
    PLATFORM_BEHAVIOUR(Image)

public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left or Right; vertical: Bottom or Top; radial: where the sector starts.
    enum class FillOrigin { Left, Right, Bottom, Top };

    AssetRef<Sprite> sprite;
    Color color = Color::White();
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool raycastTarget = true;

    template <class V> void Visit(V& v) {
        v("sprite", sprite);
        v("color", color);
        // "type" names the behaviour class in content files, so the image type goes by another name.
        v("imageType", type);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillClockwise", fillClockwise);
        v("fillAmount", fillAmount);
        v("raycastTarget", raycastTarget);
    }
    // Reports a fill amount outside 0..1.
    void Validate(FieldIssues& issues);

    void SetSprite(const Sprite* s) { sprite = s; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    float FillAmount() const { return fillAmount; }

    // The part of full a horizontal or vertical fill shows (all of it for a simple image).
    Rect FilledRect(Rect full) const;
    // A radial fill as a triangle fan in full's units: the centre first, then points along the edge of the
    // sprite's shape (a circle for round sprites, the rectangle otherwise) over the swept angle.
    std::vector<Vec2> RadialFan(Rect full) const;
};

} // namespace Platform
