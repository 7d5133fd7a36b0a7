/*
 * Checks dialogue scripts and reads them into commands. Read first runs the checker over the whole
 * script; only without errors does it strip the comments, split the text at the command openings
 * and read each chunk as a plain or a list command. The checker works on the raw script, so its
 * positions still match what the writer sees. Parameters stay plain strings in the command, and
 * are split into name and value when GetParameter looks one up.
 */
#include "dialogue/DSyntaxUtility.h"

#include <cctype>
#include <optional>

#include "util/StringUtility.h"

namespace DialogueSyntax::DSyntaxUtility {

namespace SU = Morvalt::GenericUti::StringUtility;

// Gives "line:column: message", for example "3:7: command without a name".
std::string ScriptError::Text() const {
    return std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // tolower is undefined for negative values other than EOF, so the byte is made unsigned
        // first; a plain char may be negative for UTF-8 text.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Walks a script once, keeping the line and column of each byte, and reports what cannot be read.
class ScriptChecker {
public:
    // Only a view of the script and a reference to the settings are kept, so both must outlive the
    // checker.
    ScriptChecker(std::string_view script, const DSyntaxSettings& settings) : script_(script), s_(settings) {}

    // Meant for one run per object, since the position and the errors are not reset. What is still
    // open at the end is reported at its opening, after the errors found on the way, so the list
    // is not strictly ordered by position. At most one of the three places can be set here,
    // because a comment, a head and a parameter are each opened only while none is open.
    std::vector<ScriptError> Run() {
        while (i_ < script_.size()) {
            Step();
        }
        if (commentAt_) {
            Report(*commentAt_, "comment '" + s_.TOKEN_COMMENT_OPENING + "' is not closed by '" +
                                    s_.TOKEN_COMMENT_CLOSING + "'");
        }
        if (headAt_) {
            Report(*headAt_, "command '" + s_.TOKEN_COMMAND_OPENING + "' is not closed by '" +
                                 s_.TOKEN_COMMAND_CLOSING + "'");
        }
        if (parameterAt_) {
            Report(*parameterAt_, "parameter '" + s_.TOKEN_PARAMETER_OPENING + "' is not closed by '" +
                                      s_.TOKEN_PARAMETER_CLOSING + "'");
        }
        return errors_;
    }

private:
    struct Place {
        int line;
        int column;
    };

    // An empty token never matches. Otherwise a blank setting would match everywhere, and
    // advancing by its size of 0 would leave the walk stuck.
    bool At(std::string_view token) const { return !token.empty() && script_.substr(i_).starts_with(token); }
    // Moves over count bytes, counting lines and characters.
    void Advance(std::size_t count) {
        // Columns count characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and
        // add nothing. For a two-byte "é", Advance(1) moves two bytes and one column.
        for (std::size_t n = 0; n < count && i_ < script_.size(); ++n, ++i_) {
            const auto byte = static_cast<unsigned char>(script_[i_]);
            if (byte == '\n') {
                ++here_.line;
                here_.column = 1;
            } else if ((byte & 0xC0) != 0x80) {
                ++here_.column;
            }
        }
        // A character's continuation bytes belong to it.
        while (i_ < script_.size() && (static_cast<unsigned char>(script_[i_]) & 0xC0) == 0x80) {
            ++i_;
        }
    }
    void Report(Place at, std::string message) {
        errors_.push_back({at.line, at.column, std::move(message)});
    }

    // One step handles one token or character in the current state. Comments come first, so
    // nothing inside them is checked. A comment opening counts only outside heads and parameters;
    // within those it is ordinary text.
    void Step() {
        if (commentAt_) {
            if (At(s_.TOKEN_COMMENT_CLOSING)) {
                commentAt_.reset();
                Advance(s_.TOKEN_COMMENT_CLOSING.size());
            } else {
                Advance(1);
            }
            return;
        }
        if (headAt_) {
            StepInHead();
            return;
        }
        if (!parameterAt_ && At(s_.TOKEN_COMMENT_OPENING)) {
            commentAt_ = here_;
            Advance(s_.TOKEN_COMMENT_OPENING.size());
            return;
        }
        if (parameterAt_) {
            StepInParameter();
            return;
        }
        StepOutside();
    }

    void StepInHead() {
        if (At(s_.TOKEN_COMMAND_CLOSING)) {
            const std::string name = SU::Trim(head_);
            if (name.empty()) {
                Report(*headAt_, "command without a name");
            }
            // The comparison is exact, including case. The flag stays set after the head closes,
            // so that the text following it is checked as a branch name.
            inBranch_ = name == s_.COMMAND_BRANCH;
            headAt_.reset();
            Advance(s_.TOKEN_COMMAND_CLOSING.size());
        } else if (At(s_.TOKEN_COMMAND_OPENING) || At(s_.TOKEN_PARAMETER_OPENING) ||
                   At(s_.TOKEN_PARAMETER_CLOSING) || At("\n")) {
            // A head must close on its own line. The offending token is not consumed: in "[A [B]"
            // the first head is reported at its opening, and the second "[" then opens a new head
            // in the next step.
            Report(*headAt_, "command '" + s_.TOKEN_COMMAND_OPENING + "' is not closed by '" +
                                 s_.TOKEN_COMMAND_CLOSING + "'");
            headAt_.reset();
        } else {
            const std::size_t start = i_;
            Advance(1);
            // Advance may pass several bytes of one character, so everything it passed is
            // appended.
            head_ += script_.substr(start, i_ - start);
        }
    }

    void StepInParameter() {
        if (At(s_.TOKEN_PARAMETER_CLOSING)) {
            parameterAt_.reset();
            Advance(s_.TOKEN_PARAMETER_CLOSING.size());
        } else if (At(s_.TOKEN_PARAMETER_OPENING)) {
            // The walk stays in the same parameter after the report, and the next closing token
            // ends it: "{a {b}" gives one error, not a second one for a missing "}". Line breaks
            // are allowed in here.
            Report(here_, "'" + s_.TOKEN_PARAMETER_OPENING + "' inside a parameter");
            Advance(s_.TOKEN_PARAMETER_OPENING.size());
        } else if (At(s_.TOKEN_COMMAND_OPENING)) {
            Report(here_, "'" + s_.TOKEN_COMMAND_OPENING + "' inside a parameter");
            Advance(s_.TOKEN_COMMAND_OPENING.size());
        } else {
            CheckBranchName();
        }
    }

    void StepOutside() {
        if (At(s_.TOKEN_COMMAND_OPENING)) {
            headAt_ = here_;
            head_.clear();
            // From here on, bare text is accepted.
            seenCommand_ = true;
            Advance(s_.TOKEN_COMMAND_OPENING.size());
        } else if (At(s_.TOKEN_COMMAND_CLOSING)) {
            Report(here_, "'" + s_.TOKEN_COMMAND_CLOSING + "' without '" + s_.TOKEN_COMMAND_OPENING + "'");
            Advance(s_.TOKEN_COMMAND_CLOSING.size());
        } else if (At(s_.TOKEN_PARAMETER_CLOSING)) {
            Report(here_,
                   "'" + s_.TOKEN_PARAMETER_CLOSING + "' without '" + s_.TOKEN_PARAMETER_OPENING + "'");
            Advance(s_.TOKEN_PARAMETER_CLOSING.size());
        } else if (!seenCommand_ && !std::isspace(static_cast<unsigned char>(script_[i_]))) {
            // Nothing is consumed, and the flag is set to report this only once: "hi [A]" gives a
            // single error at 1:1, then "h" is read normally. The test stands before the parameter
            // opening, so a leading "{" counts as such text too.
            Report(here_, "text before the first command");
            seenCommand_ = true;
        } else if (At(s_.TOKEN_PARAMETER_OPENING)) {
            parameterAt_ = here_;
            Advance(s_.TOKEN_PARAMETER_OPENING.size());
        } else {
            CheckBranchName();
        }
    }

    // Inside the branch command's text, the tokens a branch name may not hold are reported.
    void CheckBranchName() {
        if (inBranch_) {
            for (const std::string& token : s_.invalidTokensInBranchName) {
                if (At(token)) {
                    Report(here_, "'" + token + "' in a branch name");
                    // Skips the whole token, so that a longer one is not reported again from its
                    // middle.
                    Advance(token.size());
                    return;
                }
            }
        }
        Advance(1);
    }

    // The walk's state: i_ is the byte offset, here_ the matching line and column, both starting
    // at the first character. The optional places say what is open and where it began, and head_
    // gathers the name of the open head.
    std::string_view script_;
    const DSyntaxSettings& s_;
    std::size_t i_ = 0;
    Place here_{1, 1};
    std::optional<Place> commentAt_;
    std::optional<Place> headAt_;
    std::optional<Place> parameterAt_;
    std::string head_;
    bool seenCommand_ = false;
    bool inBranch_ = false;
    std::vector<ScriptError> errors_;
};

// The chunk without its head "[name]": the head's name and what follows it.
std::pair<std::string, std::string> CutHead(std::string_view chunk, const DSyntaxSettings& s) {
    const std::string name = SU::Extract(chunk, s.TOKEN_COMMAND_OPENING, s.TOKEN_COMMAND_CLOSING, "", true);
    const std::size_t open = chunk.find(s.TOKEN_COMMAND_OPENING);
    // Searched from the opening on, so a closing token before it is not taken. If either token is
    // absent, the rest is empty; for "[A]{x}" it is "{x}".
    const std::size_t close =
        open == std::string_view::npos ? open : chunk.find(s.TOKEN_COMMAND_CLOSING, open);
    const std::string_view rest = close == std::string_view::npos
                                      ? std::string_view()
                                      : chunk.substr(close + s.TOKEN_COMMAND_CLOSING.size());
    return {name, std::string(rest)};
}

// The wrapped values of text in order, then its bare text (the rest, with wrappers removed) when there is
// any.
std::vector<std::string> ReadParameters(std::string_view text, const DSyntaxSettings& s) {
    std::vector<std::string> parameters =
        SU::ExtractAll(text, s.TOKEN_PARAMETER_OPENING, s.TOKEN_PARAMETER_CLOSING, "", true);
    const std::string bare =
        SU::Trim(SU::RemoveByTokens(text, s.TOKEN_PARAMETER_OPENING, s.TOKEN_PARAMETER_CLOSING));
    // Blanks between wrappers do not count as bare text, so "{a} {b}" yields two parameters and
    // not three.
    if (!bare.empty()) {
        parameters.insert(parameters.begin(), bare);
    }
    return parameters;
}

} // namespace

std::vector<ScriptError> Check(std::string_view script, const DSyntaxSettings& settings) {
    // The checker is a temporary, so its references are used only within this call.
    return ScriptChecker(script, settings).Run();
}

std::vector<std::string> SplitCommandChunks(std::string_view script, const DSyntaxSettings& settings) {
    // Comments go first, so that a command opening inside one does not start a chunk.
    const std::string uncommented =
        SU::RemoveByTokens(script, settings.TOKEN_COMMENT_OPENING, settings.TOKEN_COMMENT_CLOSING);
    return SU::SplitAfterToken(uncommented, settings.TOKEN_COMMAND_OPENING, true);
}

std::vector<std::string> SplitGroups(std::string_view script, std::string_view separator,
                                     const DSyntaxSettings& settings) {
    const std::string uncommented =
        SU::RemoveByTokens(script, settings.TOKEN_COMMENT_OPENING, settings.TOKEN_COMMENT_CLOSING);
    // The separator is a command name without its wrappers: "X" splits at "[X]" with the default
    // tokens.
    return SU::SplitAfterToken(
        uncommented, settings.TOKEN_COMMAND_OPENING + std::string(separator) + settings.TOKEN_COMMAND_CLOSING,
        true);
}

Command ReadCommand(std::string_view chunk, const DSyntaxSettings& settings) {
    Command command;
    auto [name, rest] = CutHead(chunk, settings);
    command.name = std::move(name);
    command.parameters = ReadParameters(rest, settings);
    // Keeps the chunk as given, head included.
    command.rawText = std::string(chunk);
    return command;
}

// The line of the head holds the command's own parameters, and each later line that is not blank
// becomes one child. "[CHOICES]{Pick}", then "{Yes}", a blank line and "{No}" give one parameter
// and two children.
ListCommand ReadListCommand(std::string_view chunk, const DSyntaxSettings& settings) {
    ListCommand command;
    auto [name, rest] = CutHead(chunk, settings);
    command.name = std::move(name);
    command.rawText = std::string(chunk);
    const std::size_t lineEnd = rest.find('\n');
    // Without a line break lineEnd is npos, and substr then takes the whole rest.
    command.parameters = ReadParameters(std::string_view(rest).substr(0, lineEnd), settings);
    if (lineEnd == std::string::npos) {
        return command;
    }
    // A view into rest, which must stay unchanged while the loop runs.
    std::string_view lines = std::string_view(rest).substr(lineEnd + 1);
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        if (!SU::Trim(line).empty()) {
            command.childParameters.push_back(ReadParameters(line, settings));
        }
        // The last line may lack a line break; the empty view then ends the loop.
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    }
    return command;
}

