// A content tree in a fresh temporary folder for one test, copied from the fixtures and removed afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace ContentProbe {

class ContentTree {
public:
    // An empty tree; With* adds files.
    ContentTree();
    ~ContentTree();
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // Copies fixtures/<fixture> (a folder's contents or one file) to destination inside the tree.
    ContentTree& WithFixture(const std::string& fixture, const std::string& destination = "");
    // Writes text to the file at destination inside the tree.
    ContentTree& WithFile(const std::string& destination, const std::string& text);

    static std::filesystem::path FixtureDir();

private:
    std::filesystem::path root_;
};

} // namespace ContentProbe
