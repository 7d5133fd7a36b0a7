// The shipped content tree with one thing broken at a time: check-content names the file, the JSON path
// and the reason, and a run refuses to start on the same tree with the same problem.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/CheckContent.h"
#include "app/HeadlessRun.h"
#include "tests/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Falls back to the working directory when the variable is unset, so the tests then rely on being
// started at the repository's root.
fs::path SourceDir() {
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    return root == nullptr ? fs::path(".") : fs::path(root);
}

// Edits the base scene; returns false to delete the file instead.
using BaseSceneEdit = std::function<bool(json& base)>;

// One way to break the tree: file and message form the single problem line expected, and file is
// also what gets deleted when edit returns false.
struct DamageCase {
    const char* what;
    BaseSceneEdit edit;
    const char* file;
    const char* message;
};

// Tied to the order of objects and behaviours in the shipped base scene; reordering them there
// means changing this path and the indices used in the cases.
constexpr const char* PLAYER_COMPONENTS = "/objects/3/behaviours/2/components";

// Damages a fresh copy of the shipped tree, so cases cannot affect one another or the real
// content, then demands the same line from the check and from a run.
void ExpectRefused(const DamageCase& c) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path content = dir.Path() / "content";
    fs::copy(SourceDir() / "content", content, fs::copy_options::recursive);
    const fs::path base = content / "scenes" / "base.json";
    json scene = json::parse(std::ifstream(base));
    if (c.edit(scene)) {
        // The temporary stream is closed at the end of this statement, so the edited file is
        // complete before the check reads it.
        std::ofstream(base) << scene.dump();
    } else {
        // Removes the file named by the case, which may be the hub scene and not the base scene
        // that was parsed above.
        fs::remove(content / c.file);
    }

    std::ostringstream out;
    std::ostringstream err;
    const std::string dirText = content.string();
    EXPECT_EQ(Tavrilo::App::CheckContent(content, out, err), 1);
    const std::string line = std::string(c.file) + ": " + c.message;
    // Comparing the whole output proves that one fault gives one problem and does not set off
    // others.
    EXPECT_EQ(out.str(), line + "\ncheck-content: 1 problem in " + dirText + "\n");

    Tavrilo::App::RunOptions options;
    // A short limit, so that a run that wrongly starts still ends soon and fails on its exit code.
    options.frames = 60;
    options.dataDir = dir.Path() / "data";
    options.contentDir = content;
    std::ostringstream runOut;
    std::ostringstream runErr;
    EXPECT_EQ(Tavrilo::App::RunHeadless(options, runOut, runErr), 1);
    // Only the problem line is searched for, since the run may print other text around it.
    EXPECT_NE(runErr.str().find(line), std::string::npos) << runErr.str();
}

} // namespace

TEST(ContentDamage, EachBrokenPieceIsNamedAndTheRunDoesNotStart) {
    const DamageCase cases[] = {
        {"a swing acceleration of no duration",
         [](json& s) {
             // Zero is the nearest value that "above 0" refuses.
             s[json::json_pointer(std::string(PLAYER_COMPONENTS) + "/7/swingAccelerationCurveDuration")] = 0;
             return true;
         },
         "scenes/base.json",
         "/objects/3/behaviours/2/components/7/swingAccelerationCurveDuration: must be above 0"},
        {"a capsule along a fourth axis",
         [](json& s) {
             s["objects"][3]["behaviours"][1]["direction"] = 7;
             return true;
         },
         "scenes/base.json", "/objects/3/behaviours/1/direction: must lie within 0..2"},
        {"a negative capsule radius",
         [](json& s) {
             s["objects"][3]["behaviours"][1]["radius"] = -0.45;
             return true;
         },
         "scenes/base.json", "/objects/3/behaviours/1/radius: must not be negative"},
        {"no base scene", [](json&) { return false; }, "scenes/base.json",
         "/: missing: every run starts in the scene \"base\""},
        {"no hub scene", [](json&) { return false; }, "scenes/hub.json",
         "/: missing: the game manager loads the scene \"hub\" at the start"},
        {"no game manager",
         [](json& s) {
             // Removes the first behaviour from the list but leaves the object, so the scene stays
             // well formed and only the GameManager is lacking.
             s["objects"][0]["behaviours"].erase(0);
             return true;
         },
         "scenes/base.json", "/objects: no object carries a GameManager, which runs the game"},
        {"no player",
         [](json& s) {
             s[json::json_pointer(PLAYER_COMPONENTS)].erase(0);
             return true;
         },
         "scenes/base.json", "/objects: no entity carries a PlayerComponent: the game has no player"},
    };
    for (const DamageCase& c : cases) {
        ExpectRefused(c);
    }
}
