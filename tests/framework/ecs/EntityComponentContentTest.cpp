// An entity's components read from a content file: created by class name, their references resolved to
// components, behaviours and objects of the file, and remapped in copies of the template.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "TestTypes.h"
#include "framework/FrameworkBehaviours.h"
#include "platform/content/ContentLoader.h"

using namespace KelbrinTest;
using Kelbrin::EntityComponent;
using Platform::ContentLoader;
using Platform::ContentRoot;

namespace {

namespace fs = std::filesystem;

struct EntityComponentContentTest : EntityFixture {
    // The process id keeps test processes running side by side out of each other's files. Tests in
    // one process share the path, so it is cleared before and after each.
    fs::path root = fs::temp_directory_path() / ("tavrilo-ec-content-" + std::to_string(::getpid()));

    EntityComponentContentTest() {
        // Has to come before a load, because the file names its behaviour "EntityComponent" as
        // text.
        Kelbrin::RegisterFrameworkBehaviours();
        fs::remove_all(root);
        fs::create_directories(root / "templates");
    }
    ~EntityComponentContentTest() override { fs::remove_all(root); }

    // linkFields is pasted in as raw JSON members after a comma, so it must hold at least one
    // member and no outer braces.
    Platform::ContentLoadResult LoadDrop(const std::string& linkFields) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when Load reads it.
        std::ofstream(root / "templates/drop.json")
            << R"({"name": "drop", "children": [{"name": "model"}], "behaviours": [{"type": "EntityComponent",
                  "components": [{"type": "BComponent", "speed": 2}, {"type": "LinkComponent", )"
            << linkFields << "}]}]}";
        return ContentLoader::Load(ContentRoot(root));
    }
};

TEST_F(EntityComponentContentTest, ReferencesReachComponentsAndFollowTheCopy) {
    // The field's type decides what a path reaches: "/drop" gives the BComponent for sibling but
    // the EntityComponent for holder.
    const auto result = LoadDrop(
        R"("model": "/drop/model", "sibling": "/drop", "holder": "/drop", "points": ["/drop/model"])");
    ASSERT_TRUE(result.Ok()) << result.errors.front().Message();
    const Platform::ObjectTemplate* drop = result.content->FindTemplate("drop");
    ASSERT_NE(drop, nullptr);

    Platform::SceneObject& copy = drop->Instantiate(scenes);
    auto* holder = copy.GetBehaviour<EntityComponent>();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->components.size(), 2u);
    // Components keep the order of the file: B at 0, the link at 1.
    auto* b = dynamic_cast<BComponent*>(holder->components[0].get());
    auto* link = dynamic_cast<LinkComponent*>(holder->components[1].get());
    ASSERT_NE(b, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_FLOAT_EQ(b->speed, 2.0f);
    // The target is the copy's own child, not the template's.
    EXPECT_EQ(link->model.Get(), copy.Child(0));
    EXPECT_EQ(link->sibling.Get(), b);
    EXPECT_EQ(link->holder.Get(), holder);
    ASSERT_EQ(link->points.size(), 1u);
    EXPECT_EQ(link->points[0].Get(), copy.Child(0));
}

TEST_F(EntityComponentContentTest, ComponentProblemsNameTheComponent) {
    const auto result = LoadDrop(R"("sibling": "/drop/model", "spead": 1)");
    // An unknown field does not end the checking. The bad reference is still reported, after the
    // misspelled field although it is written before it.
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(
        result.errors[0].Message(),
        "templates/drop.json: /behaviours/0/components/1/spead: unknown field \"spead\" of LinkComponent");
    EXPECT_EQ(result.errors[1].Message(),
              "templates/drop.json: /behaviours/0/components/1/sibling: wrong target: "
              "\"/drop/model\" carries no BComponent");
}

} // namespace
