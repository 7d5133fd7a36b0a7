// Map loaders name the scene they load by its name; a name without a scene would load nothing when the
// moment comes (a finished building), far from where it was written. Checks every scene of a loaded
// content tree.
#pragma once

#include <vector>

#include "platform/content/ContentDatabase.h"
#include "platform/content/ContentError.h"

namespace Tavrilo::Host {

// One problem per map loader whose map names no scene of the tree, at its map field.
std::vector<Platform::ContentError> CheckMapScenes(const Platform::ContentDatabase& content);

} // namespace Tavrilo::Host
