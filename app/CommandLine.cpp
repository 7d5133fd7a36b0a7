/*
 * Turns the words after the program's name into one command with its options, then runs it.
 * ParseCommandLine registers the subcommands with the parser, which checks flag texts and stores
 * them in one Words; the chosen subcommand then decides whether that becomes PlayOptions,
 * RunOptions, a table name or a content folder. Rules that need several flags at once are tested
 * after parsing, because a flag's check sees one text at a time. RunCommandLine looks at help and
 * error before the command, and ParseRunArguments reuses the same parser with "run" put in front.
 */
#include "app/CommandLine.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <CLI/CLI.hpp>

#include "app/CheckContent.h"
#include "app/Inspect.h"

namespace Tavrilo::App {

namespace {

// The words of every subcommand's flags as the parser stores them; only one subcommand is read per run.
struct Words {
    bool headless = false;
    bool traceEvents = false;
    bool autoplay = false;
    // Unset when the flag is not given, which keeps --frames 0 apart from no --frames.
    std::optional<long> frames;
    std::optional<double> seconds;
    float frameTime = RunOptions{}.frameTime;
    std::string dataDir;
    std::string contentDir;
    std::string inputFile;
    std::string summaryJson;
    std::string profileJson;
    std::string screenshot;
    std::string recordFile;
    std::uint64_t seed = Platform::Random::DEFAULT_SEED;
    std::string quality;
    std::string table;
    std::string dir;
};

// The whole text as a number of type T (no leading '+', no hex, no spaces, no sign for unsigned types).
template <class T> std::optional<T> ReadNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so ptr short of end means leftover
    // text: "12x" reads 12 and is refused. Empty text and a value too large for T set ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The check of a number flag: the value reads as a T that accept takes, else "needs <what>, not '<text>'"
// (the parser puts the flag's name in front).
template <class T, class Accept>
std::function<std::string(const std::string&)> Needs(std::string what, Accept accept) {
    // The parser takes an empty string as a pass and other text as the error. The lambda owns its
    // copies of what and accept, since it is called after Needs has returned. For play --frames 0
    // the text reads as 0, accept refuses it, and the message is "needs a whole number of at least
    // 1, not '0'".
    return [what = std::move(what), accept](const std::string& text) {
        const std::optional<T> value = ReadNumber<T>(text);
        return value && accept(*value) ? std::string() : "needs " + what + ", not '" + text + "'";
    };
}

// The check of a flag that names a file or folder: an empty word would stand for the flag not given.
std::function<std::string(const std::string&)> Names(std::string what) {
    return [what = std::move(what)](const std::string& text) {
        return text.empty() ? "needs " + what + ", not an empty word" : std::string();
    };
}

// The upper bound is there because PlayOptionsOf casts the count to int.
bool IsFramesToDraw(long frames) {
    return frames >= 1 && frames <= INT_MAX;
}

// The quality levels by their command-line names, lowest first (the index is the level).
constexpr std::array<std::string_view, 3> QUALITY_NAMES = {"low", "medium", "high"};

// "medium" gives 1. A name outside the table gives none, and so does the empty word left when
// --quality is absent, which leaves the level to the device.
std::optional<int> QualityOf(const std::string& name) {
    for (std::size_t i = 0; i < QUALITY_NAMES.size(); ++i) {
        if (QUALITY_NAMES[i] == name) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// The flags play and run share: the screenshot, the input script or the autoplay bot, the save folder,
// the seed and the quality level.
CLI::Option* AddGameFlags(CLI::App& command, Words& words) {
    CLI::Option* input =
        command.add_option("--input", words.inputFile, "Plays an input script of timed pointer events")
            ->type_name("FILE")
            ->check(Names("a file"));
    command.add_flag("--autoplay", words.autoplay, "A bot plays the finger through the hub's route")
        ->excludes(input);
    command
        .add_option("--data-dir", words.dataDir, "Keeps the save in DIR (default: the user's data folder)")
        ->type_name("DIR")
        ->check(Names("a folder"));
    command
        .add_option("--content-dir", words.contentDir,
                    "Loads the scenes from DIR (default: TAVRILO_CONTENT_DIR, then the nearest content/)")
        ->type_name("DIR")
        ->check(Names("a folder"));
    command
        .add_option("--seed", words.seed,
                    "Seeds the game's random engine (default " +
                        std::to_string(Platform::Random::DEFAULT_SEED) + ")")
        ->type_name("N")
        ->check(Needs<std::uint64_t>("a whole number, 0 or more", [](std::uint64_t) { return true; }));
    command
        .add_option("--quality", words.quality,
                    "Renders at this quality level (default: the device's; low turns depth of field off)")
        ->type_name("low|medium|high")
        ->check([](const std::string& text) {
            return QualityOf(text) ? std::string() : "needs low, medium or high, not '" + text + "'";
        });
    // The screenshot option is handed back so that AddRun can bar it from headless runs; AddPlay
    // ignores it.
    return command
        .add_option("--screenshot", words.screenshot,
                    "Draws --frames frames off screen and writes the last one as a PNG")
        ->type_name("FILE.png")
        ->check(Names("a file"));
}

void AddPlay(CLI::App& app, Words& words) {
    CLI::App* play = app.add_subcommand("play", "Plays the game in a window; the mouse is the finger");
    AddGameFlags(*play, words);
    play->add_option("--frames", words.frames, "Frames to draw before the screenshot (default 30)")
        ->type_name("N")
        ->check(Needs<long>("a whole number of at least 1", IsFramesToDraw));
    play->add_option("--record", words.recordFile,
                     "Writes the session's pointer input as an input script (frames then step 1/60 s)")
        ->type_name("FILE")
        ->check(Names("a file"));
    play->add_flag("--trace-events", words.traceEvents,
                   "Prints \"<frame> <field name>\" per raised bus field, as a headless run does");
}

// --headless is added first because the flags after it refer to its option: the headless ones need
// it and --screenshot excludes it. --frames goes with both kinds of run, so its check here lets 0
// through and ParseCommandLine refuses 0 for a windowed run.
void AddRun(CLI::App& app, Words& words) {
    CLI::App* run = app.add_subcommand(
        "run", "Runs the game: in a window as play does, or with --headless at a fixed frame time");
    CLI::Option* headless =
        run->add_flag("--headless", words.headless, "Runs without a window, for --frames or --seconds");
    AddGameFlags(*run, words)->excludes(headless);
    CLI::Option* frames =
        run->add_option("--frames", words.frames, "Frames to run headless, or to draw before the screenshot")
            ->type_name("N")
            ->check(Needs<long>("a whole number of frames, 0 or more", [](long n) { return n >= 0; }));
    // from_chars also reads "inf" and "nan", hence the isfinite test. Excluding --frames leaves
    // FramesToRun one source for the length of a run.
    run->add_option("--seconds", words.seconds,
                    "Seconds of game time to run headless (a frame counts at most 1/3 s of it)")
        ->type_name("SECONDS")
        ->check(Needs<double>("a number of seconds, 0 or more",
                              [](double s) { return s >= 0.0 && std::isfinite(s); }))
        ->needs(headless)
        ->excludes(frames);
    // Read as a float, the type of MIN_FRAME_TIME, so that 0.0001 gives the very same value and
    // just passes.
    run->add_option("--frame-time", words.frameTime, "Seconds of game time per frame (default 1/60)")
        ->type_name("SECONDS")
        ->check(Needs<float>("a number of seconds of at least 0.0001",
                             [](float t) { return t >= MIN_FRAME_TIME && std::isfinite(t); }))
        ->needs(headless);
    run->add_flag("--trace-events", words.traceEvents, "Prints \"<frame> <field name>\" per raised bus field")
        ->needs(headless);
    run->add_option("--summary-json", words.summaryJson, "Writes what the run ended with as JSON")
        ->type_name("FILE")
        ->check(Names("a file"))
        ->needs(headless);
    run->add_option("--profile", words.profileJson,
                    "Writes frame times (median, p99, max) per phase and roster system as JSON")
        ->type_name("FILE")
        ->needs(headless);
}

void AddInspect(CLI::App& app, Words& words) {
    CLI::App* inspect = app.add_subcommand("inspect", "Prints one of the game's fixed tables");
    // These names repeat the ones Inspect compares with, so a new table has to be added in both
    // places.
    inspect->add_option("table", words.table, "The table to print")
        ->required()
        ->check(CLI::IsMember({"registry", "groups", "roster", "events"}));
}

void AddCheckContent(CLI::App& app, Words& words) {
    CLI::App* check = app.add_subcommand(
        "check-content",
        "Checks every content file and prints each problem as <file>: <json path>: <reason>");
    check
        ->add_option("dir", words.dir,
                     "The content folder (default: --content-dir, TAVRILO_CONTENT_DIR, "
                     "then the nearest content/)")
        ->type_name("DIR")
        ->check(Names("a folder"));
    check->add_option("--content-dir", words.contentDir, "The content folder, when DIR is not given")
        ->type_name("DIR")
        ->check(Names("a folder"));
}

// Serves play and the windowed run. The run subcommand registers no --record and ties
// --trace-events to --headless, so for a windowed run those two keep their defaults.
PlayOptions PlayOptionsOf(const Words& words) {
    PlayOptions options;
    options.contentDir = words.contentDir;
    // Copied only when given, as are the input and record files below, so otherwise the field
    // keeps what PlayOptions starts with.
    if (!words.screenshot.empty()) {
        options.screenshot = words.screenshot;
    }
    // The cast loses nothing: play's flag check, or the test in ParseCommandLine for a windowed
    // run, has held the count between 1 and INT_MAX.
    options.frames = static_cast<int>(words.frames.value_or(PlayOptions::DEFAULT_SCREENSHOT_FRAMES));
    if (!words.inputFile.empty()) {
        options.inputFile = words.inputFile;
    }
    options.dataDir = words.dataDir;
    options.seed = words.seed;
    options.quality = QualityOf(words.quality);
    if (!words.recordFile.empty()) {
        options.recordFile = words.recordFile;
    }
    options.traceEvents = words.traceEvents;
    options.autoplay = words.autoplay;
    return options;
}

// Empty words are passed on as empty paths, which RunHeadless reads as no script, no summary, no
// profile or the default content folder.
RunOptions RunOptionsOf(const Words& words) {
    RunOptions options;
    options.frames = words.frames;
    options.seconds = words.seconds;
    options.frameTime = words.frameTime;
    options.dataDir = words.dataDir;
    options.contentDir = words.contentDir;
    options.inputFile = words.inputFile;
    options.autoplay = words.autoplay;
    options.traceEvents = words.traceEvents;
    options.summaryJson = words.summaryJson;
    options.profileJson = words.profileJson;
    options.seed = words.seed;
    options.quality = QualityOf(words.quality);
    return options;
}

// The shortest text that reads back as value.
template <class T> std::string NumberText(T value) {
    // The shortest form of a double has at most 24 characters, so 32 are enough. to_chars writes
    // no terminator; the length comes from written.ptr.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// "tavrilo run: <why>" and where the command's flags are described.
std::string Refusal(const CLI::App& app, const std::string& why) {
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    const std::string command =
        chosen.empty() ? app.get_name() : app.get_name() + " " + chosen[0]->get_name();
    return command + ": " + why + "\nRun '" + command + " --help' for the flags.";
}

} // namespace

ParsedCommand ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommand parsed;
    Words words;
    CLI::App app("Tavrilo, a one-finger 3D action game. Without a subcommand it plays the game in a window.",
                 "tavrilo");
    app.require_subcommand(0, 1);
    // Unknown words are refused below, naming the first one (the subcommands inherit this).
    app.allow_extras();
    // The subcommands are added after allow_extras because a subcommand copies the setting when it
    // is created.
    AddPlay(app, words);
    AddRun(app, words);
    AddInspect(app, words);
    AddCheckContent(app, words);
    try {
        // The parser takes the words last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::Success&) {
        // Success is itself a kind of ParseError, so it has to be caught first or --help would be
        // reported as a refusal. app.help() describes the chosen subcommand when there is one.
        parsed.help = app.help();
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.error = Refusal(app, error.what());
        return parsed;
    }

    // Passing true asks for the subcommand's leftovers too. Flags given without a subcommand also
    // end here: tavrilo --autoplay is refused, since the flag belongs to play and run.
    if (const std::vector<std::string> unknown = app.remaining(true); !unknown.empty()) {
        parsed.error = Refusal(app, "unknown argument " + unknown.front());
        return parsed;
    }
    const std::string chosen = app.get_subcommands().empty() ? "play" : app.get_subcommands()[0]->get_name();
    if (chosen == "inspect") {
        parsed.command = Command::Inspect;
        parsed.table = words.table;
    } else if (chosen == "check-content") {
        parsed.command = Command::CheckContent;
        // DIR wins when both are given. With neither, contentDir stays unset, which lets
        // ResolveContentDir go on to the environment and the search.
        if (!words.dir.empty() || !words.contentDir.empty()) {
            parsed.contentDir = words.dir.empty() ? words.contentDir : words.dir;
        }
    } else if (chosen == "run" && words.headless) {
        // Tested here because it needs two flags: 1e9 s at 0.0001 s a frame would take 1e13
        // frames, above the limit of 1e12. A quotient that overflows to infinity is refused as
        // well.
        if (words.seconds && !(FramesForSeconds(*words.seconds, words.frameTime) <= MAX_FRAMES_FOR_SECONDS)) {
            parsed.error = Refusal(app, "--seconds: " + NumberText(*words.seconds) + " s of game time at " +
                                            NumberText(words.frameTime) + " s a frame takes more than " +
                                            NumberText(MAX_FRAMES_FOR_SECONDS) + " frames");
            return parsed;
        }
        parsed.command = Command::RunHeadless;
        parsed.run = RunOptionsOf(words);
    } else if (words.frames && !IsFramesToDraw(*words.frames)) {
        // Only a windowed run gets here, with --frames 0 or a count above INT_MAX; play's own flag
        // check has refused both already.
        parsed.error = Refusal(app, "--frames: needs a whole number of at least 1 without --headless, not '" +
                                        std::to_string(*words.frames) + "'");
    } else {
        parsed.command = Command::Play;
        parsed.play = PlayOptionsOf(words);
    }
    return parsed;
}

RunArguments ParseRunArguments(const std::vector<std::string>& args) {
    std::vector<std::string> words{"run"};
    words.insert(words.end(), args.begin(), args.end());
    const ParsedCommand parsed = ParseCommandLine(words);
    // The error comes first: after a refusal command still holds Play, and the test below would
    // blame a missing --headless instead.
    if (!parsed.error.empty()) {
        return {{}, parsed.error};
    }
    if (parsed.command != Command::RunHeadless) {
        return {
            {},
            "tavrilo run: without --headless the game runs in a window; add --headless to run without one"};
    }
    return {parsed.run, {}};
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedCommand parsed = ParseCommandLine(args);
    // Help and errors are settled before the switch, because both can leave command at Play, which
    // would start the game.
    if (!parsed.help.empty()) {
        out << parsed.help;
        return 0;
    }
    if (!parsed.error.empty()) {
        err << parsed.error << '\n';
        return 2;
    }
    switch (parsed.command) {
    case Command::Play:
        return Play(parsed.play, out, err);
    case Command::RunHeadless:
        return RunHeadless(parsed.run, out, err);
    case Command::Inspect:
        return Inspect(parsed.table, out) ? 0 : 2;
    case Command::CheckContent:
        return CheckContent(parsed.contentDir, out, err);
    }
    return 2;
}

} // namespace Tavrilo::App
