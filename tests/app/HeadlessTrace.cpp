/*
 * Runs the game headless with a recorded input script, splits the printed trace into frame and
 * field pairs, and picks out the frames of one field for the end-to-end tests.
 */
#include "HeadlessTrace.h"

#include <sstream>

#include <gtest/gtest.h>

#include "app/HeadlessRun.h"
#include "tests/kit/TestHost.h"

namespace TavriloTest {

std::vector<TraceLine> RunTraced(const std::filesystem::path& script, double seconds,
                                 const std::filesystem::path& dataDir) {
    Tavrilo::App::RunOptions options;
    options.seconds = seconds;
    options.dataDir = dataDir;
    options.inputFile = RepositoryPath(script);
    options.traceEvents = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Tavrilo::App::RunHeadless(options, out, err), 0) << err.str();
    std::vector<TraceLine> trace;
    std::istringstream lines(out.str());
    TraceLine line;
    // Reads word pairs, not lines: an entry's text must be free of blanks, and reading ends at the
    // first pair that does not begin with a number.
    while (lines >> line.frame >> line.field) {
        trace.push_back(line);
    }
    return trace;
}

std::vector<long> FramesOf(const std::vector<TraceLine>& trace, std::string_view field) {
    std::vector<long> frames;
    for (const TraceLine& line : trace) {
        if (line.field == field) {
            frames.push_back(line.frame);
        }
    }
    return frames;
}

} // namespace TavriloTest
