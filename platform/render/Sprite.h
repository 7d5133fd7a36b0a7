// A sprite without art: a flat shape with a tint and an optional short label drawn over it (item and
// quest icons are coloured shapes with a letter). Shared by world sprites and UI images.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/math/Color.h"
#include "platform/reflect/Asset.h"

namespace Platform {

struct Sprite final : Asset {
    static constexpr std::string_view TYPE_NAME = "Sprite";

    enum class Shape { Square, Circle, RoundedSquare, Diamond };

    Sprite() = default;
    Sprite(std::string name_, Shape shape_, Color tint_, std::string label_)
        : name(std::move(name_)), shape(shape_), tint(tint_), label(std::move(label_)) {}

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
