// Saveable entities of one save category (health, drops, transactors, buildings, converters, branches)
// need ids of their own: an empty one names no record, and two with the same id would share one stored
// record, each loading the other's state. Checks every scene of a loaded content tree, across scenes,
// since all maps save into one document; an instance's id is the one its override sets.
#pragma once

#include <vector>

#include "platform/content/ContentDatabase.h"
#include "platform/content/ContentError.h"

namespace Tavrilo::Host {

// One problem per saveable entity without an id, or whose id an earlier entity of its category already
// uses, at the component (or the instance override) that sets it.
std::vector<Platform::ContentError> CheckSaveIds(const Platform::ContentDatabase& content);

} // namespace Tavrilo::Host
