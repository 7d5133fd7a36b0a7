// Fuzzes the content loader: each input is loaded as the base scene beside the shipped assets and templates
// (so its references resolve and the check of the game's core content runs on it), then as the one template
// and as the one asset file of a bare tree, with the game's types as check-content loads them. A load either
// hands out content or reports problems, each with its file and a JSON path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "host/GameContent.h"
#include "util/Assert.h"

namespace {

namespace fs = std::filesystem;

// A content folder for this process, removed when it ends; with the shipped assets and templates or bare.
fs::path MakeTree(const std::string& name, bool withShipped) {
    const fs::path dir =
        fs::temp_directory_path() / ("tavrilo-fuzz-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    for (const char* folder : {"scenes", "templates", "assets"}) {
        if (withShipped && std::string(folder) != "scenes") {
            fs::copy(fs::path(TAVRILO_SHIPPED_CONTENT) / folder, dir / folder, fs::copy_options::recursive);
        } else {
            fs::create_directories(dir / folder);
        }
    }
    return dir;
}

const fs::path& ShippedTree() {
    static const fs::path root = MakeTree("shipped", true);
    return root;
}

const fs::path& BareTree() {
    static const fs::path root = MakeTree("bare", false);
    return root;
}

void RemoveTrees() {
    fs::remove_all(ShippedTree());
    fs::remove_all(BareTree());
}

// Loads root with data as its file at relative.
void LoadAs(const fs::path& root, const char* relative, const char* data, std::size_t size) {
    const fs::path file = root / relative;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
    }
    const Platform::ContentLoadResult result = Tavrilo::Host::LoadGameContent(root);
    MORVALT_ASSERT(result.Ok() == (result.content != nullptr), "content handed out together with problems");
    for (const Platform::ContentError& error : result.errors) {
        MORVALT_ASSERT(!error.file.empty() && !error.reason.empty(), "a content problem without its file");
        MORVALT_ASSERT(error.jsonPath.empty() || error.jsonPath.front() == '/',
                       "a JSON path that is no pointer");
    }
    fs::remove(file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    ShippedTree();
    BareTree();
    std::atexit(RemoveTrees);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    LoadAs(ShippedTree(), "scenes/base.json", text, size);
    LoadAs(BareTree(), "templates/fuzz.json", text, size);
    LoadAs(BareTree(), "assets/fuzz.json", text, size);
    return 0;
}
