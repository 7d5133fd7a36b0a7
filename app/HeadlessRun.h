// `tavrilo run --headless`: runs the game without a window at a fixed frame time for a number of frames or
// seconds of game time, with an optional input script or the autoplay bot on the pointer, a trace of every
// raised bus field and of every vibration request on standard output ("<frame> <field name>", "<frame>
// vibrate=40ms"), a JSON summary and a JSON frame-time profile. The same arguments (the seed among them) give
// the same trace and summary.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/time/Random.h"

namespace Tavrilo::App {

struct RunOptions {
    std::optional<long> frames;
    std::optional<double> seconds;
    // Seconds of game time per frame.
    float frameTime = 1.0f / 60.0f;
    std::filesystem::path dataDir;
    // The content folder; empty: TAVRILO_CONTENT_DIR, then the nearest content/ folder. The run needs one.
    std::filesystem::path contentDir;
    std::filesystem::path inputFile;
    // The autoplay bot plays the finger (host/AutoplayBot.h); not with an input script.
    bool autoplay = false;
    bool traceEvents = false;
    std::filesystem::path summaryJson;
    // The seed of the game's random engine; the summary records it.
    std::uint64_t seed = Platform::Random::DEFAULT_SEED;
    // Where to write the frame-time profile (per frame, phase and system); empty: nothing is timed.
    std::filesystem::path profileJson;
    // The quality level chosen on the command line (0 low, 1 medium, 2 high); unset: the device's.
    std::optional<int> quality;
};

// The shortest frame time a run takes, in seconds: below it the game's clocks stop telling frames apart.
inline constexpr float MIN_FRAME_TIME = 0.0001f;
// The most frames --seconds may ask for (at 1/60 s a frame, over 500 years of game time).
inline constexpr double MAX_FRAMES_FOR_SECONDS = 1e12;

// The frames that reach seconds of game time at frameTime: a frame counts frameTime of game time, and at most
// the clocks' 1/3 s, so a longer frame time takes more frames than seconds / frameTime.
double FramesForSeconds(double seconds, float frameTime);

// The number of frames the options ask for: frames, or enough frames of frameTime to reach seconds.
long FramesToRun(const RunOptions& options);

// Runs the game; returns the process exit code. The trace and the closing summary line go to out,
// diagnostics to err.
int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);

} // namespace Tavrilo::App
