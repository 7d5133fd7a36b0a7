// The game in its window: closing the window is the app going to the background, so the game saves as a
// phone does on losing focus. The close is pushed into SDL's queue as the desktop sends it. Skips when no
// window can be opened.
#include "app/WindowedGame.h"

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "ContentWindow.h"

using Tavrilo::App::WindowedGame;

namespace {

constexpr float FRAME_TIME = 1.0f / 60.0f;

} // namespace

TEST(WindowedGame, ClosingTheWindowSavesTheGameAsLosingTheFocusDoes) {
    TempDir dir;
    WindowedGame::OpenResult opened = TavriloTest::OpenContentWindow(dir);
    if (opened.noDisplay) {
        GTEST_SKIP() << "no window can be opened here";
    }
    ASSERT_TRUE(opened.game) << opened.error;
    WindowedGame& game = *opened.game;
    // A second of play: long before the first autosave.
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrame(FRAME_TIME);
    }
    ASSERT_FALSE(game.host().prefs().Get("GameSave"));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    game.RunFrame(FRAME_TIME);
    ASSERT_TRUE(game.QuitRequested());
    game.Finish();
    const std::optional<std::string> saved = game.host().prefs().Get("GameSave");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"playerData\""), std::string::npos) << *saved;
}
