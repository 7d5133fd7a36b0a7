// Registers the swing's scene behaviours (the swung object's model) with the behaviour registry and its
// data-asset kinds (the grabbable kinds) with the asset registry, so that content files can name them.
// Later calls change nothing.
#pragma once

namespace Tavrilo {

void RegisterSwingTypes();

} // namespace Tavrilo
