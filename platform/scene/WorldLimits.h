// How far from the world origin authored things may be placed. Maps are a few hundred units across;
// out to this distance a float still resolves a millimetre, and the physics and navigation backends keep
// their precision and their tile indices in range.
#pragma once

namespace Platform {

// The largest world coordinate (x, y or z, either sign) an authored object may have, in world units.
inline constexpr float MAX_WORLD_COORDINATE = 10000.0f;

} // namespace Platform
