/*
 * Opens a host twice from one options object, first with no content folder set and then with the
 * repository's, and checks the refusal text and the loaded base scene.
 */
#include "host/GameHost.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

using Tavrilo::Host::GameHost;

TEST(GameHost, OpensOnlyOnAContentFolderAndSaysWhereOneIsLookedFor) {
    TempDir dir;
    Tavrilo::Host::GameHostOptions options;
    options.dataDir = dir.Path();
    options.echoLog = false;
    const GameHost::OpenResult refused = GameHost::Open(options);
    EXPECT_FALSE(refused.host);
    for (const char* place : {"no content folder", "--content-dir", "TAVRILO_CONTENT_DIR", "content/"}) {
        EXPECT_NE(refused.error.find(place), std::string::npos) << refused.error;
    }

    options.contentDir = TavriloTest::RepositoryPath("content");
    const GameHost::OpenResult opened = GameHost::Open(options);
    // An ASSERT, because the lines below dereference the host and would crash on a refused open.
    ASSERT_TRUE(opened.host) << opened.error;
    opened.host->StartGame();
    opened.host->RunFrame(1.0f / 60.0f);
    EXPECT_NE(opened.host->scenes().ByName("base"), nullptr) << "the base scene of the content folder";
}
