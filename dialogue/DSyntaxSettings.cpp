/*
 * Answers questions about the token set: which names are reserved, which commands carry child
 * lines, and how styled text and emoji codes are turned into output. The text work is left to the
 * string utilities.
 */
#include "dialogue/DSyntaxSettings.h"

#include "util/StringUtility.h"

namespace DialogueSyntax {

namespace SU = Morvalt::GenericUti::StringUtility;

std::vector<std::string> DSyntaxSettings::GetCommandNames() const {
    return {COMMAND_BRANCH, COMMAND_CHOICES, COMMAND_URGENT, COMMAND_GOTO, COMMAND_IF,
            COMMAND_SET,    COMMAND_ONCE,    START,          PASS};
}

bool DSyntaxSettings::IsListCommand(std::string_view name) const {
    return name == COMMAND_CHOICES || name == COMMAND_URGENT;
}

std::string DSyntaxSettings::ApplyStyling(std::string_view text) const {
    std::string styled(text);
    for (const StylingFromTo* style : {&bold, &underline, &strikethrough, &italic}) {
        // Each pass works on the previous one's output, so the order of the list matters and
        // nested styles are converted in turn.
        styled = SU::ReplaceTokens(styled, style->oldOpenToken, style->oldCloseToken, style->newOpenToken,
                                   style->newCloseToken);
    }
    return styled;
}

std::string DSyntaxSettings::ExpressionText(std::string_view code) {
    return SU::GetString(code);
}

} // namespace DialogueSyntax
