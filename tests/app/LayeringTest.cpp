// The layering gate: util, platform core, framework and game never include a backend, SDL, GL, Bullet,
// Recast, SQLite or Dear ImGui header, and each layer includes only the layers below it. The headers
// sit where every target can reach them, so only a scan of the #include lines keeps the arrows honest.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Layer {
    const char* folder;
    std::vector<std::string> forbiddenPrefixes;
};

const std::vector<std::string> BACKEND_FOLDERS = {"platform/bullet", "platform/recast", "platform/sqlite",
                                                  "platform/gles", "platform/sdl"};
const std::vector<std::string> THIRD_PARTY = {"SDL",
                                              "GL",
                                              "GLES",
                                              "EGL",
                                              "bullet/",
                                              "btBullet",
                                              "Bullet",
                                              "recastnavigation/",
                                              "Recast",
                                              "Detour",
                                              "sqlite3",
                                              "imgui",
                                              "platform/bullet/",
                                              "platform/recast/",
                                              "platform/sqlite/",
                                              "platform/gles/",
                                              "platform/sdl/"};

std::vector<std::string> With(std::vector<std::string> base, std::initializer_list<const char*> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

bool IsBackend(const std::string& relative) {
    for (const auto& b : BACKEND_FOLDERS) {
        if (relative.rfind(b + "/", 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(Layering, CoreLayersIncludeNoBackendAndOnlyLayersBelow) {
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "ctest sets TAVRILO_SOURCE_DIR";
    const std::vector<Layer> layers = {
        {"util", With(THIRD_PARTY, {"platform/", "framework/", "game/"})},
        {"platform", With(THIRD_PARTY, {"framework/", "game/"})},
        {"framework", With(THIRD_PARTY, {"game/"})},
        {"game", THIRD_PARTY},
    };
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    int filesScanned = 0;
    for (const Layer& layer : layers) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / layer.folder)) {
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || IsBackend(relative) ||
                (ext != ".h" && ext != ".cpp" && ext != ".inl")) {
                continue;
            }
            ++filesScanned;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) {
                    continue;
                }
                for (const auto& prefix : layer.forbiddenPrefixes) {
                    EXPECT_NE(m[1].str().rfind(prefix, 0), 0u)
                        << relative << ":" << number << " includes " << m[1];
                }
            }
        }
    }
    EXPECT_GT(filesScanned, 0);
}
