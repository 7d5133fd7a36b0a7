/*
 * Turns a group's child order into anchored positions. One pass walks the children, pins each to
 * the group's top-left corner, reads its size and hands the computed offset to
 * LayoutRect::SetAnchoredPosition, which moves the object at once. Lines advance a running cursor,
 * while the grid works from a running index.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutRect.h"

namespace Platform {

void LayoutGroup::Arrange() {
    const SceneObject& o = GetSceneObject();
    const auto* own = o.GetBehaviour<LayoutRect>();
    if (own == nullptr) {
        return;
    }
    const Rect area = own->GetRect();
    // Keeps the grid's modulo and division below defined when columns is zero or negative.
    const int perRow = std::max(1, columns);
    float cursor = 0.0f;
    int index = 0;
    for (int c = 0; c < o.ChildCount(); ++c) {
        SceneObject& child = *o.Child(c);
        auto* rect = child.GetBehaviour<LayoutRect>();
        // A skipped child advances neither cursor nor index, so it leaves no gap.
        if (rect == nullptr || !child.ActiveSelf()) {
            continue;
        }
        // Children hang from the group's top-left corner; positions below are offsets from it.
        rect->anchorMin = {0.0f, 1.0f};
        rect->anchorMax = {0.0f, 1.0f};
        if (direction == Direction::Grid) {
            rect->sizeDelta = cellSize;
        }
        // Must follow the writes above: with both anchors equal the parent's size drops out and
        // sizeDelta alone remains.
        const Vec2 size = rect->GetRect().size;
        const Vec2 pivot = rect->pivot;
        Vec2 topLeft;
        switch (direction) {
        case Direction::Vertical:
            topLeft = {padding.x +
                           (centerChildren ? (area.Width() - 2.0f * padding.x - size.x) * 0.5f : 0.0f),
                       padding.y + cursor};
            cursor += size.y + spacing.y;
            break;
        case Direction::Horizontal:
            topLeft = {padding.x + cursor,
                       padding.y +
                           (centerChildren ? (area.Height() - 2.0f * padding.y - size.y) * 0.5f : 0.0f)};
            cursor += size.x + spacing.x;
            break;
        case Direction::Grid:
            // With 3 per row, index 4 lands in column 1, row 1.
            topLeft = {padding.x + static_cast<float>(index % perRow) * (cellSize.x + spacing.x),
                       padding.y + static_cast<float>(index / perRow) * (cellSize.y + spacing.y)};
            break;
        }
        // Offsets grow downward but UI y grows upward, hence the minus. A 100 by 40 child with a
        // centred pivot and topLeft 10, 20 goes to 60, -40.
        rect->SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
        ++index;
    }
}

void LayoutGroup::Validate(FieldIssues& issues) {
    RequirePositive(columns, 1, "columns", issues);
    RequireNotNegative(cellSize.x, 0.0f, IndexedPath("cellSize", 0), issues);
    RequireNotNegative(cellSize.y, 0.0f, IndexedPath("cellSize", 1), issues);
}

} // namespace Platform
