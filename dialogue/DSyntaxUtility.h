// DSyntaxUtility: the reader of dialogue scripts. A script is a list of commands, each "[name]" followed by
// its parameters: "{...}" wrapped ones, in order, and bare text, which becomes the first parameter. A
// parameter "{name: value}" is named. Choices and urgent choices are list commands: their head line holds
// the parent parameters and each further line is one child (its bare text, then its wrapped values).
// Comments "/* ... */" are dropped. Reading:
//   1. The script is checked as a whole; each problem (an unclosed token, a token nested where it cannot
//      be, text before the first command, a bad branch name) is reported with its line and column, and a
//      script with any problem yields no commands.
//   2. Comments go; the script is cut into command chunks, each from a "[" to the next one.
//   3. Each chunk gives its name (between the first "[" and "]"), its wrapped parameters in order and, when
//      there is bare text left, that text as the first parameter.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DSyntaxSettings.h"

namespace DialogueSyntax::DSyntaxUtility {

struct Command {
    virtual ~Command() = default;

    std::string name;
    std::vector<std::string> parameters;
    // The chunk the command was read from.
    std::string rawText;
};

struct ListCommand final : Command {
    // One list per child line: its bare text first, then its wrapped values.
    std::vector<std::vector<std::string>> childParameters;
};

struct Parameter {
    // Empty for a parameter without a name.
    std::string name;
    std::string value;
    bool operator==(const Parameter&) const = default;
};

// A problem of a script, at its line and column (both from 1; columns count characters).
struct ScriptError {
    int line = 0;
    int column = 0;
    std::string message;
    // "<line>:<column>: <message>".
    std::string Text() const;
};

struct ReadResult {
    // List commands are ListCommand objects.
    std::vector<std::unique_ptr<Command>> commands;
    std::vector<ScriptError> errors;
    bool Ok() const { return errors.empty(); }
};

// Every problem of the script, in the order met.
std::vector<ScriptError> Check(std::string_view script, const DSyntaxSettings& settings = {});
// Reads the script, or reports why it cannot.
ReadResult Read(std::string_view script, const DSyntaxSettings& settings = {});

// The script cut at each separator command ("[" separator "]"): one text per group, each starting with
// the separator; text before the first one is dropped.
std::vector<std::string> SplitGroups(std::string_view script, std::string_view separator,
                                     const DSyntaxSettings& settings = {});
// The command chunks of a script without comments: each from a command opening to the next, trimmed.
std::vector<std::string> SplitCommandChunks(std::string_view script, const DSyntaxSettings& settings = {});
Command ReadCommand(std::string_view chunk, const DSyntaxSettings& settings = {});
ListCommand ReadListCommand(std::string_view chunk, const DSyntaxSettings& settings = {});
// A parameter's name (before the name token, trimmed) and value (after it, trimmed); no name without one.
Parameter ReadParameter(std::string_view text, const DSyntaxSettings& settings = {});

// The value of the first parameter named name (case-insensitive), or defaultValue.
std::string GetParameter(const Command& command, std::string_view name, std::string_view defaultValue = "",
                         const DSyntaxSettings& settings = {});
// The parameter at index unless it is a named one, or defaultValue.
std::string GetParameter(const Command& command, int index, std::string_view defaultValue = "",
                         const DSyntaxSettings& settings = {});

} // namespace DialogueSyntax::DSyntaxUtility
