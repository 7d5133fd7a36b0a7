// The game in a hidden window at the reference size, for the looks of the economy and the buildings: its
// frames drawn and read back (and written as PNGs under TAVRILO_SCREENSHOT_DIR when set), the screen bounds
// of interface objects and the pixels inside them. Skips when no window can be opened.
#pragma once

#include <cstdlib>
#include <string>

#include "WindowFixture.h"
#include "app/PngWriter.h"
#include "framework/event/GameEvent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResItemList.h"
#include "game/player/PlayerComponent.h"
#include "game/shell/Singleton.h"
#include "platform/ui/UiLayoutPass.h"
#include "tests/kit/TestHost.h"

namespace TavriloTest {

// Brown: red over green over blue.
inline bool IsWoody(const Rgb& c) {
    return c.r > c.g + 0.08f && c.g > c.b;
}

struct EconomyLook : WindowFixture {
    std::unique_ptr<TavriloTest::TestHost> game;

    void SetUp() override { Open({}, nullptr); }
    // Opens the window and starts the game with the host's options, on the stored document when given, and
    // runs startFrames frames (by default past the loading screen's fade, which covers and blocks the start).
    void Open(const TavriloTest::TestHostOptions& options, const char* stored, int startFrames = 60) {
        // The reference screen itself: icons and texts are drawn at the size they are laid out at.
        windowOptions.width = Platform::Screen::REFERENCE_WIDTH;
        windowOptions.height = Platform::Screen::REFERENCE_HEIGHT;
        WindowFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        game = std::make_unique<TavriloTest::TestHost>(options);
        ASSERT_TRUE(game->IsOpen());
        if (stored != nullptr) {
            (*game)->prefs().Set(Tavrilo::Singleton::SaveDataPath, stored);
        }
        (*game)->SetScreen(window->GetScreen());
        (*game)->StartGame();
        game->Frames(startFrames);
    }
    void TearDown() override {
        if (game) {
            (*game)->runtime().Quit();
        }
    }
    Kelbrin::GameEvent& Bus() { return game->Bus(); }
    void Seconds(float seconds) { game->Frames(static_cast<int>(seconds * 60.0f)); }
    // Runs frames until ready holds, for at most seconds.
    template <class Ready> bool RunUntil(float seconds, Ready ready) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (ready()) {
                return true;
            }
            game->Frame();
        }
        return ready();
    }
    // Draws the game and reads the frame back; writes it as name.png where the environment asks.
    void Draw(const std::string& name) {
        renderer->RenderFrame((*game)->scenes());
        pixels = renderer->ReadPixels(width, height);
        if (const char* dir = std::getenv("TAVRILO_SCREENSHOT_DIR"); dir != nullptr && *dir != '\0') {
            Tavrilo::App::WritePng(std::string(dir) + "/" + name + ".png", width, height, pixels);
        }
    }
    Rgb OnScreen(Platform::Vec3 world) const {
        const Platform::Vec3 s = Platform::Camera::Main((*game)->scenes())->WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
    // The screen bounds of the interface object, in screen units.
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
    // The physical pixels inside r (screen units) for which test holds.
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
    Tavrilo::ResCollectorComponent& Collector() {
        return *Bus().GetPlayer.Raise()->owner->GetComponent<Tavrilo::ResCollectorComponent>();
    }
    const Tavrilo::ResItem& Wood() { return *Collector().resItemList->Find("item.wood"); }
};

} // namespace TavriloTest
