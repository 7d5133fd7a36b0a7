// Arranges the active children of its object that have layout rectangles, in child order: a vertical
// column from the top, a horizontal row from the left, or a grid of equal cells filled row by row from the
// top left. Each layout pass arranges the children before they are laid out, so a child made first
// shows first. Children keep their sizes (grid cells set them), and are centred across the line when
// centerChildren is set.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class LayoutGroup final : public Behaviour {
    PLATFORM_BEHAVIOUR(LayoutGroup)

public:
    enum class Direction { Vertical, Horizontal, Grid };

    Direction direction = Direction::Vertical;
    // Between neighbours (x between columns, y between rows; a line uses its own axis).
    Vec2 spacing;
    // Inside the group's rectangle: left and top.
    Vec2 padding;
    bool centerChildren = false;
    Vec2 cellSize{100.0f, 100.0f};
    int columns = 3;

    template <class V> void Visit(V& v) {
        v("direction", direction);
        v("spacing", spacing);
        v("padding", padding);
        v("centerChildren", centerChildren);
        v("cellSize", cellSize);
        v("columns", columns);
    }
    // Reports a grid of no columns and negative cell sizes.
    void Validate(FieldIssues& issues);

    // Places the children; called by the layout pass.
    void Arrange();
};

} // namespace Platform
