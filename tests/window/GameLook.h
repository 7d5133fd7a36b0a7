// The game itself in a hidden window at the reference size, for the look tests that read its drawn frames
// back: the started game, drawing and reading a frame (written as name.png under TAVRILO_SCREENSHOT_DIR
// when that is set), the screen bounds of an interface object and the pixels in a rectangle that pass a
// test. SetUp skips when no window can be opened.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "WindowFixture.h"
#include "app/PngWriter.h"
#include "platform/ui/UiLayoutPass.h"
#include "tests/kit/TestHost.h"

struct GameLook : WindowFixture {
    std::unique_ptr<TavriloTest::TestHost> game;

    void SetUp() override {
        // The reference screen itself: icons and texts are drawn at the size they are laid out at.
        windowOptions.width = Platform::Screen::REFERENCE_WIDTH;
        windowOptions.height = Platform::Screen::REFERENCE_HEIGHT;
        WindowFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        game = std::make_unique<TavriloTest::TestHost>();
        ASSERT_TRUE(game->IsOpen());
        (*game)->SetScreen(window->GetScreen());
        (*game)->StartGame();
    }
    void TearDown() override {
        if (game) {
            (*game)->runtime().Quit();
        }
    }
    void Seconds(float seconds) { game->Frames(static_cast<int>(seconds * 60.0f)); }
    void Draw(const std::string& name) {
        renderer->RenderFrame((*game)->scenes());
        pixels = renderer->ReadPixels(width, height);
        if (const char* dir = std::getenv("TAVRILO_SCREENSHOT_DIR"); dir != nullptr && *dir != '\0') {
            Tavrilo::App::WritePng(std::string(dir) + "/" + name + ".png", width, height, pixels);
        }
    }
    Platform::Rect BoundsOf(const Platform::SceneObject& object) const {
        for (const Platform::UiElement& e : Platform::UiLayoutPass::Run(
                 (*game)->scenes(), window->GetScreen().Size(), Platform::Camera::Main((*game)->scenes()))) {
            if (e.object == &object) {
                return e.bounds;
            }
        }
        ADD_FAILURE() << "no interface element " << object.name;
        return {};
    }
    template <class Test> int PixelsIn(Platform::Rect r, Test test) const {
        const Platform::Vec2 lo = window->GetScreen().ToPixels(r.min);
        const Platform::Vec2 hi = window->GetScreen().ToPixels(r.Max());
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                n += test(AtPixel(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    Platform::Vec3 OnScreen(Platform::Vec3 world) const {
        return Platform::Camera::Main((*game)->scenes())->WorldToScreenPoint(world);
    }
};
