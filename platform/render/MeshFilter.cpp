/*
 * Accepts a shape name only if it exactly matches a generated mesh, and otherwise reports it and
 * falls back to the box.
 */
#include "platform/render/MeshFilter.h"

#include <algorithm>

#include "platform/render/PrimitiveMeshes.h"

namespace Platform {

void MeshFilter::Validate(FieldIssues& issues) {
    const std::span<const std::string_view> names = PrimitiveMeshes::Names();
    if (std::ranges::find(names, shape) != names.end()) {
        return;
    }
    std::string known;
    for (const std::string_view name : names) {
        known += known.empty() ? "" : ", ";
        known += name;
    }
    // The message is built before the reset, so it quotes the rejected name.
    issues.push_back({"shape", "names no shape: \"" + shape + "\" (known: " + known + ")"});
    shape = "box";
}

} // namespace Platform
