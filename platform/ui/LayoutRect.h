// A rectangle of the screen-space UI on its scene object. UI units are screen units (the reference screen's
// pixels, platform/render/Screen.h) with the origin at the bottom left. The rectangle sits in its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of its own size) and a size delta; its
// object's local position is the pivot's place in the parent, relative to the parent's pivot. The anchored
// position is that place relative to the anchors: code may move the object directly (world or local
// position), and the next layout adopts the move as the new anchored position, so an anchored rectangle
// follows its parent when the window resizes.
#pragma once

#include <optional>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"

namespace Platform {

class Camera;

class LayoutRect final : public Behaviour {
    PLATFORM_BEHAVIOUR(LayoutRect)

public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};
    // When set, each layout places the pivot at the main camera's screen point of this object's world
    // position plus worldOffset (z = 0).
    Handle<SceneObject> worldTarget;
    Vec3 worldOffset;

    template <class V> void Visit(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
        v("worldTarget", worldTarget);
        v("worldOffset", worldOffset);
    }

    // The rectangle in the object's own units, relative to its pivot ("r = width × 0.5" reads this).
    Rect GetRect() const;
    // The parent's rectangle in the parent's units; the screen for a canvas's direct children.
    Rect ParentRect() const;
    // Moves the object so that its pivot sits at anchoredPosition from the anchors, at once.
    void SetAnchoredPosition(Vec2 position);
    // Brings the object in line with its anchors after a move by code or a parent resize; called by the
    // layout pass, parents first. camera places world targets (null: they stay where they are).
    void Layout(const Camera* camera);

    void Awake() override;

private:
    // Where the anchors put the pivot in the parent's local units, before the anchored position.
    Vec2 AnchorReference() const;
    void WriteLocalPosition();

    std::optional<Vec3> lastWritten_;
};

} // namespace Platform
