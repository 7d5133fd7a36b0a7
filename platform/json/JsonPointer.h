// Building JSON pointers (RFC 6901), the JSON paths every reader of files reports problems at:
// "/objects/0/behaviours/1/type"; "" is the whole document.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// The JSON pointer of member key under parent; '~' and '/' in keys are escaped.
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
