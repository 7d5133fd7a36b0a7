// `tavrilo check-content [DIR] [--content-dir DIR]`: loads a whole content tree as the game would, prints
// every problem as "<file>: <json path>: <reason>" and exits non-zero when there is any. The tree is DIR,
// else --content-dir, else $TAVRILO_CONTENT_DIR, else the nearest folder named "content" (holding a
// "scenes" folder) in the executable's folder or one above it.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace Tavrilo::App {

// The content folder chosen by the rules above: given (DIR or --content-dir) when there is one, else the
// environment's, else the nearest; none when no rule finds one.
std::optional<std::filesystem::path> ResolveContentDir(const std::optional<std::filesystem::path>& given);

// Checks the tree the rules choose; returns the exit code: 0 clean, 1 problems found, 2 no content folder.
int CheckContent(const std::optional<std::filesystem::path>& given, std::ostream& out, std::ostream& err);

} // namespace Tavrilo::App
