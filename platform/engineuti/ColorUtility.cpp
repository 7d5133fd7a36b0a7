/*
 * Colour helpers that step one colour towards another, convert from HSL, look up names and write
 * hex text. They keep no state between calls.
 */
#include "platform/engineuti/ColorUtility.h"

#include <algorithm>
#include <cctype>

namespace Morvalt::EngineUti::ColorUtility {

namespace {

// The min and max stop the step at the target: 0.9 towards 1 at speed 0.25 gives 1, not 1.15.
float Towards(float value, float target, float speed) {
    return value < target ? std::min(value + speed, target) : std::max(value - speed, target);
}

float HueToChannel(float p, float q, float t) {
    // Wraps by a single turn, enough for a hue in 0..1 shifted by a third either way.
    t = t < 0.0f ? t + 1.0f : (t > 1.0f ? t - 1.0f : t);
    if (t < 1.0f / 6.0f) {
        return p + (q - p) * 6.0f * t;
    }
    if (t < 0.5f) {
        return q;
    }
    if (t < 2.0f / 3.0f) {
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    }
    return p;
}

} // namespace

Color TransitionColor(Color color, Color target, float speed) {
    return {Towards(color.r, target.r, speed), Towards(color.g, target.g, speed),
            Towards(color.b, target.b, speed), Towards(color.a, target.a, speed)};
}

Color HSLToRGB(float h, float s, float l, float a) {
    if (s <= 0.0f) {
        return {l, l, l, a};
    }
    // The channels run between p and q. For h 0, s 1, l 0.5, q is 1 and p is 0; red looks up 1/3
    // and gets q, green looks up 0 and gets p.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return {HueToChannel(p, q, h + 1.0f / 3.0f), HueToChannel(p, q, h), HueToChannel(p, q, h - 1.0f / 3.0f),
            a};
}

bool ToColor(std::string_view text, Color& color) {
    // The cast matters because isspace is undefined for negative char values.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    std::string name(text);
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named NAMED[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"clear", {0, 0, 0, 0}},
    };
    for (const Named& n : NAMED) {
        if (n.name == name) {
            color = n.color;
            return true;
        }
    }
    // An unknown name still overwrites color, so callers wanting another fallback must test the
    // result.
    color = Color::White();
    return false;
}

std::string ToHex(Color color) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // The fraction is cut off, not rounded: 0.5 gives 127, written 7F. Clamping keeps both
        // digit indexes within the table.
        const int v = std::clamp(static_cast<int>(channel * 255.0f), 0, 255);
        hex += DIGITS[v >> 4];
        hex += DIGITS[v & 0x0F];
    }
    return hex;
}

} // namespace Morvalt::EngineUti::ColorUtility
