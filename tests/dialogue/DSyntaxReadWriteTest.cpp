// The dialogue script read back from its writers' output, and refused with a line and column when it is
// malformed.
#include <gtest/gtest.h>

#include "dialogue/DSyntaxUtility.h"
#include "dialogue/DSyntaxWriter.h"

using namespace DialogueSyntax;
using DSyntaxUtility::Command;
using DSyntaxUtility::ListCommand;
using DSyntaxUtility::Parameter;
namespace W = DSyntaxWriter;

namespace {

// A command as the test expects it read.
struct Expected {
    std::string name;
    // The bare text comes first, and a named parameter is expected as one string, such as
    // "expression: 2".
    std::vector<std::string> parameters;
    // One inner list for each choice. It is empty by default so that plain commands can leave it
    // out.
    std::vector<std::vector<std::string>> children = {};
};

// Returns void so that the ASSERT macros can be used. A fatal failure leaves this helper only, and
// the calling test carries on.
void ExpectCommands(const DSyntaxUtility::ReadResult& read, const std::vector<Expected>& expected,
                    const std::string& script) {
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // error list after a good read.
    ASSERT_TRUE(read.Ok()) << read.errors.front().Text() << "\n" << script;
    // Fatal, because the loop below indexes read.commands by the expected count.
    ASSERT_EQ(read.commands.size(), expected.size()) << script;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Command& c = *read.commands[i];
        EXPECT_EQ(c.name, expected[i].name) << script;
        EXPECT_EQ(c.parameters, expected[i].parameters) << c.name << " in\n" << script;
        // A command of the plain class counts as having no children. One that should have been
        // read as a list therefore fails on its missing choices.
        const auto* list = dynamic_cast<const ListCommand*>(&c);
        EXPECT_EQ(list != nullptr ? list->childParameters : std::vector<std::vector<std::string>>{},
                  expected[i].children)
            << c.name << " in\n"
            << script;
    }
}

} // namespace

TEST(DSyntaxReader, ReadsBackWhatTheWritersWrite) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<Expected> commands;
    };
    // Each case gives the writers' output and the commands it has to read back as. A pair with an
    // empty name is written bare, so {"", "Jump"} comes back as "Jump" and {"speed", "1.5"} as
    // "speed: 1.5".
    const std::vector<Case> cases = {
        {"an opening and spoken lines",
         W::WriteScriptStart() + W::WriteSay("Mira", "Hello there.") + W::WriteSay("Oskar", "Héllo, Zoë! 😁"),
         {{"BRANCH", {"START"}}, {"Mira", {"Hello there."}}, {"Oskar", {"Héllo, Zoë! 😁"}}}},
        {"named parameters, the first bare",
         W::WriteCommand("Mira", {{"", "Look at this."}, {"expression", "2"}, {"gesture", "this"}}, true),
         {{"Mira", {"Look at this.", "expression: 2", "gesture: this"}}}},
        {"all wrapped",
         W::WriteCommand("SET", {{"", "coins += 3"}, {"type", "int"}}, false),
         {{"SET", {"coins += 3", "type: int"}}}},
        {"a jump, a condition and a once marker",
         W::WriteCommandLine("GOTO", "shop", true) +
             W::WriteCommand("IF", {{"", "coins >= 3"}, {"branchName", "rich"}}, false) +
             W::WriteCommand("ONCE", {}, false),
         {{"GOTO", {"shop"}}, {"IF", {"coins >= 3", "branchName: rich"}}, {"ONCE", {}}}},
        {"choices with targets and conditions",
         W::WriteListCommand(
             "CHOICES", {{"", "Where now?"}},
             {{{"", "Go left"}, {"", "left"}}, {{"", "Go right"}, {"", "right"}, {"", "coins >= 3"}}}, true),
         {{"CHOICES", {"Where now?"}, {{"Go left", "left"}, {"Go right", "right", "coins >= 3"}}}}},
        {"urgent choices with a bare title, a delay, speeds and colours",
         W::WriteListCommand("URGENT", {{"", "Run!"}, {"initialDelay", "2"}},
                             {{{"", "Jump"}, {"", "river"}, {"speed", "1.5"}, {"color", "red"}}}, true),
         {{"URGENT", {"Run!", "initialDelay: 2"}, {{"Jump", "river", "speed: 1.5", "color: red"}}}}},
        {"branches one after another",
         W::WriteScriptStart() + W::WriteSay("Mira", "One.") + W::WriteCommandLine("BRANCH", "shop", true) +
             W::WriteSay("Oskar", "Two."),
         {{"BRANCH", {"START"}}, {"Mira", {"One."}}, {"BRANCH", {"shop"}}, {"Oskar", {"Two."}}}},
    };
    for (const Case& c : cases) {
        // Names the case in each failure message, as the loop goes on to the next case after a
        // failed one.
        SCOPED_TRACE(c.what);
        ExpectCommands(DSyntaxUtility::Read(c.script), c.commands, c.script);
    }
}

