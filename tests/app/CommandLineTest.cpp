// The program's command line: what each subcommand's words become, the help of each, and refused words
// naming their flag and command.
#include "app/CommandLine.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Tavrilo::App::Command;
using Tavrilo::App::ParseCommandLine;
using testing::HasSubstr;

// Runs the real entry point and not only the parser, because help has to be printed to the output
// stream and end with code 0.
TEST(CommandLine, EveryCommandAndTheProgramHaveHelpThatListsTheirFlags) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> shows;
    };
    // The listed words are fragments, not the full text, so descriptions may be reworded freely; a
    // flag that is renamed or dropped from the help fails here. One case uses the short form -h.
    const Case cases[] = {
        {{"--help"}, {"Usage: tavrilo", "play", "run", "inspect", "check-content"}},
        {{"play", "--help"},
         {"Usage: tavrilo play", "--screenshot", "--frames", "--input", "--data-dir", "--seed", "--record",
          "--trace-events", "--autoplay"}},
        {{"run", "-h"},
         {"Usage: tavrilo run", "--headless", "--frames", "--seconds", "--frame-time", "--content-dir",
          "--trace-events", "--summary-json", "--seed", "--screenshot", "--autoplay"}},
        {{"inspect", "--help"}, {"Usage: tavrilo inspect", "registry,groups,roster,events"}},
        {{"check-content", "--help"}, {"Usage: tavrilo check-content", "DIR", "--content-dir"}},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Tavrilo::App::RunCommandLine(c.args, out, err), 0) << c.args[0];
        for (const char* text : c.shows) {
            EXPECT_THAT(out.str(), HasSubstr(text)) << c.args[0];
        }
        // Asked-for help is not an error, so nothing may reach the error stream.
        EXPECT_EQ(err.str(), "");
    }
}

TEST(CommandLine, RefusedWordsNameTheFlagAndTheCommand) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The expected texts start with the command that refused the word, or with the bare program
    // name when no command was recognised. The value 3000000000 is a whole number but exceeds
    // 2147483647, the largest signed 32-bit value, and must be refused rather than wrapped. The
    // --record case is refused because --headless selects a command that lacks that flag.
    const Case cases[] = {
        {{"fly"}, "tavrilo: unknown argument fly"},
        {{"--frames", "3"}, "tavrilo: unknown argument --frames"},
        {{"play", "--frames", "0"}, "tavrilo play: --frames: needs a whole number of at least 1, not '0'"},
        {{"play", "--frames", "3000000000"}, "tavrilo play: --frames: needs a whole number of at least 1"},
        {{"play", "--seconds", "2"}, "tavrilo play: unknown argument --seconds"},
        {{"play", "--seed", "x"}, "tavrilo play: --seed: needs a whole number, 0 or more, not 'x'"},
        {{"run", "--frames", "0"},
         "tavrilo run: --frames: needs a whole number of at least 1 without --headless"},
        {{"run", "--summary-json", "s.json"}, "tavrilo run: --summary-json requires --headless"},
        {{"inspect"}, "tavrilo inspect: table is required"},
        {{"inspect", "nothing"}, "tavrilo inspect: table: nothing not in {registry,groups,roster,events}"},
        {{"inspect", "roster", "groups"}, "tavrilo inspect: unknown argument groups"},
        {{"play", "--data-dir", ""}, "tavrilo play: --data-dir: needs a folder, not an empty word"},
        {{"play", "--record", ""}, "tavrilo play: --record: needs a file, not an empty word"},
        {{"run", "--headless", "--record", "r.json"}, "tavrilo run: unknown argument --record"},
        {{"run", "--headless", "--autoplay", "--input", "walk.json"},
         "tavrilo run: --input excludes --autoplay"},
        {{"run", "--screenshot", ""}, "tavrilo run: --screenshot: needs a file, not an empty word"},
        {{"check-content", ""}, "tavrilo check-content: dir: needs a folder, not an empty word"},
    };
    for (const Case& c : cases) {
        // Parsing alone reports the fault through the error field, without printing anything or
        // starting a command.
        const auto parsed = ParseCommandLine(c.args);
        EXPECT_THAT(parsed.error, HasSubstr(c.error));
        EXPECT_THAT(parsed.error, HasSubstr("--help' for the flags."));
        std::ostringstream out;
        std::ostringstream err;
        // The same words through the entry point must give code 2 and print exactly the parser's
        // error and a newline, so the two ways cannot drift apart.
        EXPECT_EQ(Tavrilo::App::RunCommandLine(c.args, out, err), 2) << c.error;
        EXPECT_EQ(err.str(), parsed.error + "\n");
    }
}

