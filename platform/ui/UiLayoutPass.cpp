/*
 * Flattens the canvases' object trees into one list. Run resets a canvas root, seeds the group
 * settings from it and hands its children to Visit, which recurses depth first and appends to the
 * same vector throughout. An object's element goes in before those of its children, so children
 * are drawn over their parent and later siblings over earlier ones.
 */
#include "platform/ui/UiLayoutPass.h"

#include <algorithm>

#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform {

namespace {

// Searches both axes because a turned element has no fixed lowest corner: (0,0), (2,1), (1,3),
// (-1,2) give the minimum (-1,0) and the size (3,3).
Rect BoundsOf(const std::array<Vec2, 4>& corners) {
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}

} // namespace

std::vector<UiElement> UiLayoutPass::Run(const SceneManager& scenes, Vec2 screenSize, const Camera* camera) {
    std::vector<Canvas*> canvases;
    scenes.ForEachEnabled<Canvas>([&canvases](Canvas& canvas) { canvases.push_back(&canvas); });
    // Stable, so canvases with equal sortOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<UiElement> out;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        SceneObject& root = canvas.GetSceneObject();
        // World coordinates under a canvas are screen units.
        root.SetLocalPose(Vec3::Zero(), Quat::Identity(), Vec3::One());
        canvas.screenSize = screenSize;
        // The root is not passed to Visit, so its group is read here and it yields no element of
        // its own.
        Inherited inherited{1.0f, true, true};
        if (const auto* group = root.GetBehaviour<CanvasGroup>(); group != nullptr && group->enabled) {
            inherited = {group->alpha, group->interactable, group->blocksRaycasts};
        }
        for (int c = 0; c < root.ChildCount(); ++c) {
            Visit(*root.Child(c), inherited, camera, static_cast<int>(i), out);
        }
    }
    return out;
}

void UiLayoutPass::Visit(SceneObject& object, Inherited inherited, const Camera* camera, int canvasIndex,
                         std::vector<UiElement>& out) {
    if (!object.ActiveSelf()) {
        return;
    }
    // inherited is this call's own copy, so changes reach descendants but not siblings; alpha 0.5
    // inside alpha 0.5 gives 0.25.
    if (const auto* group = object.GetBehaviour<CanvasGroup>(); group != nullptr && group->enabled) {
        inherited.alpha *= group->alpha;
        inherited.interactable = inherited.interactable && group->interactable;
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
    // Without a rectangle the object yields no element, but its children are still visited.
    if (auto* rect = object.GetBehaviour<LayoutRect>()) {
        rect->Layout(camera);
        const Rect r = rect->GetRect();
        UiElement e;
        e.object = &object;
        e.rect = rect;
        const std::array<Vec2, 4> local{r.min, Vec2{r.Max().x, r.min.y}, r.Max(), Vec2{r.min.x, r.Max().y}};
        for (std::size_t k = 0; k < 4; ++k) {
            const Vec3 w = object.TransformPoint({local[k].x, local[k].y, 0.0f});
            e.corners[k] = {w.x, w.y};
        }
        e.bounds = BoundsOf(e.corners);
        e.alpha = inherited.alpha;
        e.interactable = inherited.interactable;
        e.blocksRaycasts = inherited.blocksRaycasts;
        e.canvasIndex = canvasIndex;
        out.push_back(e);
    }
    if (auto* group = object.GetBehaviour<LayoutGroup>(); group != nullptr && group->enabled) {
        group->Arrange();
    }
    for (int c = 0; c < object.ChildCount(); ++c) {
        Visit(*object.Child(c), inherited, camera, canvasIndex, out);
    }
}

} // namespace Platform
