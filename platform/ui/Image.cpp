/*
 * Works out which part of an image its fill amount leaves visible. Straight fills shrink the
 * rectangle in FilledRect; a radial fill keeps the full rectangle there and gets its shape from
 * RadialFan, as a centre point followed by points along the rim.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathF.h"
#include "platform/reflect/FieldChecks.h"

namespace Platform {

namespace {

// A full turn in 48 steps puts a rim point every 7.5 degrees.
constexpr int FAN_STEPS_PER_TURN = 48;

// The angle (radians, counter-clockwise from +x) where a radial fill starts.
float StartAngle(Image::FillOrigin origin) {
    switch (origin) {
    case Image::FillOrigin::Right:
        return 0.0f;
    case Image::FillOrigin::Top:
        return Math::Pi * 0.5f;
    case Image::FillOrigin::Left:
        return Math::Pi;
    case Image::FillOrigin::Bottom:
        return Math::Pi * 1.5f;
    }
    return 0.0f;
}

} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount = Math::Clamp01(amount);
}

Rect Image::FilledRect(Rect full) const {
    if (type != Type::Filled || fillMethod == FillMethod::Radial360) {
        return full;
    }
    const float f = Math::Clamp01(fillAmount);
    Rect r = full;
    if (fillMethod == FillMethod::Horizontal) {
        r.size.x = full.size.x * f;
        if (fillOrigin == FillOrigin::Right) {
            // Keeps the right edge in place: a width of 200 at 0.25 becomes 50, and min.x moves
            // right by 150.
            r.min.x = full.min.x + full.size.x - r.size.x;
        }
    } else {
        r.size.y = full.size.y * f;
        if (fillOrigin == FillOrigin::Top) {
            r.min.y = full.min.y + full.size.y - r.size.y;
        }
    }
    return r;
}

std::vector<Vec2> Image::RadialFan(Rect full) const {
    const float f = Math::Clamp01(fillAmount);
    const Vec2 centre = full.Center();
    const Vec2 half = full.size * 0.5f;
    const bool round = sprite && sprite->shape == Sprite::Shape::Circle;
    std::vector<Vec2> fan{centre};
    if (f <= 0.0f) {
        // The centre alone spans no triangle, so an empty fill covers nothing.
        return fan;
    }
    // A quarter fill takes 12 steps, which makes 13 rim points, as both ends of the sweep are
    // included.
    const int steps = std::max(1, static_cast<int>(std::ceil(f * FAN_STEPS_PER_TURN)));
    const float sweep = f * 2.0f * Math::Pi * (fillClockwise ? -1.0f : 1.0f);
    const float start = StartAngle(fillOrigin);
    for (int i = 0; i <= steps; ++i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 d{std::cos(a), std::sin(a)};
        // At 45 degrees (0.71, 0.71) becomes (1, 1), the corner; a circle sprite keeps the unit
        // length and so follows the inscribed ellipse.
        if (!round) {
            // Push the unit direction out to the rectangle's edge.
            d = d / std::max(std::fabs(d.x), std::fabs(d.y));
        }
        fan.push_back({centre.x + d.x * half.x, centre.y + d.y * half.y});
    }
    return fan;
}

void Image::Validate(FieldIssues& issues) {
    ClampWithin(fillAmount, 0.0f, 1.0f, "fillAmount", issues);
}

} // namespace Platform
