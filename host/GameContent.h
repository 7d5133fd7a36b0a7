// Loading the game's content tree, the one way `check-content` and every run read it: the content loader
// with the game's types registered, then the checks of the tree as a whole: what the game cannot start
// without (the base scene every run starts in, a GameManager and the player's entity in it, and the hub map
// the game manager loads first), the saveable ids (SaveIdCheck.h), the scenes map loaders name
// (MapSceneCheck.h) and what the scene glue's activators and invokers name (SceneGlueCheck.h). A tree
// that fails any of them is refused like a tree with a bad value, so a run never starts on content
// check-content refuses.
#pragma once

#include <filesystem>

#include "platform/content/ContentLoader.h"

namespace Platform {
class Log;
}

namespace Tavrilo::Host {

// The tree under dir, or every problem with it; with a log, each problem is also logged as an error.
Platform::ContentLoadResult LoadGameContent(const std::filesystem::path& dir, Platform::Log* log = nullptr);

} // namespace Tavrilo::Host
