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

std::optional<fs::path> ContentNear(fs::path dir) {
    std::error_code ec;
    for (; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "content" / "scenes", ec)) {
            return dir / "content";
        }
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return std::nullopt;
}

struct Arguments {
    std::optional<fs::path> dir;
    std::string_view error;
};

Arguments Parse(std::span<const std::string_view> args) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content-dir") {
            if (i + 1 == args.size()) {
                return {std::nullopt, "--content-dir needs a folder"};
            }
            parsed.dir = parsed.dir.value_or(fs::path(args[++i]));
        } else if (args[i].starts_with("-")) {
            return {std::nullopt, "unknown option"};
        } else if (!parsed.dir) {
            parsed.dir = fs::path(args[i]);
        } else {
            return {std::nullopt, "one content folder at most"};
        }
    }
    return parsed;
}

} // namespace

std::optional<fs::path> ResolveContentDir(std::span<const std::string_view> args) {
    if (const Arguments parsed = Parse(args); parsed.dir) {
        return parsed.dir;
    }
    if (const char* env = std::getenv("TAVRILO_CONTENT_DIR"); env != nullptr && *env != '\0') {
        return fs::path(env);
    }
    return ContentNear(ExecutableDir());
}

int CheckContent(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (const Arguments parsed = Parse(args); !parsed.error.empty()) {
        err << "tavrilo check-content: " << parsed.error
            << "\nusage: tavrilo check-content [DIR] [--content-dir DIR]\n";
        return 2;
    }
    const std::optional<fs::path> dir = ResolveContentDir(args);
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
