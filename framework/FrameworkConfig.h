// Framework switches, in one place.
#pragma once

#include <cstddef>

#include "util/Assert.h"

namespace Kelbrin {

// Upper bound on registered component types; component bit sets are fixed-size bit sets of this width.
inline constexpr std::size_t MAX_COMPONENT_TYPES = 128;
// Group instances per storage page of a chunk; pages never move, so instances keep their address.
inline constexpr std::size_t CHUNK_PAGE_SIZE = 1024;
// Component objects per block of a component type's pool.
inline constexpr std::size_t COMPONENT_POOL_BLOCK = 512;

} // namespace Kelbrin

// Our own bugs (an unpaired removal, a type missing from the registry): on in debug, asan and test builds.
#define KELBRIN_ASSERT(condition, message) MORVALT_ASSERT(condition, message)
