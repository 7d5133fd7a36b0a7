// The world-space quad a sprite view draws: its rectangle, cut to its mask when it has one.
#pragma once

#include <array>
#include <optional>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace Platform {

class SpriteView;
class SpriteMask;

struct SpriteQuad {
    // Bottom left, bottom right, top right, top left, in world space.
    std::array<Vec3, 4> corners{};
    // Matching texture coordinates in [0, 1] over the whole sprite.
    std::array<Vec2, 4> uvs{};
};

namespace SpriteGeometry {

// The mask that cuts view: the first sprite mask on an ancestor, or below an ancestor, walking up.
const SpriteMask* FindMask(const SpriteView& view);
// The quad to draw, or nothing when the mask hides all of it.
std::optional<SpriteQuad> QuadOf(const SpriteView& view);

} // namespace SpriteGeometry

} // namespace Platform
