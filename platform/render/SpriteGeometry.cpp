/*
 * Turns a sprite view into the world-space quad to draw. The view's rectangle is built in its own
 * local plane, cut there against the mask that FindMask picks if the view asks for masking, and
 * only then moved to world space corner by corner. Nothing is kept between calls.
 */
#include "platform/render/SpriteGeometry.h"

#include <algorithm>

#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/SceneObject.h"

namespace Platform::SpriteGeometry {

namespace {

struct Box2 {
    Vec2 lo;
    Vec2 hi;
};

// The pivot lands on the local origin: size (2, 1) with pivot (0.5, 0.5) spans (-1, -0.5) to (1,
// 0.5).
Box2 LocalRect(Vec2 size, Vec2 pivot) {
    const Vec2 lo{-size.x * pivot.x, -size.y * pivot.y};
    return {lo, lo + size};
}

} // namespace

const SpriteMask* FindMask(const SpriteView& view) {
    // Starts at the view's own object and widens the search by one parent at a time; a found mask
    // whose object is inactive does not end the climb.
    for (const SceneObject* o = &view.GetSceneObject(); o != nullptr; o = o->Parent()) {
        if (const auto* mask = o->GetBehaviourInChildren<SpriteMask>();
            mask != nullptr && mask->GetSceneObject().ActiveInHierarchy()) {
            return mask;
        }
    }
    return nullptr;
}

std::optional<SpriteQuad> QuadOf(const SpriteView& view) {
    const SceneObject& o = view.GetSceneObject();
    const Box2 full = LocalRect(view.size, view.pivot);
    Box2 shown = full;
    if (view.maskInteraction == SpriteView::MaskInteraction::VisibleInsideMask) {
        if (const SpriteMask* mask = FindMask(view)) {
            // The mask's rectangle in the sprite's plane (both lie in their xy planes, turned alike).
            const Box2 m = LocalRect(mask->size, mask->pivot);
            const SceneObject& mo = mask->GetSceneObject();
            const Vec3 a = o.InverseTransformPoint(mo.TransformPoint({m.lo.x, m.lo.y, 0.0f}));
            const Vec3 b = o.InverseTransformPoint(mo.TransformPoint({m.hi.x, m.hi.y, 0.0f}));
            // The minimum and maximum put the corners back in order, since a mirrored scale can
            // swap them.
            shown.lo = {std::max(shown.lo.x, std::min(a.x, b.x)), std::max(shown.lo.y, std::min(a.y, b.y))};
            shown.hi = {std::min(shown.hi.x, std::max(a.x, b.x)), std::min(shown.hi.y, std::max(a.y, b.y))};
            // Rectangles that merely touch count as hidden too.
            if (shown.lo.x >= shown.hi.x || shown.lo.y >= shown.hi.y) {
                return std::nullopt;
            }
        }
    }
    const std::array<Vec2, 4> local{shown.lo, Vec2{shown.hi.x, shown.lo.y}, shown.hi,
                                    Vec2{shown.lo.x, shown.hi.y}};
    SpriteQuad q;
    for (std::size_t i = 0; i < 4; ++i) {
        q.corners[i] = o.TransformPoint({local[i].x, local[i].y, 0.0f});
        // Measured against the uncut rectangle, so a cut crops the art instead of squeezing it: a
        // sprite from -0.5 to 0.5 cut at 0 ends at u = 0.5. A zero extent gives 0 rather than a
        // division by zero.
        const float u = full.hi.x > full.lo.x ? (local[i].x - full.lo.x) / (full.hi.x - full.lo.x) : 0.0f;
        const float v = full.hi.y > full.lo.y ? (local[i].y - full.lo.y) / (full.hi.y - full.lo.y) : 0.0f;
        q.uvs[i] = {u, v};
    }
    return q;
}

} // namespace Platform::SpriteGeometry
