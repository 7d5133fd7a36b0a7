/*
 * Checks the JSON type of a value, then its range where the target is narrower, and assigns out
 * last, so a failed read cannot leave a half-converted value behind. The type tests come before
 * get because the JSON library would otherwise throw or convert silently, such as true to 1.
 */
#include "platform/json/JsonScalarReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Platform {

using nlohmann::json;

std::string JsonWrongType(std::string_view expected, const json& value) {
    return "wrong value type: expected " + std::string(expected) + ", got " + value.type_name();
}

std::string ReadJsonScalar(const json& value, bool& out) {
    if (!value.is_boolean()) {
        return JsonWrongType("true or false", value);
    }
    out = value.get<bool>();
    return {};
}

std::string ReadJsonScalar(const json& value, std::int32_t& out) {
    constexpr std::int64_t LOW = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGH = std::numeric_limits<std::int32_t>::max();
    // A number written with a fraction or exponent, such as 3.0, is held as a float and refused
    // here even though it is whole.
    if (!value.is_number_integer()) {
        return JsonWrongType("an integer", value);
    }
    // Above the signed 64-bit range a JSON integer is held unsigned only.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGH)
                          : value.get<std::int64_t>() >= LOW && value.get<std::int64_t>() <= HIGH;
    if (!fits) {
        return "integer out of the 32-bit range";
    }
    // Reading as signed is lossless after the range check: 2147483647 arrives here, 2147483648
    // does not.
    out = static_cast<std::int32_t>(value.get<std::int64_t>());
    return {};
}

std::string ReadJsonScalar(const json& value, float& out) {
    if (!value.is_number()) {
        return JsonWrongType("a number", value);
    }
    const auto number = value.get<double>();
    // Checked before the conversion, which is undefined for a double beyond the float range.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
        // The negated comparison also brings NaN here, since comparing NaN gives false.
        return "number out of the float range";
    }
    out = static_cast<float>(number);
    return {};
}

std::string ReadJsonScalar(const json& value, std::string& out) {
    if (!value.is_string()) {
        return JsonWrongType("a string", value);
    }
    out = value.get<std::string>();
    return {};
}

} // namespace Platform
