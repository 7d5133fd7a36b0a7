// Lays out and draws rich text into an ImGui draw list: runs split into lines at '\n', each line aligned in
// the box, runs of one line sharing its bottom. Sizes, colours, underline and strikethrough come from the
// run; bold and italic pick the font of that style (bold without a bold font is drawn twice, a pixel apart).
#pragma once

#include <array>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/ui/TextLabel.h"

struct ImDrawList;
struct ImFont;

namespace Platform {

struct GlesTextStyle {
    // Regular, bold, italic, bold italic; missing styles are null.
    std::array<ImFont*, 4> fonts{};
    float fontSize = 32.0f;
    Color color = Color::White();
    TextLabel::Align align = TextLabel::Align::Center;
    TextLabel::VerticalAlign verticalAlign = TextLabel::VerticalAlign::Middle;
    bool richText = true;
};

namespace GlesUiText {

// Draws text in the box from (left, top) to (right, bottom) in ImGui's pixels (y down).
void Draw(ImDrawList& list, const GlesTextStyle& style, std::string_view text, float left, float top,
          float right, float bottom);

} // namespace GlesUiText

} // namespace Platform
