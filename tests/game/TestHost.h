// A headless game host on a temporary data folder, quiet, for tests that run the real frame loop.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "tests/platform/TempDir.h"

namespace TavriloTest {

inline std::unique_ptr<Tavrilo::App::GameHost> OpenTestHost(const TempDir& dir,
                                                            Platform::SceneSource* scenes = nullptr) {
    Tavrilo::App::GameHostOptions options;
    options.dataDir = dir.Path();
    options.echoLog = false;
    options.sceneSource = scenes;
    Tavrilo::App::GameHost::OpenResult opened = Tavrilo::App::GameHost::Open(options);
    EXPECT_TRUE(opened.host) << opened.error;
    return std::move(opened.host);
}

} // namespace TavriloTest
