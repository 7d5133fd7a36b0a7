// The screen the game lays out on and reads the pointer on, in screen units: origin at the bottom left, y
// up. The interface, the virtual pad, the camera's screen points, the pointer and input scripts all work in
// these units; only the window and the renderer see physical pixels. A window scales with its size to the
// 1080 x 1920 portrait reference the interface is laid out on (as a canvas scaler set to "scale with
// screen size, match width or height" does): the scale factor blends the width and the height ratios in
// log space, half and half, so a 540 x 960 window is the reference drawn at half size, and a window of
// another shape keeps square units with more room across or down. Headless runs are the reference itself.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/Vec2.h"

namespace Platform {

struct Screen {
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;
    // 0 matches the width, 1 the height; in between, a blend of the two in log space.
    static constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;

    // The game's screen in units.
    int width = REFERENCE_WIDTH;
    int height = REFERENCE_HEIGHT;
    // The drawable in physical pixels.
    int pixelWidth = REFERENCE_WIDTH;
    int pixelHeight = REFERENCE_HEIGHT;
    // Physical pixels per unit.
    float scale = 1.0f;

    // The screen of a drawable of these physical pixels, scaled to the reference.
    static Screen ScaledToReference(int pixelWidth, int pixelHeight) {
        const int pw = std::max(pixelWidth, 1);
        const int ph = std::max(pixelHeight, 1);
        const float logWidth = std::log2(static_cast<float>(pw) / REFERENCE_WIDTH);
        const float logHeight = std::log2(static_cast<float>(ph) / REFERENCE_HEIGHT);
        const float s = std::exp2(logWidth + (logHeight - logWidth) * MATCH_WIDTH_OR_HEIGHT);
        const int w = std::max(static_cast<int>(std::lround(static_cast<float>(pw) / s)), 1);
        const int h = std::max(static_cast<int>(std::lround(static_cast<float>(ph) / s)), 1);
        return {w, h, pw, ph, s};
    }
    // A screen of width x height units drawn one pixel a unit.
    static Screen Unscaled(int width, int height) { return {width, height, width, height, 1.0f}; }

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    // A point in physical pixels from the bottom left, in units; and back.
    Vec2 FromPixels(Vec2 pixels) const { return pixels / scale; }
    Vec2 ToPixels(Vec2 units) const { return units * scale; }
};

} // namespace Platform
