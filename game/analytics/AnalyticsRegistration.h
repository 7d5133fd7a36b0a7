// Registers the analytics subsystem's scene behaviours (the analytics client's start, the attribution
// bridge) with the behaviour registry, so that content files can name them. Later calls change nothing.
#pragma once

namespace Tavrilo {

void RegisterAnalyticsTypes();

} // namespace Tavrilo