ReadResult Read(std::string_view script, const DSyntaxSettings& settings) {
    ReadResult result;
    result.errors = Check(script, settings);
    // All or nothing: a script with any error yields the errors and no commands.
    if (!result.errors.empty()) {
        return result;
    }
    for (const std::string& chunk : SplitCommandChunks(script, settings)) {
        // The name is cut here only to choose the reader; the chosen reader cuts the head again
        // from the full chunk.
        const std::string name = CutHead(chunk, settings).first;
        if (settings.IsListCommand(name)) {
            result.commands.push_back(std::make_unique<ListCommand>(ReadListCommand(chunk, settings)));
        } else {
            result.commands.push_back(std::make_unique<Command>(ReadCommand(chunk, settings)));
        }
    }
    return result;
}

// Splits at the first name token, so "to: a:b" becomes the name "to" and the value "a:b". Without
// one, the trimmed text is a value with an empty name. An empty token setting is tested because
// find would match it at position 0.
Parameter ReadParameter(std::string_view text, const DSyntaxSettings& settings) {
    const std::size_t at = text.find(settings.TOKEN_PARAMETER_NAME);
    if (at == std::string_view::npos || settings.TOKEN_PARAMETER_NAME.empty()) {
        return {"", SU::Trim(text)};
    }
    return {SU::Trim(text.substr(0, at)), SU::Trim(text.substr(at + settings.TOKEN_PARAMETER_NAME.size()))};
}

// Names are compared without regard to case, and the first match wins. A parameter that is present
// but empty returns its empty value; the default is for a missing name.
std::string GetParameter(const Command& command, std::string_view name, std::string_view defaultValue,
                         const DSyntaxSettings& settings) {
    const std::string wanted = Lower(name);
    for (const std::string& text : command.parameters) {
        const Parameter parameter = ReadParameter(text, settings);
        if (!parameter.name.empty() && Lower(parameter.name) == wanted) {
            return parameter.value;
        }
    }
    return std::string(defaultValue);
}

// The index counts named and unnamed parameters together, but only an unnamed one is returned.
// With "a" and "speed: 2", index 0 gives "a", while index 1 gives the default, as does an index
// out of range.
std::string GetParameter(const Command& command, int index, std::string_view defaultValue,
                         const DSyntaxSettings& settings) {
    if (index < 0 || static_cast<std::size_t>(index) >= command.parameters.size()) {
        return std::string(defaultValue);
    }
    const Parameter parameter = ReadParameter(command.parameters[static_cast<std::size_t>(index)], settings);
    return parameter.name.empty() ? parameter.value : std::string(defaultValue);
}

} // namespace DialogueSyntax::DSyntaxUtility
