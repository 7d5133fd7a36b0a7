// The bit set of component types an entity holds or a group needs; one bit per component id.
#pragma once

#include <bitset>

#include "framework/FrameworkConfig.h"

namespace Kelbrin {

using ComponentBits = std::bitset<MAX_COMPONENT_TYPES>;

} // namespace Kelbrin
