// A headless run of an input script with its trace read back: the e2e tests of the app look at the frames
// in which fields were raised.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace TavriloTest {

struct TraceLine {
    long frame = 0;
    // A bus field's name, or a trace entry of another kind ("vibrate=40ms").
    std::string field;
};

// `tavrilo run --headless --trace-events` for seconds of game time with the input script (relative to the
// repository) on the data folder; the run must succeed.
std::vector<TraceLine> RunTraced(const std::filesystem::path& script, double seconds,
                                 const std::filesystem::path& dataDir);

// The frames in which field was raised, in order.
std::vector<long> FramesOf(const std::vector<TraceLine>& trace, std::string_view field);

} // namespace TavriloTest
