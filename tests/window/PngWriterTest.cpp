// Writing screenshots: a full disk is reported with the system's words, never as a written file.
#include "app/PngWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/TempDir.h"

namespace {

const std::vector<unsigned char> PIXELS(2 * 2 * 4, 200);

} // namespace

TEST(PngWriter, WritesAPngFile) {
    TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    EXPECT_EQ(Tavrilo::App::WritePng(path, 2, 2, PIXELS), "");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

// A screenshot to a full disk used to be reported as written.
TEST(PngWriter, AFullDiskOrAMissingFolderIsReportedWithTheSystemsWords) {
    EXPECT_EQ(Tavrilo::App::WritePng("/dev/full", 2, 2, PIXELS), "No space left on device");
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
    TempDir dir;
    EXPECT_EQ(Tavrilo::App::WritePng((dir.Path() / "no" / "shot.png").string(), 2, 2, PIXELS),
              "No such file or directory");
}
