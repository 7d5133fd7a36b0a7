// Scene glue that names what another object must hold: a boss activator sets bool parameters on the
// animator it names, and a builder invoker finishes the building it names. A parameter the animator's
// controller lacks, or a target without a building, does nothing when the moment comes (the golem's
// waking, its death), far from where it was written. Checks every scene of a loaded content tree.
#pragma once

#include <vector>

#include "platform/content/ContentDatabase.h"
#include "platform/content/ContentError.h"

namespace Tavrilo::Host {

// One problem per bool parameter a boss activator sets that its animator's controller does not declare as a
// bool, and per builder invoker whose target holds no building builder.
std::vector<Platform::ContentError> CheckSceneGlue(const Platform::ContentDatabase& content);

} // namespace Tavrilo::Host
