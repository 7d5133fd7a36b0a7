// A window fixture around the game itself: a headless host on the repository's content that draws into
// the hidden window's screen, started in SetUp and quit with the case. Skips when no window can be opened.
#pragma once

#include "WindowFixture.h"
#include "tests/kit/TestHost.h"

struct GameWindowFixture : WindowFixture {
    explicit GameWindowFixture(const TavriloTest::TestHostOptions& options = {}) : game(options) {}

    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(game.IsOpen());
        game->SetScreen(window->GetScreen());
        game->StartGame();
    }
    void TearDown() override {
        if (game.IsOpen()) {
            game->runtime().Quit();
        }
    }

    TavriloTest::TestHost game;
};
