// DSyntaxSettings: every token of the dialogue script language with its default: the wrappers of branch
// names, command names, comments and parameters, the comparison and operation tokens, the command and
// reserved names, the styling markers and their rich-text tags, and the expression and gesture names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DialogueSyntax {

// A styling marker of the script and the rich-text tags it becomes; the script's open and close markers
// are the same.
struct StylingFromTo {
    std::string oldOpenToken;
    std::string oldCloseToken;
    std::string newOpenToken;
    std::string newCloseToken;
};

struct DSyntaxSettings {
    std::string TOKEN_BRANCH_OPENING = "<";
    std::string TOKEN_BRANCH_CLOSING = ">";
    std::string TOKEN_COMMAND_OPENING = "[";
    std::string TOKEN_COMMAND_CLOSING = "]";
    std::string TOKEN_COMMENT_OPENING = "/*";
    std::string TOKEN_COMMENT_CLOSING = "*/";
    std::string TOKEN_PARAMETER_OPENING = "{";
    std::string TOKEN_PARAMETER_CLOSING = "}";
    std::string TOKEN_PARAMETER_NAME = ":";
    std::vector<std::string> invalidTokensInBranchName = {"}", "=", "/"};

    // Logic Tokens
    std::string TOKEN_IS_EQUAL = "==";
    std::string TOKEN_IS_NOT_EQUAL = "!=";
    std::string TOKEN_IS_GREATER_THAN = ">";
    std::string TOKEN_IS_LESS_THAN = "<";
    std::string TOKEN_IS_GREATER_OR_EQUAL = ">=";
    std::string TOKEN_IS_LESS_OR_EQUAL = "<=";

    // Operation Tokens
    std::string TOKEN_EQUAL = "=";
    std::string TOKEN_INCREMENT = "+=";
    std::string TOKEN_DECREMENT = "-=";
    std::string TOKEN_MULTIPLICATION = "*=";
    std::string TOKEN_DIVISION = "/=";

    std::string COMMAND_BRANCH = "BRANCH";
    std::string COMMAND_CHOICES = "CHOICES";
    std::string COMMAND_URGENT = "URGENT";
    std::string COMMAND_GOTO = "GOTO";
    std::string COMMAND_IF = "IF";
    std::string COMMAND_SET = "SET";
    std::string COMMAND_ONCE = "ONCE";
    // Reserved names; START names the first branch.
    std::string START = "START";
    std::string PASS = "PASS";

    StylingFromTo italic{"*", "*", "<i>", "</i>"};
    StylingFromTo bold{"**", "**", "<b>", "</b>"};
    StylingFromTo underline{"__", "__", "<u>", "</u>"};
    StylingFromTo strikethrough{"--", "--", "<s>", "</s>"};

    // The UTF-8 bytes of an emoji as hyphen-separated hexadecimal.
    std::string EXPRESSION_LISTENING = "F0-9F-A4-94";
    std::string EXPRESSION_SAD = "F0-9F-99-81";
    std::string EXPRESSION_HAPPY_BIT = "F0-9F-99-82";
    std::string EXPRESSION_HAPPY = "F0-9F-98-81";
    std::string EXPRESSION_CONFUSED = "F0-9F-98-95";
    std::string EXPRESSION_SURPRISED = "F0-9F-98-AE";
    std::string EXPRESSION_ANGRY = "F0-9F-98-A0";
    std::string EXPRESSION_UNTRUST = "F0-9F-A4-A8";

    std::string GESTURE_SPEAKING = "speaking";
    std::string GESTURE_NOD = "nod";
    std::string GESTURE_THINKING = "thinking";
    std::string GESTURE_PONDERING = "pondering";
    std::string GESTURE_THIS = "this";
    std::string GESTURE_NOIDEA = "noIdea";
    std::string GESTURE_LEANBACK = "leanBack";

    // The nine reserved names: BRANCH, CHOICES, URGENT, GOTO, IF, SET, ONCE, START, PASS.
    std::vector<std::string> GetCommandNames() const;
    // Whether the command name opens a list of child lines (choices, urgent choices).
    bool IsListCommand(std::string_view name) const;
    // text with the styling markers turned into rich-text tags (bold before italic: "**" starts with "*").
    std::string ApplyStyling(std::string_view text) const;
    // The emoji an expression code stands for.
    static std::string ExpressionText(std::string_view code);
};

} // namespace DialogueSyntax
