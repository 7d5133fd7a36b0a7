// `tavrilo play` runs the game itself: the scripted walk of tests/e2e/walk.json, in reference screen units
// as headless runs take it, plays in the 540 x 960 window; the screenshot shows the pad where the headless
// run lays it out, scaled to the window. Skips when no window can be opened.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Picture.h"
#include "app/CommandLine.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiLayoutPass.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

using Platform::Rect;
using Platform::Vec2;

namespace {

constexpr int FRAMES = 100;
// The default window is the reference screen at half size.
constexpr float WINDOW_SCALE = 0.5f;

constexpr const char* WALK_SCRIPT = "tests/e2e/walk.json";

// The screen bounds of the pad's base and knob after FRAMES frames of the walk in a headless run.
struct PadLayout {
    Rect base;
    Rect knob;
};

PadLayout HeadlessPad() {
    PadLayout pad;
    TavriloTest::TestHost host({.input = WALK_SCRIPT});
    if (!host.IsOpen()) {
        return pad;
    }
    host->StartGame();
    host.Frames(FRAMES);
    for (const Platform::UiElement& e : Platform::UiLayoutPass::Run(
             host->scenes(), host->services().screen->Size(), Platform::Camera::Main(host->scenes()))) {
        if (e.object->name == "base") {
            pad.base = e.bounds;
        } else if (e.object->name == "knob") {
            pad.knob = e.bounds;
        }
    }
    host->runtime().Quit();
    return pad;
}

} // namespace

TEST(PlayCommand, TheWalkScriptDrawsThePadWhereTheHeadlessRunLaysItOutScaledToTheWindow) {
    if (!CanOpenAWindow()) {
        GTEST_SKIP() << "no window can be opened here";
    }
    TempDir dir;
    const std::string shot = (dir.Path() / "walk.png").string();
    const std::string script = TavriloTest::RepositoryPath(WALK_SCRIPT).string();
    const std::string data = (dir.Path() / "play").string();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Tavrilo::App::RunCommandLine(
                  {"play", "--screenshot", shot, "--frames", "100", "--input", script, "--data-dir", data},
                  out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find("(540 x 960, frame 100)"), std::string::npos) << out.str();

    const PadLayout pad = HeadlessPad();
    // Pressed at the reference screen's centre and dragged right past the pad's reach.
    EXPECT_EQ(pad.base.Center(), Vec2(540, 960));
    EXPECT_GT(pad.knob.Center().x, pad.base.Center().x + 100.0f);

    const TavriloTest::Picture picture(shot);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    auto scaled = [](Vec2 units) { return units * WINDOW_SCALE; };
    const float reach = pad.base.Width() * 0.5f;
    // The near-white knob, the see-through ring between the knob and the edge, and plain grass beyond.
    const float knob = picture.LuminanceAt(scaled(pad.knob.Center()));
    const float ring = picture.LuminanceAt(scaled(pad.base.Center() - Vec2{reach * 0.8f, 0.0f}));
    const float grass = picture.LuminanceAt(scaled(pad.base.Center() - Vec2{reach * 1.5f, 0.0f}));
    EXPECT_GT(knob, 0.9f);
    EXPECT_GT(ring, grass + 0.08f);
    // Nothing of the pad in the top right corner, where the reference centre falls in window pixels.
    const float corner = picture.LuminanceAt(Vec2{530, 950});
    EXPECT_LT(corner, grass + 0.04f);
}
