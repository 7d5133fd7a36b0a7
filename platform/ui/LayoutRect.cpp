/*
 * Resolves anchors, pivot and size delta into a size and a local position. Sizes are worked out on
 * demand by climbing through the parents' rectangles, while positions are written to the scene
 * object with a copy in lastWritten_, which lets Layout tell a move by other code from its own
 * writes.
 */
#include "platform/ui/LayoutRect.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

} // namespace

// In a parent 800 wide, anchors 0.25 to 0.75 with a size delta of -20 give a width of 380; a pivot
// of 0.5 then puts min.x at -190.
Rect LayoutRect::GetRect() const {
    const Rect parent = ParentRect();
    const Vec2 size = Mul(parent.size, anchorMax - anchorMin) + sizeDelta;
    return {-Mul(size, pivot), size};
}

Rect LayoutRect::ParentRect() const {
    const SceneObject* parent = GetSceneObject().Parent();
    if (parent == nullptr) {
        return {};
    }
    // Tested first, so a canvas's screenSize wins over a LayoutRect on the same object.
    if (const auto* canvas = parent->GetBehaviour<Canvas>()) {
        return {Vec2::Zero(), canvas->screenSize};
    }
    if (const auto* rect = parent->GetBehaviour<LayoutRect>()) {
        return rect->GetRect();
    }
    return {};
}

Vec2 LayoutRect::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vec2 lo = parent.min + Mul(parent.size, anchorMin);
    const Vec2 hi = parent.min + Mul(parent.size, anchorMax);
    return lo + Mul(hi - lo, pivot);
}

void LayoutRect::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    WriteLocalPosition();
}

// Records what it wrote, so that the next Layout does not take it for a move by other code. The
// object's z is kept.
void LayoutRect::WriteLocalPosition() {
    SceneObject& o = GetSceneObject();
    const Vec2 p = AnchorReference() + anchoredPosition;
    const Vec3 local{p.x, p.y, o.LocalPosition().z};
    o.SetLocalPosition(local);
    lastWritten_ = local;
}

void LayoutRect::Awake() {
    WriteLocalPosition();
}

void LayoutRect::Layout(const Camera* camera) {
    SceneObject& o = GetSceneObject();
    SceneObject* target = worldTarget.Get();
    // Runs before the comparison below, so that the new place is adopted as the anchored position
    // instead of being overwritten.
    if (target != nullptr && camera != nullptr) {
        const Vec3 screen = camera->WorldToScreenPoint(target->Position() + worldOffset);
        o.SetPosition({screen.x, screen.y, 0.0f});
    }
    const Vec3 local = o.LocalPosition();
    if (lastWritten_.has_value() && !(local == *lastWritten_)) {
        // Moved by code since the last layout: that place is the new anchored position.
        const Vec2 reference = AnchorReference();
        anchoredPosition = Vec2{local.x, local.y} - reference;
    }
    WriteLocalPosition();
}

} // namespace Platform
