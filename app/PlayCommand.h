// `tavrilo play [--screenshot FILE.png] [--frames N] [--input FILE] [--data-dir DIR]`: the game in a
// window (app/WindowedGame.h), the mouse standing in for the finger and an input script, when given,
// beside it (in the reference screen units headless runs use). With --screenshot the window stays hidden,
// N frames (default 30) are drawn with a fixed 1/60 s step, and the last one is written as a PNG (this
// works without a display too, through SDL's offscreen driver). Without a display, plain play says so and
// how to run without one.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace Tavrilo::App {

// args are the words after "play"; returns the process exit code.
int Play(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace Tavrilo::App
