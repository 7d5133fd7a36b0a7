// `tavrilo play [--screenshot FILE.png] [--frames N] [--input FILE] [--data-dir DIR] [--seed N] [--record
// FILE] [--trace-events]`: the game in a window (app/WindowedGame.h), the mouse standing in for the finger
// and an input script, when given, beside it (in the reference screen units headless runs use). A recorded
// session steps 1/60 s of game time a frame (the window's swaps pace it) and its pointer input is written
// as an input script at the end. With --screenshot the window stays hidden,
// N frames (default 30) are drawn with a fixed 1/60 s step, and the last one is written as a PNG (this
// works without a display too, through SDL's offscreen driver). Without a display, plain play says so and
// how to run without one.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/time/Random.h"

namespace Tavrilo::App {

struct PlayOptions {
    static constexpr int DEFAULT_SCREENSHOT_FRAMES = 30;

    std::optional<std::string> screenshot;
    // Frames drawn before the screenshot, 1 or more.
    int frames = DEFAULT_SCREENSHOT_FRAMES;
    // An input script played into the pointer beside the mouse.
    std::optional<std::string> inputFile;
    std::string dataDir;
    // The content folder; empty: TAVRILO_CONTENT_DIR, then the nearest content/.
    std::string contentDir;
    std::uint64_t seed = Platform::Random::DEFAULT_SEED;
    // The quality level chosen on the command line (0 low, 1 medium, 2 high); unset: the device's.
    std::optional<int> quality;
    // Writes the session's pointer input there as an input script at the end; the session then runs at
    // the fixed frame time of headless runs, so the script replays headless to the same trace.
    std::optional<std::string> recordFile;
    // The autoplay bot plays the finger beside the mouse (host/AutoplayBot.h).
    bool autoplay = false;
    // Prints the trace of `tavrilo run --headless --trace-events` to the output.
    bool traceEvents = false;
};

// Plays; returns the process exit code.
int Play(const PlayOptions& options, std::ostream& out, std::ostream& err);

} // namespace Tavrilo::App
