// The window's events as the game sees them: the mouse in screen units of the reference screen, and a
// close request as the app leaving the foreground. Events are pushed into SDL's queue as the desktop would
// send them. Skips when no window can be opened.
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "ContentWindow.h"
#include "WindowFixture.h"

using Platform::PointerDevice;
using Platform::PointerEvent;
using Platform::Vec2;

namespace {

struct SdlWindowTest : WindowFixture {
    PointerDevice pointer;
    std::vector<PointerEvent> events;
    std::vector<std::string> calls;

    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        pointer.AddListener(this, [this](const PointerEvent& e) { events.push_back(e); });
        window->onFocusChanged = [this](bool focused) {
            calls.emplace_back(focused ? "focus" : "focus lost");
        };
        window->onQuit = [this] { calls.emplace_back("quit"); };
        // Whatever the window manager sent on opening.
        window->PollEvents(pointer, nullptr);
        calls.clear();
    }
    void TearDown() override {
        pointer.RemoveListeners(this);
        WindowFixture::TearDown();
    }

    static void PushButton(Uint32 type, int x, int y) { TavriloTest::PushLeftButton(type, x, y); }
    static void PushMotion(int x, int y) { TavriloTest::PushMouseMotion(x, y); }
    static void PushQuit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

} // namespace

TEST_F(SdlWindowTest, TheDefaultWindowIsTheReferenceScreenAtHalfSize) {
    const Platform::Screen& screen = window->GetScreen();
    EXPECT_EQ(screen.pixelWidth, 540);
    EXPECT_EQ(screen.pixelHeight, 960);
    EXPECT_EQ(screen.width, 1080);
    EXPECT_EQ(screen.height, 1920);
    EXPECT_FLOAT_EQ(screen.scale, 0.5f);
}

TEST_F(SdlWindowTest, TheMouseArrivesInScreenUnitsFromTheBottomLeft) {
    // Window points run down from the top left of the 540 x 960 window.
    PushButton(SDL_MOUSEBUTTONDOWN, 270, 480);
    PushMotion(370, 0);
    PushButton(SDL_MOUSEBUTTONUP, 540, 960);
    window->PollEvents(pointer, nullptr);
    // The release moves the pointer to where it lifts first.
    using Kind = PointerEvent::Kind;
    const std::vector<std::pair<Kind, Vec2>> expected = {
        {Kind::Down, {540, 960}}, {Kind::Move, {740, 1920}}, {Kind::Move, {1080, 0}}, {Kind::Up, {1080, 0}}};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, expected[i].first);
        EXPECT_EQ(events[i].position, expected[i].second);
    }
}

TEST_F(SdlWindowTest, ClosingTheWindowLosesTheFocusThenQuits) {
    PushButton(SDL_MOUSEBUTTONDOWN, 270, 480);
    PushQuit();
    window->PollEvents(pointer, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"focus lost", "quit"}));
    EXPECT_TRUE(window->QuitRequested());
    // The press held while the window went will never see its release.
    EXPECT_FALSE(pointer.IsPressed());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Cancel);
}
