// Reading one JSON value into a scalar field, shared by the content files and the save document so that a
// value that does not fit its field is reported in the same words by both. The reasons:
//   "wrong value type: expected <what the field takes>, got <the value's JSON type>"
//   "integer out of the 32-bit range"
//   "number out of the float range"
// A parsed document holds no NaN or infinity (the parser refuses numbers beyond a double), so a non-finite
// value only comes from code; it is out of the float range as well.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

// "wrong value type: expected <expected>, got <the JSON type of value>".
std::string JsonWrongType(std::string_view expected, const nlohmann::json& value);

// Each stores value in out and returns an empty text when value fits out's type; otherwise out is left as
// it was and the reason is returned. A bool takes true or false, an int32 a JSON integer within 32 bits, a
// float any JSON number within the float range and a string a JSON string.
std::string ReadJsonScalar(const nlohmann::json& value, bool& out);
std::string ReadJsonScalar(const nlohmann::json& value, std::int32_t& out);
std::string ReadJsonScalar(const nlohmann::json& value, float& out);
std::string ReadJsonScalar(const nlohmann::json& value, std::string& out);

} // namespace Platform
