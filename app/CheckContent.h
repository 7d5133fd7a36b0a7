// `tavrilo check-content [DIR] [--content-dir DIR]`: loads a whole content tree as the game would, prints
// every problem as "<file>: <json path>: <reason>" and exits non-zero when there is any. The tree is DIR,
// else --content-dir, else $TAVRILO_CONTENT_DIR, else the nearest folder named "content" (holding a
// "scenes" folder) in the executable's folder or one above it.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace Tavrilo::App {

// The content folder chosen by the rules above from the command's arguments (after "check-content");
// none when no rule finds one.
std::optional<std::filesystem::path> ResolveContentDir(std::span<const std::string_view> args);

// Runs the command; returns the exit code: 0 clean, 1 problems found, 2 bad usage or no content folder.
int CheckContent(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace Tavrilo::App
