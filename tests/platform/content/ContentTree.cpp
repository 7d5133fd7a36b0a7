/*
 * Creates a folder of its own for each ContentTree below the system's temporary directory, fills
 * it from the fixtures or from literal text, and deletes it on destruction. Construction needs a
 * running GoogleTest test, because the folder name contains the suite and test name.
 */
#include "ContentTree.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace ContentProbe {

namespace fs = std::filesystem;

ContentTree::ContentTree() {
    // Separates several trees made within one test; the process id in the name separates test
    // processes running side by side.
    static int created = 0;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("tavrilo-content-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" +
             test->name() + "-" + std::to_string(++created));
    // Clears what an aborted run may have left behind if the system hands out the same process id
    // again.
    fs::remove_all(root_);
    fs::create_directories(root_);
}

ContentTree::~ContentTree() {
    // With an error code remove_all reports failure without throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

fs::path ContentTree::FixtureDir() {
    // Without the variable the fixtures are looked up from the working directory.
    const char* source = std::getenv("TAVRILO_SOURCE_DIR");
    return fs::path(source == nullptr ? "." : source) / "tests/platform/content/fixtures";
}

ContentTree& ContentTree::WithFixture(const std::string& fixture, const std::string& destination) {
    const fs::path target = root_ / destination;
    // A folder fixture needs the target folder itself, a file fixture its parent only: creating
    // the target there would put a folder where the file should go.
    fs::create_directories(fs::is_directory(FixtureDir() / fixture) ? target : target.parent_path());
    fs::copy(FixtureDir() / fixture, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return *this;
}

ContentTree& ContentTree::WithFile(const std::string& destination, const std::string& text) {
    fs::create_directories((root_ / destination).parent_path());
    std::ofstream(root_ / destination) << text;
    return *this;
}

} // namespace ContentProbe
