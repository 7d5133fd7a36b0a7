// The dialogue tree's data model and the token settings: comparison and operation tokens, where a choice
// leads, the reserved names, styling and expressions.
#include "dialogue/DSyntaxData.h"

#include <gtest/gtest.h>

using namespace DialogueSyntax;
using namespace DialogueSyntax::DSyntaxData;

TEST(DSyntaxData, ComparisonAndOperationTokensMapToTheirKinds) {
    // The order of the characters counts: ">=" is a comparison but "=>" is not. Unknown and empty
    // tokens both give Unassigned.
    const std::pair<const char*, CheckKey> checks[] = {
        {"!=", CheckKey::NotEqual},   {"==", CheckKey::Equal},          {">", CheckKey::GreaterThan},
        {"<", CheckKey::LessThan},    {">=", CheckKey::GreaterOrEqual}, {"<=", CheckKey::LessOrEqual},
        {"=>", CheckKey::Unassigned}, {"", CheckKey::Unassigned},
    };
    for (const auto& [token, key] : checks) {
        EXPECT_EQ(CheckKeyOf(token), key) << token;
    }
    const std::pair<const char*, OperationType> operations[] = {
        {"=", OperationType::Equal},      {"+=", OperationType::Increment},
        {"-=", OperationType::Decrement}, {"*=", OperationType::Multiplication},
        {"/=", OperationType::Division},  {"%=", OperationType::Invalid},
    };
    for (const auto& [token, operation] : operations) {
        EXPECT_EQ(OperationTypeOf(token), operation) << token;
    }
    DSyntaxSettings custom;
    // The replaced token works only through the settings passed along; the calls above use the
    // defaults.
    custom.TOKEN_IS_EQUAL = "is";
    EXPECT_EQ(CheckKeyOf("is", custom), CheckKey::Equal);
}

TEST(DSyntaxData, AChoiceLeadsWhereItsFirstConditionDoes) {
    NodeChoices::Choice choice;
    // Without conditions there is no target at all, which is told apart from an empty branch name.
    EXPECT_EQ(choice.toBranchName(), std::nullopt);
    choice.conditions.emplace_back(Node::Variable{"coins", "int", "3"}, ">=", "rich");
    choice.conditions.emplace_back(Node::Variable{"wood", "int", "1"}, "<", "poor");
    // No variable values are passed in, so nothing is evaluated: "rich" wins over "poor" because
    // it was added first.
    EXPECT_EQ(choice.toBranchName(), "rich");
    EXPECT_EQ(choice.conditions[0].checkKey, CheckKey::GreaterOrEqual);
    NodeUrgent::Choice urgent;
    // An unknown token does not cost the condition its target; only the kind of check is left
    // Unassigned. A variable given just a name gets the type "str".
    urgent.conditions.push_back(Condition({"hp"}, "??", "down"));
    EXPECT_EQ(urgent.toBranchName(), "down");
    EXPECT_EQ(urgent.conditions[0].checkKey, CheckKey::Unassigned);
    EXPECT_EQ(urgent.conditions[0].variable.varType, "str");

    Tree tree;
    Branch start{"START", {}};
    // The node is held through a pointer to its base, so its class has to survive the move of the
    // branch into the tree.
    start.nodes.push_back(std::make_unique<NodeGoTo>());
    tree.branches.push_back(std::move(start));
    EXPECT_NE(dynamic_cast<NodeGoTo*>(tree.branches[0].nodes[0].get()), nullptr);
}

TEST(DSyntaxSettings, ReservedNamesStylingAndExpressions) {
    const DSyntaxSettings settings;
    // The vectors are compared element by element, so the order of the names is fixed here too.
    EXPECT_EQ(settings.GetCommandNames(), (std::vector<std::string>{"BRANCH", "CHOICES", "URGENT", "GOTO",
                                                                    "IF", "SET", "ONCE", "START", "PASS"}));
    // The doubled asterisk has to be taken as bold before a single one is read as italic, since
    // both use the same character.
    EXPECT_EQ(settings.ApplyStyling("a **bold** and *it* __u__ --s--"),
              "a <b>bold</b> and <i>it</i> <u>u</u> <s>s</s>");
    EXPECT_EQ(DSyntaxSettings::ExpressionText(settings.EXPRESSION_HAPPY), "\xF0\x9F\x98\x81");
    EXPECT_TRUE(settings.IsListCommand("URGENT"));
    EXPECT_FALSE(settings.IsListCommand("GOTO"));
}
