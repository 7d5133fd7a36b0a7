// A played window session recorded as an input script replays headless to the same trace: the mouse
// events of the scripted swing are pushed into SDL's queue at window points (the 540 x 960 window, y
// down), the window session records what reached the pointer, and a headless run of the recording with
// the same seed prints the same bus fields in the same frames. Skips when no window can be opened.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "ContentWindow.h"
#include "app/HeadlessRun.h"
#include "app/TracePrinter.h"
#include "app/WindowedGame.h"
#include "host/InputScript.h"
#include "tests/kit/TestHost.h"

using Tavrilo::App::WindowedGame;
using Tavrilo::Host::InputScript;
using Tavrilo::Host::PointerEvent;

namespace {

constexpr float RECORDED_FRAME_TIME = 1.0f / 60.0f;
// The scripted swing ends by 7.5 s.
constexpr int SESSION_FRAMES = 450;
constexpr const char* SWING_SCRIPT = "tests/e2e/swing.json";

// The trace's bus field lines; vibrations reach no device in the window under a virtual display.
std::vector<std::string> BusLines(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.find("vibrate=") == std::string::npos && line.rfind("frames ", 0) != 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Pushes the mouse event as the desktop sends it, at the window point of its screen position.
void PushAsMouse(const PointerEvent& event, const Platform::Screen& screen, Platform::Vec2& last) {
    if (event.hasPosition) {
        last = event.position;
    }
    const int x = static_cast<int>(std::lround(last.x * screen.scale));
    const int y =
        static_cast<int>(std::lround(static_cast<float>(screen.pixelHeight) - last.y * screen.scale));
    switch (event.kind) {
    case PointerEvent::Kind::Press:
        TavriloTest::PushLeftButton(SDL_MOUSEBUTTONDOWN, x, y);
        break;
    case PointerEvent::Kind::Move:
        TavriloTest::PushMouseMotion(x, y);
        break;
    case PointerEvent::Kind::Release:
        TavriloTest::PushLeftButton(SDL_MOUSEBUTTONUP, x, y);
        break;
    }
}

} // namespace

TEST(RecordReplay, ARecordedWindowSessionReplaysHeadlessToTheSameTrace) {
    TempDir dir;
    WindowedGame::Options options;
    options.window.hidden = true;
    options.dataDir = dir.Path() / "window";
    options.contentDir = TavriloTest::RepositoryPath("content");
    options.echoLog = false;
    options.seed = 5;
    options.record = true;
    WindowedGame::OpenResult opened = WindowedGame::Open(std::move(options));
    if (opened.noDisplay) {
        GTEST_SKIP() << "no window can be opened here";
    }
    ASSERT_TRUE(opened.game) << opened.error;
    WindowedGame& game = *opened.game;
    std::ostringstream windowTrace;
    Tavrilo::App::TracePrinter printer(game.host().runtime(), windowTrace);
    printer.Install(game.host());

    const Tavrilo::Host::InputScriptResult swing =
        Tavrilo::Host::LoadInputScript(TavriloTest::RepositoryPath(SWING_SCRIPT).string());
    ASSERT_TRUE(swing.ok()) << swing.error;
    std::size_t next = 0;
    Platform::Vec2 last;
    for (int frame = 1; frame <= SESSION_FRAMES; ++frame) {
        const double endOfFrame = frame * static_cast<double>(RECORDED_FRAME_TIME);
        while (next < swing.script.events.size() && swing.script.events[next].t <= endOfFrame) {
            PushAsMouse(swing.script.events[next++], game.window().GetScreen(), last);
        }
        game.RunFrame(RECORDED_FRAME_TIME);
    }
    printer.Stop();
    const InputScript recorded = *game.Recorded();
    game.Finish();

    ASSERT_GE(recorded.events.size(), 3u);
    EXPECT_EQ(recorded.events.front().kind, PointerEvent::Kind::Press);
    EXPECT_EQ(recorded.events.back().kind, PointerEvent::Kind::Release);
    // The window scaled the mouse back to the reference screen the script was written in.
    EXPECT_NEAR(recorded.events.front().position.x, swing.script.events.front().position.x, 2.0f);
    EXPECT_NEAR(recorded.events.front().position.y, swing.script.events.front().position.y, 2.0f);

    const std::filesystem::path file = dir.Path() / "recorded.json";
    std::ofstream(file) << Tavrilo::Host::InputScriptJson(recorded);
    Tavrilo::App::RunOptions replay;
    replay.frames = SESSION_FRAMES;
    replay.dataDir = dir.Path() / "headless";
    replay.inputFile = file;
    replay.traceEvents = true;
    replay.seed = 5;
    std::ostringstream headlessTrace;
    std::ostringstream err;
    ASSERT_EQ(Tavrilo::App::RunHeadless(replay, headlessTrace, err), 0) << err.str();

    const std::vector<std::string> window = BusLines(windowTrace.str());
    EXPECT_NE(windowTrace.str().find(" OnStartSwinging\n"), std::string::npos) << "the session swung";
    EXPECT_EQ(window, BusLines(headlessTrace.str()));
}
