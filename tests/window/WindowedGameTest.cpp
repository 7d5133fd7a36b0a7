// The game in its window: closing the window is the app going to the background, so the game saves as a
// phone does on losing focus. The close is pushed into SDL's queue as the desktop sends it. Skips when no
// window can be opened.
#include "app/WindowedGame.h"

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/platform/TempDir.h"

using Tavrilo::App::WindowedGame;

namespace {

constexpr float FRAME_TIME = 1.0f / 60.0f;

} // namespace

TEST(WindowedGame, ClosingTheWindowSavesTheGameAsLosingTheFocusDoes) {
    TempDir dir;
    WindowedGame::Options options;
    options.window.hidden = true;
    options.dataDir = dir.Path();
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "ctest sets TAVRILO_SOURCE_DIR";
    options.contentDir = std::filesystem::path(root) / "content";
    options.echoLog = false;
    WindowedGame::OpenResult opened = WindowedGame::Open(std::move(options));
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
