// Registers the scene glue every subsystem shares (collider and entity-component proxies, animation
// event relays, the invokers' base) with the behaviour registry, so that content files can name them,
// and their methods with the bound methods, so that authored callbacks can call them, and the classes of
// target (HVType) with the asset registry. Later calls change nothing.
#pragma once

namespace Tavrilo {

void RegisterCommonTypes();

} // namespace Tavrilo
