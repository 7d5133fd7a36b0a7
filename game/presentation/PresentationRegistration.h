// Registers the presentation's scene invokers (camera shakes) with the behaviour registry, so that content
// files can name them, and their methods with the bound methods, so that authored callbacks can call them.
// Later calls change nothing.
#pragma once

namespace Tavrilo {

void RegisterPresentationTypes();

} // namespace Tavrilo
