// Template instances in scenes: an entity template placed in a scene with a pose and overrides of its
// components, its inside references following the copy, scene references reaching into the copy, and the
// problems of a wrong instance named with file, JSON path and reason.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestTypes.h"
#include "framework/FrameworkBehaviours.h"
#include "platform/content/ContentLoader.h"
#include "tests/platform/TempDir.h"

using namespace KelbrinTest;
using Kelbrin::EntityComponent;
using Platform::ContentLoader;
using Platform::ContentRoot;

namespace {

namespace fs = std::filesystem;

// Writes a small content tree to a temporary folder, one template for the whole suite and one
// scene per test, then loads it from disk. Going through real files is what lets the tests check
// the file names in the error messages.
struct TemplateInstanceContentTest : EntityFixture {
    TempDir dir;
    // Refers into dir, so dir has to stay declared above it: members are initialised in
    // declaration order.
    const fs::path& root = dir.Path();

    TemplateInstanceContentTest() {
        // The JSON names behaviours by type string, so the types are registered before a test
        // loads anything.
        Kelbrin::RegisterFrameworkBehaviours();
        fs::create_directories(root / "templates");
        fs::create_directories(root / "scenes");
        // A tree whose link component points at its model, its sibling and its holder.
        std::ofstream(root / "templates/tree.json")
            << R"({"name": "tree", "position": [0, 0, 9], "children": [{"name": "model"}], "behaviours": [
                  {"type": "EntityComponent", "components": [{"type": "BComponent", "speed": 2},
                   {"type": "LinkComponent", "model": "/tree/model", "sibling": "/tree", "holder": "/tree"}]}]})";
    }

    // Takes the inside of the objects array: objects separated by commas, or an empty string for a
    // scene without objects.
    Platform::ContentLoadResult LoadScene(const std::string& objects) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader reads it.
        std::ofstream(root / "scenes/grove.json") << R"({"objects": [)" << objects << "]}";
        return ContentLoader::Load(ContentRoot(root));
    }
    // The scene's roots, copied into the scene manager.
    Platform::Scene& Build(const Platform::ContentDatabase& content) {
        Platform::Scene& grove = scenes.CreateScene("grove");
        content.BuildScene("grove", grove);
        return grove;
    }
    // Keeps the order of the errors, so comparing the result with a list also checks the order in
    // which they are reported.
    static std::vector<std::string> Messages(const Platform::ContentLoadResult& result) {
        std::vector<std::string> messages;
        for (const auto& e : result.errors) {
            messages.push_back(e.Message());
        }
        return messages;
    }
};

TEST_F(TemplateInstanceContentTest, AnInstanceIsACopyWithItsPoseItsOverridesAndItsOwnInsideReferences) {
    const auto result = LoadScene(R"(
        {"name": "Oak_01", "template": "tree", "position": [1, 0, 2], "set": {"BComponent": {"speed": 5}}},
        {"name": "Oak_02", "template": "tree", "rotation": [0, 90, 0]})");
    // Stops here on failure, since content is dereferenced next; the loader's messages are printed
    // as the reason.
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(Messages(result));
    Platform::Scene& grove = Build(*result.content);
    ASSERT_EQ(grove.RootCount(), 2);

    for (int i = 0; i < 2; ++i) {
        Platform::SceneObject& oak = grove.RootAt(i);
        auto* holder = oak.GetBehaviour<EntityComponent>();
        ASSERT_NE(holder, nullptr);
        auto* b = dynamic_cast<BComponent*>(holder->components[0].get());
        auto* link = dynamic_cast<LinkComponent*>(holder->components[1].get());
        ASSERT_NE(link, nullptr);
        // Addresses are compared because both copies have a child called model: a reference left
        // on the template or on the other copy would look right by name.
        EXPECT_EQ(link->model.Get(), oak.Child(0)) << "each copy points into itself";
        // The template gives sibling and holder the same path, "/tree". One resolves to the
        // BComponent beside the link and the other to the EntityComponent that carries both.
        EXPECT_EQ(link->sibling.Get(), b);
        EXPECT_EQ(link->holder.Get(), holder);
        EXPECT_FLOAT_EQ(b->speed, i == 0 ? 5.0f : 2.0f) << "an override, or the template's value";
    }
    EXPECT_EQ(grove.RootAt(0).name, "Oak_01");
    // The instance's position replaces the template's (0, 0, 9). Adding the two would give (1, 0,
    // 11).
    EXPECT_EQ(grove.RootAt(0).LocalPosition(), (Platform::Vec3{1, 0, 2}));
    EXPECT_EQ(grove.RootAt(1).LocalPosition(), (Platform::Vec3{0, 0, 9})) << "the template's own position";
    // A turn of 90 about y takes the forward axis to +x. The tolerance allows for rounding in the
    // rotation.
    EXPECT_NEAR((grove.RootAt(1).LocalRotation() * Platform::Vec3::Forward()).x, 1.0f, 1e-5f);
}

