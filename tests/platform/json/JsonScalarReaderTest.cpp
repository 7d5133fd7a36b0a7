// What the shared JSON scalar reader takes into each field type, and the one wording of what it refuses.
#include "platform/json/JsonScalarReader.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using Platform::ReadJsonScalar;

struct Case {
    const char* text;
    // The value read, or the reason it is refused (the field then keeps its start value).
    const char* problem;
};

// Reads each case's JSON into a field that starts at start; a refused value must leave the field alone.
template <class T> void ExpectCases(std::initializer_list<Case> cases, T start, auto expectRead) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        T field = start;
        const std::string problem = ReadJsonScalar(json::parse(c.text), field);
        EXPECT_EQ(problem, c.problem);
        if (problem.empty()) {
            expectRead(c.text, field);
        } else {
            EXPECT_EQ(field, start);
        }
    }
}

TEST(JsonScalarReader, AnInt32TakesJsonIntegersWithin32Bits) {
    ExpectCases<std::int32_t>(
        {{"2147483647", ""},
         {"-2147483648", ""},
         {"0", ""},
         {"2147483648", "integer out of the 32-bit range"},
         {"-2147483649", "integer out of the 32-bit range"},
         {"18446744073709551615", "integer out of the 32-bit range"},
         {"-9223372036854775808", "integer out of the 32-bit range"},
         {"2.0", "wrong value type: expected an integer, got number"},
         {"\"3\"", "wrong value type: expected an integer, got string"},
         {"null", "wrong value type: expected an integer, got null"}},
        7, [](const char* text, std::int32_t field) { EXPECT_EQ(field, std::stoll(text)); });
}

TEST(JsonScalarReader, AFloatTakesAnyJsonNumberWithinTheFloatRange) {
    ExpectCases<float>({{"0.5", ""},
                        {"-3", ""},
                        {"3.4028234e38", ""},
                        {"1e39", "number out of the float range"},
                        {"-1e300", "number out of the float range"},
                        {"18446744073709551615", ""},
                        {"true", "wrong value type: expected a number, got boolean"},
                        {"[1]", "wrong value type: expected a number, got array"}},
                       7.0f, [](const char* text, float field) {
                           EXPECT_FLOAT_EQ(field, static_cast<float>(std::stod(text)));
                       });
    // Only code can put a non-finite number into a JSON value; it is refused the same way.
    for (const double number :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        float field = 7.0f;
        EXPECT_EQ(ReadJsonScalar(json(number), field), "number out of the float range");
        EXPECT_EQ(field, 7.0f);
    }
}

TEST(JsonScalarReader, ABoolAndAStringTakeOnlyTheirOwnJsonType) {
    ExpectCases<bool>({{"true", ""},
                       {"false", ""},
                       {"1", "wrong value type: expected true or false, got number"},
                       {"\"true\"", "wrong value type: expected true or false, got string"}},
                      true,
                      [](const char* text, bool field) { EXPECT_EQ(field, std::string(text) == "true"); });
    ExpectCases<std::string>({{"\"\"", ""},
                              {"\"caf\\u00e9\"", ""},
                              {"null", "wrong value type: expected a string, got null"},
                              {"{}", "wrong value type: expected a string, got object"}},
                             std::string("start"), [](const char* text, const std::string& field) {
                                 EXPECT_EQ(field, json::parse(text).get<std::string>());
                             });
}

} // namespace
