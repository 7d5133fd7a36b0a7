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

// The include lines of every source file under folder (backend folders skipped), with a callback per line.
template <class F> int ScanIncludes(const fs::path& root, const std::string& folder, F&& onInclude) {
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    int filesScanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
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
            if (std::regex_search(line, m, include)) {
                onInclude(relative, number, m[1].str());
            }
        }
    }
    return filesScanned;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

fs::path SourceRoot() {
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    EXPECT_NE(root, nullptr) << "ctest sets TAVRILO_SOURCE_DIR";
    return root != nullptr ? fs::path(root) : fs::path(".");
}

} // namespace

TEST(Layering, CoreLayersIncludeNoBackendAndOnlyLayersBelow) {
    const fs::path root = SourceRoot();
    const std::vector<Layer> layers = {
        {"util", With(THIRD_PARTY, {"platform/", "framework/", "game/", "host/", "app/"})},
        {"platform", With(THIRD_PARTY, {"framework/", "game/", "host/", "app/"})},
        {"framework", With(THIRD_PARTY, {"game/", "host/", "app/"})},
        {"game", With(THIRD_PARTY, {"host/", "app/"})},
        {"host", {"SDL", "GL", "GLES", "EGL", "imgui", "platform/gles/", "platform/sdl/", "app/"}},
    };
    int filesScanned = 0;
    for (const Layer& layer : layers) {
        filesScanned += ScanIncludes(
            root, layer.folder, [&](const std::string& file, int line, const std::string& target) {
                for (const auto& prefix : layer.forbiddenPrefixes) {
                    EXPECT_FALSE(StartsWith(target, prefix)) << file << ":" << line << " includes " << target;
                }
            });
    }
    EXPECT_GT(filesScanned, 0);
}

// Each subsystem of the game sits between the shared glue (game/common) and the composition (game/shell):
// no subsystem reaches up into the composition, and the glue reaches into no subsystem.
TEST(Layering, SubsystemsStayBetweenTheGlueAndTheComposition) {
    const fs::path root = SourceRoot();
    int filesScanned = 0;
    for (const auto& entry : fs::directory_iterator(root / "game")) {
        const std::string folder = entry.path().filename().string();
        if (!entry.is_directory() || folder == "shell") {
            continue;
        }
        filesScanned += ScanIncludes(
            root, "game/" + folder, [&](const std::string& file, int line, const std::string& target) {
                EXPECT_FALSE(StartsWith(target, "game/shell/"))
                    << file << ":" << line << " includes " << target;
                if (folder == "common") {
                    EXPECT_TRUE(!StartsWith(target, "game/") || StartsWith(target, "game/common/"))
                        << file << ":" << line << " includes " << target;
                }
            });
    }
    EXPECT_GT(filesScanned, 0);
}

// Inside the platform core: reflection sits below the scene graph (the scene includes reflection, never the
// other way), and the scene graph calls no world: physics and navigation attach to it.
TEST(Layering, PlatformCoreFoldersPointOneWay) {
    const fs::path root = SourceRoot();
    const std::vector<Layer> rules = {
        {"platform/reflect", {"platform/scene/"}},
        {"platform/scene", {"platform/navigation/", "platform/physics/"}},
    };
    for (const Layer& rule : rules) {
        const int scanned = ScanIncludes(
            root, rule.folder, [&](const std::string& file, int line, const std::string& target) {
                for (const auto& prefix : rule.forbiddenPrefixes) {
                    EXPECT_FALSE(StartsWith(target, prefix)) << file << ":" << line << " includes " << target;
                }
            });
        EXPECT_GT(scanned, 0) << rule.folder;
    }
}

// The dialogue script is a layer of its own beside the game: it includes the utility library and itself,
// and nothing of the engine, the game or their libraries; no other layer reaches into it.
TEST(Layering, TheDialogueScriptDependsOnTheUtilityLibraryOnly) {
    const fs::path root = SourceRoot();
    const int scanned =
        ScanIncludes(root, "dialogue", [](const std::string& file, int line, const std::string& target) {
            const bool project = target.find('/') != std::string::npos;
            EXPECT_TRUE(!project || StartsWith(target, "util/") || StartsWith(target, "dialogue/"))
                << file << ":" << line << " includes " << target;
            EXPECT_TRUE(project || target.find('.') == std::string::npos)
                << file << ":" << line << " includes the library header " << target;
        });
    EXPECT_GT(scanned, 0);
    for (const char* folder : {"util", "platform", "framework", "game", "host", "app"}) {
        ScanIncludes(root, folder, [](const std::string& file, int line, const std::string& target) {
            EXPECT_FALSE(StartsWith(target, "dialogue/")) << file << ":" << line << " includes " << target;
        });
    }
}
