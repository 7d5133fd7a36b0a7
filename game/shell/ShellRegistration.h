// Registers the composition's scene behaviours (game manager, loading screen, fades, map loads, the debug
// console and its rows) with the behaviour registry and its data asset (the version label) with the asset
// registry, so that content files can name them, and their methods with the bound methods, so that authored
// callbacks can call them. Later calls change nothing.
#pragma once

namespace Tavrilo {

void RegisterShellTypes();

} // namespace Tavrilo
