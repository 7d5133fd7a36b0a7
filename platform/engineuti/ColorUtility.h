// Colour helpers: named colours (the CSS colours of the same names, alpha 1), stepping a colour towards
// another, one-channel copies, HSL to RGB, colours by name and eight-digit hexadecimal texts.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace Morvalt::EngineUti::ColorUtility {

using Platform::Color;

inline constexpr Color whiteSmoke{245 / 255.0f, 245 / 255.0f, 245 / 255.0f};
inline constexpr Color gainsboro{220 / 255.0f, 220 / 255.0f, 220 / 255.0f};
inline constexpr Color silver{192 / 255.0f, 192 / 255.0f, 192 / 255.0f};
inline constexpr Color paleGreen{152 / 255.0f, 251 / 255.0f, 152 / 255.0f};
inline constexpr Color salmon{250 / 255.0f, 128 / 255.0f, 114 / 255.0f};
inline constexpr Color tomato{255 / 255.0f, 99 / 255.0f, 71 / 255.0f};
inline constexpr Color fireBrick{178 / 255.0f, 34 / 255.0f, 34 / 255.0f};
inline constexpr Color orange{255 / 255.0f, 165 / 255.0f, 0 / 255.0f};
inline constexpr Color goldenRod{218 / 255.0f, 165 / 255.0f, 32 / 255.0f};
inline constexpr Color cadetBlue{95 / 255.0f, 158 / 255.0f, 160 / 255.0f};
inline constexpr Color darkSlateGray{47 / 255.0f, 79 / 255.0f, 79 / 255.0f};
inline constexpr Color teal{0 / 255.0f, 128 / 255.0f, 128 / 255.0f};
inline constexpr Color steelBlue{70 / 255.0f, 130 / 255.0f, 180 / 255.0f};
inline constexpr Color tan{210 / 255.0f, 180 / 255.0f, 140 / 255.0f};
inline constexpr Color violet{238 / 255.0f, 130 / 255.0f, 238 / 255.0f};
inline constexpr Color darkSlateBlue{72 / 255.0f, 61 / 255.0f, 139 / 255.0f};
inline constexpr Color darkOliveGreen{85 / 255.0f, 107 / 255.0f, 47 / 255.0f};
inline constexpr Color dodgerBlue{30 / 255.0f, 144 / 255.0f, 255 / 255.0f};
inline constexpr Color lightGreen{144 / 255.0f, 238 / 255.0f, 144 / 255.0f};
inline constexpr Color lightSalmon{255 / 255.0f, 160 / 255.0f, 122 / 255.0f};
inline constexpr Color mediumSpringGreen{0 / 255.0f, 250 / 255.0f, 154 / 255.0f};
inline constexpr Color orangeRed{255 / 255.0f, 69 / 255.0f, 0 / 255.0f};
// Navajo white, under the name the library has always used.
inline constexpr Color najavoWhite{255 / 255.0f, 222 / 255.0f, 173 / 255.0f};
inline constexpr Color aqua{0 / 255.0f, 255 / 255.0f, 255 / 255.0f};
inline constexpr Color lime{0 / 255.0f, 255 / 255.0f, 0 / 255.0f};

// Each channel of color moved towards target by at most speed.
Color TransitionColor(Color color, Color target, float speed);
constexpr Color ChangeRed(Color c, float red) {
    return {red, c.g, c.b, c.a};
}
constexpr Color ChangeGreen(Color c, float green) {
    return {c.r, green, c.b, c.a};
}
constexpr Color ChangeBlue(Color c, float blue) {
    return {c.r, c.g, blue, c.a};
}
constexpr Color ChangeAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}
// The standard conversion, each argument 0 to 1 (h a fraction of the full turn).
Color HSLToRGB(float h, float s, float l, float a = 1.0f);
// red, green, blue, cyan, yellow, magenta, black, white, gray or grey, clear (trimmed, any case); any
// other text gives white and false.
bool ToColor(std::string_view text, Color& color);
// Eight upper-case hexadecimal digits: red, green, blue and alpha, each channel x 255 truncated.
std::string ToHex(Color color);

} // namespace Morvalt::EngineUti::ColorUtility
