/*
 * Runs the windowed game from the command line options to an exit code. Play turns its options
 * into those of WindowedGame, opens it, then loops over frames until the window is closed or the
 * screenshot is taken. After the loop the order matters: the game finishes while the trace still
 * prints, then the trace stops, then the recording is written. Builds without a window get a Play
 * that just reports this.
 */
#include "app/PlayCommand.h"

#include <algorithm>

#if TAVRILO_HAS_WINDOW
#include <fstream>

#include "app/CheckContent.h"
#include "app/PngWriter.h"
#include "app/TracePrinter.h"
#include "app/WindowedGame.h"
#include "host/InputScript.h"
#endif

namespace Tavrilo::App {

#if TAVRILO_HAS_WINDOW

using Host::InputScriptResult;
using Host::LoadInputScript;

namespace {

// Frame times above this are cut, as the game's clock does.
constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
// The frame time of screenshots and recorded sessions: that of headless runs.
constexpr float FIXED_STEP = 1.0f / 60.0f;

// Writes the recording; empty on success, else why not.
std::string WriteRecording(const std::string& path, const Host::InputScript& script) {
    std::ofstream file(path, std::ios::binary);
    file << Host::InputScriptJson(script);
    // Closing flushes the buffered text, so a write that fails this late still shows in the stream
    // state tested next.
    file.close();
    return file ? std::string() : "cannot write the recording to " + path;
}

} // namespace

int Play(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    WindowedGame::Options gameOptions;
    if (options.inputFile) {
        InputScriptResult loaded = LoadInputScript(*options.inputFile);
        if (!loaded.ok()) {
            err << loaded.error << '\n';
            // An unreadable input script gives exit code 2; the other failures here give 1.
            return 2;
        }
        gameOptions.script = std::move(loaded.script);
    }
    gameOptions.window.hidden = options.screenshot.has_value();
    gameOptions.dataDir = options.dataDir;
    gameOptions.seed = options.seed;
    gameOptions.quality = options.quality;
    gameOptions.record = options.recordFile.has_value();
    gameOptions.autoplay = options.autoplay;
    // An empty option is passed as unset, and a folder that can't be resolved becomes an empty
    // path, which stands for the scenes built in code.
    gameOptions.contentDir = ResolveContentDir(options.contentDir.empty()
                                                   ? std::nullopt
                                                   : std::optional<std::filesystem::path>(options.contentDir))
                                 .value_or(std::filesystem::path());
    WindowedGame::OpenResult opened = WindowedGame::Open(std::move(gameOptions));
    if (opened.noDisplay) {
        err << "tavrilo play: no display to open a window on. Without one, write a frame with\n"
               "  tavrilo play --screenshot out.png      (or under a virtual display: xvfb-run -a tavrilo "
               "play)\n"
               "or run the game without any window with `tavrilo run --headless`.\n";
        return 1;
    }
    if (!opened.game) {
        err << "tavrilo play: " << opened.error << '\n';
        return 1;
    }
    WindowedGame& game = *opened.game;
    TracePrinter trace(game.host().runtime(), out);
    if (options.traceEvents) {
        trace.Install(game.host());
        if (game.Bot() != nullptr) {
            game.Bot()->onStep = [&trace](std::string_view stepId) { trace.PrintAutoplayStep(stepId); };
            game.Bot()->onGiveUp = [&trace](std::string_view note) { trace.PrintAutoplayStep(note); };
        }
    }
    const bool fixedStep = options.screenshot || options.recordFile;

    int status = 0;
    for (int frame = 1; !game.QuitRequested(); ++frame) {
        // The clock is read even when the fixed step replaces its value. A stall of 0.5 s is
        // played as 1/3 s.
        const float real = std::min(game.TakeFrameTime(), MAXIMUM_DELTA_TIME);
        game.RunFrame(fixedStep ? FIXED_STEP : real);
        // Frames count from 1 and the test follows RunFrame, so 30 frames means the picture after
        // the 30th step, at 30/60 = 0.5 s of stepped time.
        if (options.screenshot && frame >= options.frames) {
            int width = 0;
            int height = 0;
            const std::vector<unsigned char> pixels = game.ReadPixels(width, height);
            if (const std::string why = WritePng(*options.screenshot, width, height, pixels); why.empty()) {
                out << "screenshot: " << *options.screenshot << " (" << width << " x " << height << ", frame "
                    << frame << ")\n";
            } else {
                err << "tavrilo play: cannot write the screenshot to " << *options.screenshot << ": " << why
                    << "\n";
                status = 1;
            }
            break;
        }
        game.Present();
    }
    // Finish may run one more frame and unloads the scenes, so the trace is stopped after it to
    // keep those last lines. The printer is destroyed before the game, which is why it must be
    // stopped here.
    game.Finish();
    trace.Stop();
    if (options.recordFile) {
        // Recorded() is not null here, since the record option was set from this same recordFile.
        if (const std::string why = WriteRecording(*options.recordFile, *game.Recorded()); !why.empty()) {
            err << "tavrilo play: " << why << '\n';
            status = 1;
        }
    }
    return status;
}

#else

int Play(const PlayOptions& /*options*/, std::ostream& /*out*/, std::ostream& err) {
    err << "tavrilo play: this build has no window (TAVRILO_WINDOW is off); use `tavrilo run --headless`.\n";
    return 1;
}

#endif

} // namespace Tavrilo::App
