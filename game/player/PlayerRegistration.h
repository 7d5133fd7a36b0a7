// Registers the player's scene behaviours (pointer input, swipe hint, tutorial arrow, the player's
// trigger detector) with the behaviour registry, so that content files can name them,
// and their methods with the bound methods, so that authored callbacks can call them. Later calls change
// nothing.
#pragma once

namespace Tavrilo {

void RegisterPlayerTypes();

} // namespace Tavrilo
