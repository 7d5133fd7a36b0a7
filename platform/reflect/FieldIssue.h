// One rejected authored field: its JSON path inside the object that holds it and why it was rejected.
// The content loader prefixes the file and the object's own path when it logs the issue.
#pragma once

#include <string>
#include <vector>

namespace Platform {

struct FieldIssue {
    std::string path;
    std::string reason;
};

using FieldIssues = std::vector<FieldIssue>;

} // namespace Platform
