// DSyntaxData: the data model of a parsed dialogue tree: branches of nodes (lines spoken by actors,
// choices, urgent choices with speeds and colours, jumps, conditions, variable changes, once-only markers),
// the script's variables and its actors. No interpreter runs it; this is what a reader of the script
// would build.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DSyntaxSettings.h"

namespace DialogueSyntax::DSyntaxData {

enum class OperationType : std::int32_t {
    Invalid = -1,
    Equal = 0,
    Increment = 1,
    Decrement = 2,
    Multiplication = 3,
    Division = 4
};

enum class CheckKey : std::int32_t {
    Unassigned = -2,
    NotEqual = -1,
    Equal = 0,
    GreaterThan = 1,
    LessThan = 2,
    GreaterOrEqual = 3,
    LessOrEqual = 4
};

// The comparison a token names ("!=", "==", ">", "<", ">=", "<="); Unassigned for any other.
CheckKey CheckKeyOf(std::string_view token, const DSyntaxSettings& settings = {});
// The operation a token names ("=", "+=", "-=", "*=", "/="); Invalid for any other.
OperationType OperationTypeOf(std::string_view token, const DSyntaxSettings& settings = {});

struct Text {
    std::string text;
    std::string id;
};

struct Node {
    struct Variable {
        std::string varName{};
        std::string varType = "str";
        std::string varValue{};
    };

    virtual ~Node() = default;

    std::string name;
    std::string parameter;
    std::string id;
};

struct Condition {
    static constexpr std::string_view BRANCH_NAME = "branchName";

    Node::Variable variable;
    CheckKey checkKey = CheckKey::Unassigned;
    std::string toBranchName;

    Condition() = default;
    // The condition comparing variable by the comparison token, leading to toBranch.
    Condition(Node::Variable compared, std::string_view token, std::string toBranch,
              const DSyntaxSettings& settings = {})
        : variable(std::move(compared)), checkKey(CheckKeyOf(token, settings)),
          toBranchName(std::move(toBranch)) {}
};

// The branch a choice leads to: its first condition's, or none without conditions.
std::optional<std::string> ToBranchNameOf(const std::vector<Condition>& conditions);

struct NodeSay final : Node {
    static constexpr std::string_view STATEMENT = "statement";
    static constexpr std::string_view EXPRESSION = "expression";
    static constexpr std::string_view GESTURE = "gesture";
    static constexpr std::string_view DURATION = "duration";

    Text text;
    std::int32_t expression = 0;
    std::int32_t gesture = 0;
    float duration = 0.0f;
};

struct NodeChoices final : Node {
    struct Choice {
        Text text;
        std::vector<Condition> conditions;
        std::optional<std::string> toBranchName() const { return ToBranchNameOf(conditions); }
    };

    Text title;
    std::vector<Choice> choices;
};

struct NodeUrgent final : Node {
    struct Choice {
        Text text;
        std::vector<Condition> conditions;
        std::string speed;
        std::string color;
        std::optional<std::string> toBranchName() const { return ToBranchNameOf(conditions); }
    };

    Text title;
    std::string initialDelay;
    std::vector<Choice> choices;
};

struct NodeGoTo final : Node {
    std::string toBranchName;
};

struct NodeConditions final : Node {
    std::vector<Condition> conditions;
};

struct NodeSet final : Node {
    Node::Variable variable;
    OperationType operationType = OperationType::Invalid;
};

struct NodeOnce final : Node {};

struct Variable {
    std::string varValue;
    std::string varName;
    std::string varType;
    std::string id;
    std::string type;
    std::string publicKey;
};

struct Branch {
    std::string name;
    std::vector<std::unique_ptr<Node>> nodes;
};

struct Tree {
    std::vector<Branch> branches;
    std::vector<Variable> variables;
    std::map<std::string, std::string> actors;
};

} // namespace DialogueSyntax::DSyntaxData