TEST_F(TemplateInstanceContentTest, SceneReferencesInOverridesAndFromOtherObjectsReachIntoInstances) {
    // Oak_01 refers to Oak_02, which is listed after it, so references must resolve whatever the
    // order of the objects. The override leaves out holder, which has to keep pointing inside its
    // own copy.
    const auto result = LoadScene(R"(
        {"name": "Oak_01", "template": "tree",
         "set": {"LinkComponent": {"model": "/Oak_02/model", "sibling": "/Oak_02"}}},
        {"name": "Oak_02", "template": "tree"},
        {"name": "Watcher", "behaviours": [{"type": "EntityComponent",
         "components": [{"type": "LinkComponent", "holder": "/Oak_01", "points": ["/Oak_02/model"]}]}]})");
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(Messages(result));
    Platform::Scene& grove = Build(*result.content);
    Platform::SceneObject& first = grove.RootAt(0);
    Platform::SceneObject& second = grove.RootAt(1);
    auto* link = dynamic_cast<LinkComponent*>(first.GetBehaviour<EntityComponent>()->components[1].get());
    EXPECT_EQ(link->model.Get(), second.Child(0));
    // The path names the object Oak_02, and the sibling field takes the BComponent on it, element
    // 0 of the template's component list.
    EXPECT_EQ(link->sibling.Get(), second.GetBehaviour<EntityComponent>()->components[0].get());
    EXPECT_EQ(link->holder.Get(), first.GetBehaviour<EntityComponent>()) << "not overridden: its own holder";
    auto* watcher =
        dynamic_cast<LinkComponent*>(grove.RootAt(2).GetBehaviour<EntityComponent>()->components[0].get());
    EXPECT_EQ(watcher->holder.Get(), first.GetBehaviour<EntityComponent>());
    ASSERT_EQ(watcher->points.size(), 1u);
    // A list of references is resolved element by element like a single field, here to the child
    // of the second copy.
    EXPECT_EQ(watcher->points[0].Get(), second.Child(0));
}

TEST_F(TemplateInstanceContentTest, AWrongInstanceIsReportedWithFileJsonPathAndReason) {
    // Each object is wrong in its own way, and loading goes on after an error: the five objects
    // give seven messages, two of them from C and two from the last one. In C, "BComponent#1" asks
    // for a second BComponent, counting from zero, while the template's root carries one.
    const auto result = LoadScene(R"(
        {"name": "A", "template": "pine"},
        {"name": "B", "template": "tree", "set": {"AComponent": {"value": 1}}},
        {"name": "C", "template": "tree", "set": {"BComponent#1": {"speed": 1}, "LinkComponent": {"spead": 1}}},
        {"name": "D", "template": "tree", "children": []},
        {"template": "tree", "set": []})");
    EXPECT_EQ(
        Messages(result),
        (std::vector<std::string>{
            "scenes/grove.json: /objects/0/template: dangling reference: no template \"pine\"",
            "scenes/grove.json: /objects/1/set/AComponent: the template's root carries 0 AComponent",
            "scenes/grove.json: /objects/2/set/BComponent#1: the template's root carries 1 BComponent",
            "scenes/grove.json: /objects/2/set/LinkComponent/spead: unknown field \"spead\" of LinkComponent",
            "scenes/grove.json: /objects/3/children: unknown field \"children\" of template instance",
            "scenes/grove.json: /objects/4: missing field \"name\"",
            "scenes/grove.json: /objects/4/set: wrong value type: expected an object of overrides by class "
            "name, got array",
        }));
}

TEST_F(TemplateInstanceContentTest, TemplatesCannotPlaceInstances) {
    // The nested instance names a template that exists, so the one error left is about where it is
    // placed and not about a dangling reference.
    std::ofstream(root / "templates/grove_patch.json") << R"({"name": "grove_patch",
        "children": [{"name": "Oak", "template": "tree"}]})";
    // A scene without objects adds no errors of its own, so the list below holds the template's
    // error alone.
    const auto result = LoadScene("");
    EXPECT_EQ(Messages(result), (std::vector<std::string>{"templates/grove_patch.json: /children/0/template: "
                                                          "template instances are placed in scenes only"}));
}

} // namespace
