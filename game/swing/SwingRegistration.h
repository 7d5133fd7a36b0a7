// Registers the swing's scene behaviours (the swung object's model) with the behaviour registry, so that
// content files can name them, and their methods with the bound methods, so that authored callbacks can call
// them. Later calls change nothing.
#pragma once

namespace Tavrilo {

void RegisterSwingTypes();

} // namespace Tavrilo
