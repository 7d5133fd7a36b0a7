// The game on the repository's content in a hidden window (and a fixture around it), and desktop mouse
// events pushed into SDL's queue as the window system sends them (window points, y down).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/WindowedGame.h"
#include "tests/platform/TempDir.h"

namespace TavriloTest {

// Opens the game on the content folder (ctest sets TAVRILO_SOURCE_DIR), keeping its save in dir; check
// noDisplay before the game.
inline Tavrilo::App::WindowedGame::OpenResult OpenContentWindow(const TempDir& dir) {
    Tavrilo::App::WindowedGame::Options options;
    options.window.hidden = true;
    options.dataDir = dir.Path();
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    EXPECT_NE(root, nullptr) << "ctest sets TAVRILO_SOURCE_DIR";
    options.contentDir = std::filesystem::path(root != nullptr ? root : ".") / "content";
    options.echoLog = false;
    return Tavrilo::App::WindowedGame::Open(std::move(options));
}

// A test on the game in a hidden window: skipped when no window can be opened; the game's scenes end
// with the test.
struct ContentWindowTest : ::testing::Test {
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    void SetUp() override {
        Tavrilo::App::WindowedGame::OpenResult opened = OpenContentWindow(dir);
        if (opened.noDisplay) {
            GTEST_SKIP() << "no window can be opened here";
        }
        ASSERT_TRUE(opened.game) << opened.error;
        game = std::move(opened.game);
    }
    void TearDown() override {
        if (game) {
            game->Finish();
        }
    }

    TempDir dir;
    std::unique_ptr<Tavrilo::App::WindowedGame> game;
};

// A left-button press (SDL_MOUSEBUTTONDOWN) or release (SDL_MOUSEBUTTONUP) at a window point.
inline void PushLeftButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A mouse motion (SDL_MOUSEMOTION) to a window point.
inline void PushMouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

} // namespace TavriloTest
