// Parsing a whole JSON text for the readers of files (content files, the save document, input scripts),
// with the limit they all rely on: arrays and objects nest at most MAX_JSON_DEPTH deep, so no reader's
// recursion, and no JSON path it builds, grows with what a file holds. The reasons:
//   "not valid JSON: <the parser's words>"        at the document ("")
//   "nested deeper than 64 arrays and objects"    at the first value past the limit
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

// How many arrays and objects may enclose one another, the document's own outer one included.
inline constexpr int MAX_JSON_DEPTH = 64;

struct JsonDocument {
    // The parsed value; null when error is set.
    nlohmann::json value;
    // The JSON pointer of the problem ("" for the whole document) and why the text was refused; the
    // reason is empty when the text parsed.
    std::string errorPath;
    std::string error;

    bool Ok() const { return error.empty(); }
};

JsonDocument ParseJsonDocument(std::string_view text);

} // namespace Platform
