/*
 * Settles which content folder to use, loads it through Host::LoadGameContent and turns the result
 * into lines of text and an exit code. ResolveContentDir is a step of its own, so a caller can
 * pick the folder without checking it. CheckContent stops with 2 before loading when no folder is
 * found.
 */
#include "app/CheckContent.h"

#include <cstdlib>
#include <system_error>

#include "host/GameContent.h"

namespace Tavrilo::App {

namespace fs = std::filesystem;

namespace {

// The running executable's folder; empty when the system cannot tell.
fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : self.parent_path();
}

// Climbs from dir to the root: starting at /opt/t/bin it tries /opt/t/bin, /opt/t, /opt and /. An
// empty dir gives none at once.
std::optional<fs::path> ContentNear(fs::path dir) {
    std::error_code ec;
    for (; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "content" / "scenes", ec)) {
            return dir / "content";
        }
        // The root is its own parent, so without this stop the loop would not end.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace

// A folder that was given or comes from the environment is returned unchecked; only the search
// looks for content/scenes.
std::optional<fs::path> ResolveContentDir(const std::optional<fs::path>& given) {
    if (given) {
        return given;
    }
    if (const char* env = std::getenv("TAVRILO_CONTENT_DIR"); env != nullptr && *env != '\0') {
        return fs::path(env);
    }
    return ContentNear(ExecutableDir());
}

int CheckContent(const std::optional<fs::path>& given, std::ostream& out, std::ostream& err) {
    const std::optional<fs::path> dir = ResolveContentDir(given);
    if (!dir) {
        err << "tavrilo check-content: no content folder found; pass DIR or --content-dir DIR, or set "
               "TAVRILO_CONTENT_DIR\n";
        return 2;
    }
    const Platform::ContentLoadResult result = Host::LoadGameContent(*dir);
    for (const Platform::ContentError& error : result.errors) {
        out << error.Message() << '\n';
    }
    if (!result.Ok()) {
        out << "check-content: " << result.errors.size()
            << (result.errors.size() == 1 ? " problem" : " problems") << " in " << dir->string() << '\n';
        return 1;
    }
    out << "check-content: " << dir->string() << " is fine (" << result.content->AssetCount() << " assets, "
        << result.content->TemplateCount() << " templates, " << result.content->SceneCount() << " scenes)\n";
    return 0;
}

} // namespace Tavrilo::App
