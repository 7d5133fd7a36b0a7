// One problem found in a content file: the file (relative to the content root), the JSON path inside it
// (a JSON pointer such as /objects/0/behaviours/1/type, "/" for the whole document) and the reason.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

struct ContentError {
    std::string file;
    std::string jsonPath;
    std::string reason;

    // "<file>: <json path>: <reason>", the form every content diagnostic is printed in.
    std::string Message() const { return file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + reason; }
};

// The JSON pointer of member key under parent ("" is the document); '~' and '/' in keys are escaped.
inline std::string JsonChild(const std::string& parent, std::string_view key) {
    std::string path = parent + "/";
    for (const char c : key) {
        if (c == '~') {
            path += "~0";
        } else if (c == '/') {
            path += "~1";
        } else {
            path += c;
        }
    }
    return path;
}

// The JSON pointer of element index under parent.
inline std::string JsonIndex(const std::string& parent, std::size_t index) {
    return parent + "/" + std::to_string(index);
}

} // namespace Platform
