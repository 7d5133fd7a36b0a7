/*
 * Translates script tokens into the data model's comparison and operation values, and finds the
 * branch that a list of conditions leads to. The tokens come from the settings passed in, so a
 * changed token set needs no change here.
 */
#include "dialogue/DSyntaxData.h"

namespace DialogueSyntax::DSyntaxData {

CheckKey CheckKeyOf(std::string_view token, const DSyntaxSettings& settings) {
    // The rows point at the settings' strings instead of copying them, so the table is valid only
    // during the call.
    const std::pair<const std::string*, CheckKey> keys[] = {
        {&settings.TOKEN_IS_NOT_EQUAL, CheckKey::NotEqual},
        {&settings.TOKEN_IS_EQUAL, CheckKey::Equal},
        {&settings.TOKEN_IS_GREATER_THAN, CheckKey::GreaterThan},
        {&settings.TOKEN_IS_LESS_THAN, CheckKey::LessThan},
        {&settings.TOKEN_IS_GREATER_OR_EQUAL, CheckKey::GreaterOrEqual},
        {&settings.TOKEN_IS_LESS_OR_EQUAL, CheckKey::LessOrEqual},
    };
    for (const auto& [name, key] : keys) {
        // The whole token must match, so ">=" is not mistaken for ">". If two settings hold the
        // same text, the earlier row wins.
        if (*name == token) {
            return key;
        }
    }
    return CheckKey::Unassigned;
}

OperationType OperationTypeOf(std::string_view token, const DSyntaxSettings& settings) {
    const std::pair<const std::string*, OperationType> operations[] = {
        {&settings.TOKEN_EQUAL, OperationType::Equal},
        {&settings.TOKEN_INCREMENT, OperationType::Increment},
        {&settings.TOKEN_DECREMENT, OperationType::Decrement},
        {&settings.TOKEN_MULTIPLICATION, OperationType::Multiplication},
        {&settings.TOKEN_DIVISION, OperationType::Division},
    };
    for (const auto& [name, operation] : operations) {
        if (*name == token) {
            return operation;
        }
    }
    return OperationType::Invalid;
}

std::optional<std::string> ToBranchNameOf(const std::vector<Condition>& conditions) {
    if (conditions.empty()) {
        return std::nullopt;
    }
    // Later conditions are ignored, even if they name other branches.
    return conditions.front().toBranchName;
}

} // namespace DialogueSyntax::DSyntaxData
