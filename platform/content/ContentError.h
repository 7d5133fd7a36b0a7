// One problem found in a content file: the file (relative to the content root), the JSON path inside it
// (a JSON pointer such as /objects/0/behaviours/1/type, "/" for the whole document) and the reason.
#pragma once

#include <string>

#include "platform/json/JsonPointer.h"

namespace Platform {

struct ContentError {
    std::string file;
    std::string jsonPath;
    std::string reason;

    // "<file>: <json path>: <reason>", the form every content diagnostic is printed in.
    std::string Message() const { return file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + reason; }
};

} // namespace Platform
