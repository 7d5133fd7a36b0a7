// A sprite without art: a flat shape with a tint and an optional short label drawn over it (item and
// quest icons are coloured shapes with a letter). Shared by world sprites and UI images.
#pragma once

#include <string>

#include "platform/math/Color.h"

namespace Platform {

struct Sprite {
    enum class Shape { Square, Circle, RoundedSquare, Diamond };

    std::string name;
    Shape shape = Shape::Square;
    Color tint = Color::White();
    std::string label;

    template <class V> void Visit(V& v) {
        v("name", name);
        v("shape", shape);
        v("tint", tint);
        v("label", label);
    }
};

} // namespace Platform
