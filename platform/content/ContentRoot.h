// The folder content is read from, and the one gate every content path goes through: a path is relative,
// has no ".." part and, after following symbolic links, still lies inside the root. Nothing the content
// names can make the game read outside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"

namespace Platform {

class ContentRoot {
public:
    explicit ContentRoot(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return directory_; }
    // Whether the root exists and is a folder.
    bool Exists() const;

    struct Resolved {
        std::filesystem::path path;
        // Empty when the path is inside the root; otherwise why it was refused.
        std::string error;
        bool Ok() const { return error.empty(); }
    };
    // The file that a content-relative path such as "scenes/base.json" names, or why it may not be read.
    Resolved Resolve(std::string_view relative) const;

    // Every .json file under folder (relative to the root), as root-relative paths with '/' separators,
    // sorted. Entries that lead out of the root (symbolic links) are left out and reported in errors; a
    // missing folder yields nothing.
    std::vector<std::string> JsonFilesIn(std::string_view folder, std::vector<ContentError>& errors) const;

    // The text of a resolved file; false (with the reason in error) when it cannot be read.
    static bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error);

private:
    bool IsInside(const std::filesystem::path& path) const;

    std::filesystem::path directory_;
    // The root with its links followed, what every resolved path is compared with.
    std::filesystem::path canonical_;
};

} // namespace Platform