TEST(DSyntaxReader, DropsCommentsAndKeepsTheRawTextOfEachCommand) {
    // Only the comment itself is taken out, so the spaces on both sides of the aside remain and
    // "Hi" and "there." end up two spaces apart. A comment ahead of the first command does not
    // count as text before it.
    const std::string script = "/* the start */\n[BRANCH] {START}\n[Mira] Hi /* aside */ there.\n/* end */";
    const DSyntaxUtility::ReadResult read = DSyntaxUtility::Read(script);
    ExpectCommands(read, {{"BRANCH", {"START"}}, {"Mira", {"Hi  there."}}}, script);
    // The raw text is taken after the comments are gone, and without the line break that ended the
    // line.
    EXPECT_EQ(read.commands[1]->rawText, "[Mira] Hi  there.");
}

TEST(DSyntaxReader, RefusesMalformedScriptsWithTheLineAndColumnOfTheProblem) {
    struct Case {
        const char* script;
        std::vector<std::string> errors;
    };
    // Lines and columns start at 1, and an unclosed bracket is reported where it opens. In "[Mira]
    // Hi {a {b}}" the brace at column 14 is refused and opens nothing, so the one at 16 closes the
    // parameter from column 11 and the one at 17 is left over. Columns count characters, not
    // bytes: in "[Zoë] ü {x" the brace is at 9, though it is the eleventh byte.
    const Case cases[] = {
        {"[BRANCH] {START}\n[Mira] Hello {expression: 2", {"2:14: parameter '{' is not closed by '}'"}},
        {"[BRANCH] {START}\n[Mira Hello", {"2:1: command '[' is not closed by ']'"}},
        {"[BRANCH] {START}\n[Mira] Hi {a {b}}", {"2:14: '{' inside a parameter", "2:17: '}' without '{'"}},
        {"[BRANCH] {START}\n[Mira] Hi {a [b]}", {"2:14: '[' inside a parameter"}},
        {"[BRANCH] {START}\n[Mi[ra] Hi", {"2:1: command '[' is not closed by ']'"}},
        {"[Mira] Hi ] there", {"1:11: ']' without '['"}},
        {"[Mira] Hi } there", {"1:11: '}' without '{'"}},
        {"hello\n[Mira] Hi", {"1:1: text before the first command"}},
        {"[BRANCH] {START}\n/* note", {"2:1: comment '/*' is not closed by '*/'"}},
        {"[ ] Hi", {"1:1: command without a name"}},
        {"[BRANCH] {a=b}", {"1:12: '=' in a branch name"}},
        {"[Zoë] ü {x", {"1:9: parameter '{' is not closed by '}'"}},
    };
    for (const Case& c : cases) {
        const DSyntaxUtility::ReadResult read = DSyntaxUtility::Read(c.script);
        std::vector<std::string> errors;
        for (const DSyntaxUtility::ScriptError& e : read.errors) {
            errors.push_back(e.Text());
        }
        // Compares the whole list in order, so an extra error fails as well as a missing one.
        EXPECT_EQ(errors, c.errors) << c.script;
        // One error discards every command, including sound ones ahead of it such as the BRANCH
        // line of the first case.
        EXPECT_TRUE(read.commands.empty()) << c.script;
    }
}

TEST(DSyntaxReader, FindsParametersByNameOrIndex) {
    // The spaces around the second name and its value are there to be trimmed: " nod " has to be
    // found as "nod".
    const Command say = DSyntaxUtility::ReadCommand("[Mira] Look. {Expression: 2} {gesture : nod }");
    EXPECT_EQ(DSyntaxUtility::GetParameter(say, "expression"), "2") << "names are matched in any case";
    EXPECT_EQ(DSyntaxUtility::GetParameter(say, "GESTURE"), "nod");
    // The last argument is the fallback, returned when the command has no such parameter.
    EXPECT_EQ(DSyntaxUtility::GetParameter(say, "duration", "1.5"), "1.5");
    EXPECT_EQ(DSyntaxUtility::GetParameter(say, 0), "Look.");
    EXPECT_EQ(DSyntaxUtility::GetParameter(say, 1, "none"), "none")
        << "a named parameter is not taken by index";
    EXPECT_EQ(DSyntaxUtility::GetParameter(say, 5, "none"), "none");
    // The text is split at the colon and both halves are trimmed. Without a colon the name stays
    // empty and the whole text is the value.
    EXPECT_EQ(DSyntaxUtility::ReadParameter(" speed : 2 "), (Parameter{"speed", "2"}));
    EXPECT_EQ(DSyntaxUtility::ReadParameter("plain"), (Parameter{"", "plain"}));
}

TEST(DSyntaxReader, SplitsAScriptIntoGroupsAtASeparatorCommand) {
    const std::string script = W::WriteScriptStart() + W::WriteSay("Mira", "One.") +
                               W::WriteCommandLine("BRANCH", "shop", true) + W::WriteSay("Oskar", "Two.");
    // The separator command opens its group and stays in it, so a group keeps its branch name and
    // can be read as a script of its own. The line break between two groups is dropped.
    const std::vector<std::string> groups = DSyntaxUtility::SplitGroups(script, "BRANCH");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], "[BRANCH] {START}\n[Mira] One.");
    EXPECT_EQ(groups[1], "[BRANCH] {shop}\n[Oskar] Two.");
    EXPECT_EQ(DSyntaxUtility::Read(groups[1]).commands.size(), 2u);
}
