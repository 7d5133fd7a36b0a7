// A headless game host on a temporary data folder, quiet, for tests that run the real frame loop: on the
// scenes built in code, or on the repository's content.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "host/GameHost.h"
#include "tests/platform/TempDir.h"

namespace TavriloTest {

inline std::unique_ptr<Tavrilo::Host::GameHost> OpenTestHost(const TempDir& dir,
                                                             Platform::SceneSource* scenes = nullptr) {
    Tavrilo::Host::GameHostOptions options;
    options.dataDir = dir.Path();
    options.echoLog = false;
    options.sceneSource = scenes;
    Tavrilo::Host::GameHost::OpenResult opened = Tavrilo::Host::GameHost::Open(options);
    EXPECT_TRUE(opened.host) << opened.error;
    return std::move(opened.host);
}

// The same on the repository's content folder (ctest sets TAVRILO_SOURCE_DIR to the repository).
inline std::unique_ptr<Tavrilo::Host::GameHost> OpenContentTestHost(const TempDir& dir) {
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    EXPECT_NE(root, nullptr) << "ctest sets TAVRILO_SOURCE_DIR";
    Tavrilo::Host::GameHostOptions options;
    options.dataDir = dir.Path();
    options.echoLog = false;
    options.contentDir = std::filesystem::path(root != nullptr ? root : ".") / "content";
    Tavrilo::Host::GameHost::OpenResult opened = Tavrilo::Host::GameHost::Open(options);
    EXPECT_TRUE(opened.host) << opened.error;
    return std::move(opened.host);
}

} // namespace TavriloTest
