// The objects of a copied tree (scene objects, behaviours, components) mapped to their copies: what a
// copy's references are remapped through.
#pragma once

#include <unordered_map>

#include "platform/reflect/Handle.h"

namespace Platform {

using ReferenceMap = std::unordered_map<const Object*, Object*>;

} // namespace Platform
