/*
 * Maps content-relative names to real paths and refuses those that end up elsewhere. Resolve first
 * rejects a name by its form; IsInside then follows links and compares the result with the
 * canonical root, computed once in the constructor. JsonFilesIn sends its folder through Resolve
 * and tests each link it meets, while ReadText does no check of its own and relies on being given
 * a resolved path.
 */
#include "platform/content/ContentRoot.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LEAVES_ROOT = "path leaves the content root";

} // namespace

ContentRoot::ContentRoot(fs::path directory) : directory_(std::move(directory)) {
    std::error_code ec;
    canonical_ = fs::weakly_canonical(fs::absolute(directory_, ec), ec);
}

bool ContentRoot::Exists() const {
    std::error_code ec;
    return fs::is_directory(directory_, ec);
}

bool ContentRoot::IsInside(const fs::path& path) const {
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist, so a missing file inside the
    // root passes here and fails only when it is opened.
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec) {
        return false;
    }
    const auto [rootEnd, unused] =
        std::mismatch(canonical_.begin(), canonical_.end(), real.begin(), real.end());
    return rootEnd == canonical_.end();
}

ContentRoot::Resolved ContentRoot::Resolve(std::string_view relative) const {
    const fs::path given{std::string(relative)};
    if (relative.empty()) {
        return {{}, "empty path"};
    }
    // Joining an absolute path with operator/ would drop directory_ altogether, so these are
    // refused before the join.
    if (given.is_absolute() || given.has_root_name() || given.has_root_directory()) {
        return {{}, std::string(LEAVES_ROOT) + ": absolute path \"" + std::string(relative) + "\""};
    }
    // Refused even where the result would stay inside, as in "a/../b.json". Only a whole part
    // counts; a name such as "..a" is allowed.
    for (const fs::path& part : given) {
        if (part == "..") {
            return {{}, std::string(LEAVES_ROOT) + ": \"..\" in \"" + std::string(relative) + "\""};
        }
    }
    fs::path full = directory_ / given;
    if (!IsInside(full)) {
        return {{}, std::string(LEAVES_ROOT) + ": \"" + std::string(relative) + "\" links outside it"};
    }
    return {std::move(full), {}};
}

std::vector<std::string> ContentRoot::JsonFilesIn(std::string_view folder,
                                                  std::vector<ContentError>& errors) const {
    std::vector<std::string> files;
    const Resolved base = Resolve(folder);
    std::error_code ec;
    if (!base.Ok()) {
        errors.push_back({std::string(folder), "", base.error});
        return files;
    }
    if (!fs::is_directory(base.path, ec)) {
        return files;
    }
    // Links to folders are not followed by the walk; each entry is checked on its own instead.
    for (fs::recursive_directory_iterator it(base.path, ec), end; !ec && it != end; it.increment(ec)) {
        // The walk starts from directory_ / folder, so cutting off directory_ as it was given
        // yields names like "scenes/base.json".
        const fs::path relative = it->path().lexically_relative(directory_);
        const std::string name = relative.generic_string();
        if (it->is_symlink(ec) && !IsInside(it->path())) {
            errors.push_back({name, "", std::string(LEAVES_ROOT) + ": a link to a place outside it"});
            continue;
        }
        // is_regular_file follows links, so a link to a file inside the root is listed too. The
        // extension must match exactly, case included.
        if (it->is_regular_file(ec) && it->path().extension() == ".json") {
            files.push_back(name);
        }
    }
    // Directory order is unspecified; sorting makes the result the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Binary mode keeps the bytes as they are, without newline translation. An empty file is a success
// with empty text.
bool ContentRoot::ReadText(const fs::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

} // namespace Platform
