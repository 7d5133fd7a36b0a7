// Saveable entities of one save category (health, drops, transactors, buildings, converters, branches)
// need ids of their own: two with the same id would share one stored record, and each would load the
// other's state. Checks every scene of a loaded content tree, across scenes, since all maps save into
// one document.
#pragma once

#include <vector>

#include "platform/content/ContentDatabase.h"
#include "platform/content/ContentError.h"

namespace Tavrilo::App {

// One problem per entity whose saveable id an earlier entity of its category already uses, at the
// component (or the instance override) that sets it.
std::vector<Platform::ContentError> CheckSaveIds(const Platform::ContentDatabase& content);

} // namespace Tavrilo::App
