// The command line of `tavrilo`, read by one parser for the program and each subcommand (each with
// --help): play (also what no subcommand does), run, inspect and check-content. `run` without --headless
// is the windowed game and takes play's flags; with --headless it takes the flags of a headless run.
// Refused words name the flag and the command, and point at the command's --help.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/PlayCommand.h"

namespace Tavrilo::App {

enum class Command { Play, RunHeadless, Inspect, CheckContent };

struct ParsedCommand {
    Command command = Command::Play;
    // For Play (`play`, or `run` without --headless).
    PlayOptions play;
    // For RunHeadless.
    RunOptions run;
    // For Inspect: the table to print.
    std::string table;
    // For CheckContent: the folder named by DIR or --content-dir.
    std::optional<std::filesystem::path> contentDir;
    // The help text when --help was asked for (nothing runs then).
    std::string help;
    // Why the words were refused; empty when they were read.
    std::string error;
};

// Reads the words after the program's name; runs nothing.
ParsedCommand ParseCommandLine(const std::vector<std::string>& args);

struct RunArguments {
    RunOptions options;
    // Why the arguments were refused, or why they are no headless run; empty when they were read.
    std::string error;
};

// Reads the words after "run" for a headless run.
RunArguments ParseRunArguments(const std::vector<std::string>& args);

// Reads the words after the program's name and runs the command; returns the exit code: the command's,
// 0 after help, 2 for refused words. Help and the commands' output go to out, errors to err.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace Tavrilo::App
