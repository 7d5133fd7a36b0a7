// The one parse of JSON files: what it takes, and where and why it refuses the rest.
#include "platform/json/JsonDocument.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using Platform::MAX_JSON_DEPTH;
using Platform::ParseJsonDocument;

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

TEST(JsonDocument, TakesValidTextUpToTheDepthLimit) {
    const Platform::JsonDocument flat = ParseJsonDocument(R"({"a": [1, {"b": null}], "c": "d"})");
    ASSERT_TRUE(flat.Ok()) << flat.error;
    EXPECT_EQ(flat.value["a"][1].size(), 1u);
    const Platform::JsonDocument atLimit =
        ParseJsonDocument(Repeat("[", MAX_JSON_DEPTH) + Repeat("]", MAX_JSON_DEPTH));
    EXPECT_TRUE(atLimit.Ok()) << atLimit.error;
}

TEST(JsonDocument, RefusesTheFirstValuePastTheLimitByItsPath) {
    // The keys and indices on the way are the path's, escaped as JSON pointers; earlier siblings count.
    const std::string text = R"({"a/b": [0, {"x": 1, "~y": )" + Repeat("[", MAX_JSON_DEPTH - 2) +
                             Repeat("]", MAX_JSON_DEPTH - 2) + "}]}";
    const Platform::JsonDocument deep = ParseJsonDocument(text);
    EXPECT_EQ(deep.error, "nested deeper than 64 arrays and objects");
    EXPECT_EQ(deep.errorPath, "/a~1b/1/~0y" + Repeat("/0", MAX_JSON_DEPTH - 3));
    EXPECT_TRUE(deep.value.is_null());
}

TEST(JsonDocument, RefusesInvalidTextAtTheDocumentWithTheParsersWords) {
    const Platform::JsonDocument broken = ParseJsonDocument("{\"a\": [1, 2}");
    EXPECT_EQ(broken.errorPath, "");
    EXPECT_EQ(broken.error.rfind("not valid JSON: parse error at line 1, column 12", 0), 0u) << broken.error;
    EXPECT_FALSE(ParseJsonDocument("").Ok());
}

} // namespace
