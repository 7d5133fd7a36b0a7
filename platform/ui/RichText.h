// The rich-text tags UI labels understand: <size=N%> and <size=N> (pixels), <b>, <i>, <u>, <s> and
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, each closed by its </tag>. A tag that is not one of
// these, or a closing tag with nothing open to close, stays in the text as it was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Platform {

struct TextRun {
    std::string text;
    // Multiplies the label's font size (from a percent size), unless pixelSize is set.
    float sizeScale = 1.0f;
    std::optional<float> pixelSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    // The label's colour when unset.
    std::optional<Color> color;

    bool operator==(const TextRun&) const = default;
};

namespace RichText {

// Splits text into runs of one style each, in order; consecutive text of the same style is one run.
std::vector<TextRun> Parse(std::string_view text);
// The text without the recognised tags.
std::string StripTags(std::string_view text);
// A colour from "#RRGGBB", "#RRGGBBAA" or a basic name (white, black, red, green, blue, yellow, orange,
// grey); nothing for anything else.
std::optional<Color> ParseColor(std::string_view text);

} // namespace RichText

} // namespace Platform
