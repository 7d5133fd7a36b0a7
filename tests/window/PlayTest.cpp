// `tavrilo play` runs the game itself: a scripted drag under a virtual display writes a screenshot of
// the held pad and the walking hero. Skips when no window can be opened.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/platform/TempDir.h"

TEST(PlayCommand, AScriptedDragPlaysTheGameAndWritesTheScreenshot) {
    {
        Platform::Log log(false);
        Platform::SdlWindow::Options probe;
        probe.hidden = true;
        if (!Platform::SdlWindow(probe, &log).IsOpen()) {
            GTEST_SKIP() << "no window can be opened here";
        }
    }
    TempDir dir;
    const std::string shot = (dir.Path() / "walk.png").string();
    // The walk of tests/e2e/walk.json on the window's 540 x 960 screen: press at the centre, drag right.
    const std::string script = (dir.Path() / "walk.json").string();
    std::ofstream(script) << R"([{"t": 0.5, "type": "press", "x": 270, "y": 480},
                                 {"t": 0.6, "type": "move", "x": 470, "y": 480},
                                 {"t": 3.7, "type": "release"}])";
    const std::string data = dir.Path().string();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Tavrilo::App::RunCommandLine(
                  {"play", "--screenshot", shot, "--frames", "100", "--input", script, "--data-dir", data},
                  out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find("frame 100"), std::string::npos) << out.str();
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}