TEST(CommandLine, NoCommandPlaysAndRunWithoutHeadlessPlaysWithPlaysFlags) {
    // An empty error is the sign of success, so it is asserted before the options are read.
    const auto none = ParseCommandLine({});
    ASSERT_EQ(none.error, "");
    EXPECT_EQ(none.command, Command::Play);
    EXPECT_FALSE(none.play.screenshot);
    // The frame count has a default even though no screenshot was asked for, and the default seed
    // is 1, not 0.
    EXPECT_EQ(none.play.frames, Tavrilo::App::PlayOptions::DEFAULT_SCREENSHOT_FRAMES);
    EXPECT_EQ(none.play.seed, 1u);

    // Without --headless, "run" must come out as Command::Play with its values in the play
    // options, so one set of expectations serves both words.
    for (const char* command : {"play", "run"}) {
        const auto parsed = ParseCommandLine({command, "--screenshot", "out.png", "--frames", "100",
                                              "--input", "walk.json", "--data-dir", "/tmp/d", "--seed", "9"});
        ASSERT_EQ(parsed.error, "") << command;
        EXPECT_EQ(parsed.command, Command::Play);
        EXPECT_EQ(parsed.play.screenshot, "out.png");
        EXPECT_EQ(parsed.play.frames, 100);
        EXPECT_EQ(parsed.play.inputFile, "walk.json");
        EXPECT_EQ(parsed.play.dataDir, "/tmp/d");
        EXPECT_EQ(parsed.play.seed, 9u);
        // Flags that were not given stay unset, so a value of another flag has not slipped into
        // them.
        EXPECT_FALSE(parsed.play.recordFile);
        EXPECT_FALSE(parsed.play.traceEvents);
    }
    const auto recorded = ParseCommandLine({"play", "--record", "session.json", "--trace-events"});
    ASSERT_EQ(recorded.error, "");
    EXPECT_EQ(recorded.play.recordFile, "session.json");
    EXPECT_TRUE(recorded.play.traceEvents);
    // The same flag lands in play or in run, depending on which command the words selected.
    EXPECT_TRUE(ParseCommandLine({"play", "--autoplay"}).play.autoplay);
    EXPECT_TRUE(ParseCommandLine({"run", "--headless", "--autoplay"}).run.autoplay);
}

TEST(CommandLine, ValuesThatLookLikeCommandsOrNegativeNumbersStayValues) {
    // "play" and "inspect" are also names of commands; right after a flag that takes a value they
    // must not switch the command.
    const auto run = ParseCommandLine({"run", "--headless", "--input", "play", "--data-dir", "inspect"});
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.command, Command::RunHeadless);
    EXPECT_EQ(run.run.inputFile, "play");
    EXPECT_EQ(run.run.dataDir, "inspect");

    // "-2" starts with a dash but is still taken as the value, so the message speaks of the number
    // and not of an unknown flag.
    const auto negative = ParseCommandLine({"run", "--headless", "--seconds", "-2"});
    EXPECT_THAT(negative.error, HasSubstr("--seconds: needs a number of seconds, 0 or more, not '-2'"));
}

// The plain argument wins over --content-dir, even when it comes after the flag, as "--content-dir
// b a" giving "a" shows.
TEST(CommandLine, CheckContentTakesDirElseContentDirAndInspectItsTable) {
    struct Case {
        std::vector<std::string> args;
        // Empty when neither form was given, which leaves the choice of the folder to a later
        // step.
        std::optional<std::filesystem::path> dir;
    };
    const Case cases[] = {
        {{"check-content"}, std::nullopt},
        {{"check-content", "a"}, "a"},
        {{"check-content", "--content-dir", "b"}, "b"},
        {{"check-content", "--content-dir", "b", "a"}, "a"},
        {{"check-content", "run"}, "run"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseCommandLine(c.args);
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.command, Command::CheckContent);
        EXPECT_EQ(parsed.contentDir, c.dir);
    }
    const auto inspect = ParseCommandLine({"inspect", "events"});
    ASSERT_EQ(inspect.error, "");
    EXPECT_EQ(inspect.command, Command::Inspect);
    EXPECT_EQ(inspect.table, "events");
}
