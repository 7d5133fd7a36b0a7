// Registers the economy's scene invokers (pay-zone detectability) with the behaviour registry, so that
// content files can name them, and their methods with the bound methods, so that authored callbacks can call
// them. Later calls change nothing.
#pragma once

namespace Tavrilo {

void RegisterEconomyTypes();

} // namespace Tavrilo
