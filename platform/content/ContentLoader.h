// Loads and checks a whole content tree:
//   assets/**.json     data assets: one asset object, or an array of them, each
//                      {"type": "<asset class>", "id": "<unique id>", ...fields}
//   templates/**.json  one object template each: its root scene object; the template's name is the file
//                      name without ".json" ("fx.hit.json" is the template "fx.hit")
//   scenes/**.json     one scene each, {"objects": [root scene objects]}, named like templates
// Every file is read before any reference is resolved, so files may refer to each other in any order.
// References are written as text: an object path inside the same file or template ("/Player/Hand"), an
// asset id, a template name; a Curve field may instead of its keys name a CurvePreset asset. Every problem of
// the tree is collected in one pass; if there is any, the load fails as a whole and nothing of it is kept.
#pragma once

#include <memory>
#include <vector>

#include "platform/content/ContentDatabase.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentRoot.h"

namespace Platform {

class Log;

struct ContentLoadResult {
    // The loaded content; null when errors is not empty.
    std::unique_ptr<ContentDatabase> content;
    std::vector<ContentError> errors;
    bool Ok() const { return errors.empty(); }
};

class ContentLoader {
public:
    // Reads the tree under root. With a log, every error is also written to it as an error message.
    static ContentLoadResult Load(const ContentRoot& root, Log* log = nullptr);
};

} // namespace Platform
