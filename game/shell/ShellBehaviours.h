// Registers the shell's scene behaviours with the behaviour registry (so content files can name them)
// and their methods with the bound methods (so authored callbacks can call them). Later calls change
// nothing.
#pragma once

namespace Tavrilo {

void RegisterShellBehaviours();

} // namespace Tavrilo
