// The generated shapes models are built from (there are no art assets). All are centred on the origin and
// sized to the unit: "box" 1 x 1 x 1; "sphere" diameter 1; "capsule" diameter 1 and height 2 along y;
// "cylinder" diameter 1, height 1; "cone" and "pyramid" a base of width 1 at y = -0.5 and the apex at
// y = 0.5; "dome" a half sphere of diameter 1 standing on y = 0; "plane" 1 x 1 in the xz plane facing up;
// "rock" an irregular flat-shaded stone about 1 across; "arrow" a flat arrow in the xz plane, 1 long from
// its pivot along +z. Larger models are trees of such parts (children with their own renderers).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/render/Mesh.h"

namespace Platform::PrimitiveMeshes {

// Every name Build accepts.
std::span<const std::string_view> Names();
// The mesh for a shape name, or nothing for an unknown name.
std::optional<Mesh> Build(std::string_view name);

} // namespace Platform::PrimitiveMeshes
