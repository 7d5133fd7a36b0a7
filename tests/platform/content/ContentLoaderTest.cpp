/*
 * Loads small content folders through ContentLoader and checks what comes out, either a usable
 * database and the scene built from it or a list of errors. The fixture registers the probe types
 * and copies the good tree before a test body starts; a test then lays extra files or links over
 * that tree and calls the loader. Error tests compare message text, so wording, JSON path and
 * order are part of the contract being checked. The last test exercises ContentRoot alone, without
 * loading.
 */
#include "platform/content/ContentLoader.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTree.h"
#include "ExpectVec.h"
#include "ProbeTypes.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

using ContentProbe::ContentTree;
using ContentProbe::ProbeAsset;
using ContentProbe::ProbeBehaviour;
using Platform::ContentLoader;
using Platform::ContentLoadResult;
using Platform::ContentRoot;
using Platform::SceneObject;
using Platform::Vec3;
using testing::ElementsAreArray;
using testing::StartsWith;

namespace {

class ContentLoaderTest : public testing::Test {
protected:
    // Runs before each test of the fixture, so the registration repeats when several tests share a
    // process and has to tolerate that. The types must be known before Load, because the JSON
    // refers to them by name.
    void SetUp() override {
        ContentProbe::RegisterProbeTypes();
        tree.WithFixture("good");
    }

    // Reads the folder as it stands at the call, so a test must add its files and links first. No
    // log is passed here; ErrorsAreLoggedAsErrors calls the loader itself for that reason.
    ContentLoadResult Load() const { return ContentLoader::Load(ContentRoot(tree.Root())); }

    // Keeps the loader's order and any repeats, so comparing the returned vector with an expected
    // one checks count, order and text together.
    static std::vector<std::string> Messages(const ContentLoadResult& result) {
        std::vector<std::string> messages;
        for (const auto& e : result.errors) {
            messages.push_back(e.Message());
        }
        return messages;
    }

    // GoogleTest builds a new fixture object for each test, which gives the test its own folder.
    // Construction happens while that test is current, as the ContentTree constructor requires.
    ContentTree tree;
};

TEST_F(ContentLoaderTest, GoodTreeReadsEveryFieldKindAndTheTransform) {
    const ContentLoadResult result = Load();
    // An assertion that stops the test, since the next line dereferences the content pointer,
    // which is null after a failed load.
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(Messages(result));
    const Platform::ContentDatabase& content = *result.content;
    EXPECT_EQ(content.AssetCount(), 4u);
    EXPECT_EQ(content.TemplateCount(), 2u);
    ASSERT_TRUE(content.HasScene("probe_scene"));

    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("probe_scene");
    // The caller supplies the empty scene and BuildScene fills it. The result must stay alive
    // meanwhile, because the asset and template references checked below lead into its database.
    content.BuildScene("probe_scene", scene);
    ASSERT_EQ(scene.RootCount(), 2);
    SceneObject& root = scene.RootAt(0);
    SceneObject& other = scene.RootAt(1);
    EXPECT_EQ(root.name, "Root");
    EXPECT_EQ(root.layer, 2);
    EXPECT_FALSE(root.ActiveSelf());
    ExpectNear(root.LocalPosition(), {1, 2, 3});
    // Checks the rotation by what it does to a vector: forward must land on right, a quarter turn
    // about the up axis. Comparing quaternion components would be stricter than needed, as q and
    // -q are the same rotation.
    ExpectNear(root.LocalRotation() * Vec3::Forward(), Vec3::Right());
    ExpectNear(root.LocalScale(), {2, 2, 2});

    ASSERT_EQ(root.BehaviourCount(), 3);
    // The cast is unchecked, so it relies on the fixture listing the ProbeBehaviour first on Root.
    const auto& probe = static_cast<ProbeBehaviour&>(root.BehaviourAt(0));
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.count, -7);
    EXPECT_FLOAT_EQ(probe.speed, 1.5f);
    EXPECT_EQ(probe.label, "hi");
    EXPECT_FLOAT_EQ(probe.offset.y, 2.0f);
    ExpectNear(probe.point, {1, 2, 3});
    EXPECT_EQ(probe.tint, (Platform::Color{1, 0, 0, 1}));
    // Fast has the value 5 but is the second entry in the name table, so storing the entry's
    // index, 1, would fail here.
    EXPECT_EQ(probe.mode, ContentProbe::ProbeMode::Fast);
    EXPECT_THAT(probe.weights, ElementsAreArray({0.5f, 1.0f}));
    ASSERT_EQ(probe.curve.keys.size(), 2u);
    EXPECT_FLOAT_EQ(probe.curve.keys[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(probe.curve.Evaluate(1.0f), 2.0f);

    // Object references point into the built scene, not into the stored one.
    EXPECT_EQ(probe.self.Get(), root.Child(0));
    // The target must be the behaviour at index 2 of the built root. Comparing addresses catches a
    // reference that still leads to the stored original, which would look the same field by field.
    EXPECT_EQ(probe.peer.Get(), &root.BehaviourAt(2));
    EXPECT_EQ(other.GetBehaviour<ProbeBehaviour>()->peer.Get(),
              other.GetBehaviour<ContentProbe::ProbeTarget>());
    // The third entry resolves to null yet keeps its slot, so the list has three elements and not
    // two.
    ASSERT_EQ(probe.targets.size(), 3u);
    EXPECT_EQ(probe.targets[0].Get(), &root);
    EXPECT_EQ(probe.targets[1].Get(), &other);
    EXPECT_EQ(probe.targets[2].Get(), nullptr);

    // Assets and templates are shared: the same objects as in the database.
    const auto* assetA = content.FindAsset<ProbeAsset>("probe.a");
    // Stops the test before the pointer is dereferenced on the next line.
    ASSERT_NE(assetA, nullptr);
    EXPECT_EQ(assetA->id, "probe.a");
    EXPECT_EQ(assetA->next.Get(), content.FindAsset<ProbeAsset>("probe.b"));
    EXPECT_EQ(probe.asset.Get(), assetA);
    EXPECT_EQ(probe.prefab.Template(), content.FindTemplate("probe.template"));
    // Get on a template reference yields the behaviour on the stored template itself. Its own
    // references must stay inside that template, so self and peer are compared with objects
    // reached from stored and not from the scene.
    const ProbeBehaviour* stored = probe.prefab.Get();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count, 3);
    EXPECT_EQ(stored->self.Get(), stored->GetSceneObject().Child(0));
    EXPECT_EQ(stored->peer.Get(), stored->GetSceneObject().GetBehaviour<ContentProbe::ProbeTarget>());
}

// Looks at the second root object, whose behaviour leaves fields such as mode at the values given
// in the class, and compares its curve with the one on the first root.
TEST_F(ContentLoaderTest, UnsetFieldsKeepTheirDefaultsAndCurvesMayNameAPreset) {
    const ContentLoadResult result = Load();
    ASSERT_TRUE(result.Ok());
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("probe_scene");
    result.content->BuildScene("probe_scene", scene);
    const auto* plain = scene.RootAt(1).GetBehaviour<ProbeBehaviour>();
    ASSERT_NE(plain, nullptr);
    // Fits a cubic Hermite from a flat 0 at time 0 to 2 at time 1 with incoming slope 1: halfway
    // it gives 0.5 x 2 - 0.125 x 1 = 0.875. Ignoring the tangent would give 1.
    EXPECT_FLOAT_EQ(scene.RootAt(0).GetBehaviour<ProbeBehaviour>()->curve.Evaluate(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(plain->curve.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(plain->curve.keys.size(), 2u);
    EXPECT_EQ(plain->mode, ContentProbe::ProbeMode::Slow);
    EXPECT_TRUE(scene.RootAt(1).ActiveSelf());
    ExpectNear(scene.RootAt(1).LocalScale(), Vec3::One());
}

// One row of the table below: a file that is laid over the good tree, and the complete list of
// errors it must cause.
struct BrokenCase {
    // File name below the broken folder of the fixtures.
    const char* fixture;
    // Place inside the tree. Its top folder decides whether the loader reads the file as an asset,
    // a template or a scene.
    const char* destination;
    // Full messages in the order the loader reports them; a missing or an additional one fails the
    // case.
    std::vector<std::string> messages;
};

TEST_F(ContentLoaderTest, BrokenFilesAreReportedWithFileJsonPathAndReason) {
    // A message is made of the file relative to the root, a JSON path with indices from 0, and the
    // reason. Reading goes on after a mistake, so one file can yield several messages. Value
    // errors come before reference errors: in bad_curves.json behaviour 2 has a wrong type and is
    // listed ahead of the unresolved curves of behaviours 0 and 1. A clash of asset ids is
    // reported at the id field, one of templates at the document root, in both cases naming the
    // first definition.
    const std::vector<BrokenCase> cases = {
        {"unknown_type.json",
         "scenes/bad.json",
         {"scenes/bad.json: /objects/0/behaviours/0/type: unknown type \"Nope\""}},
        {"unknown_asset_type.json",
         "assets/bad.json",
         {"assets/bad.json: /0/type: unknown type \"NoSuchAsset\""}},
        {"unknown_field.json",
         "scenes/bad.json",
         {"scenes/bad.json: /objects/0/colour: unknown field \"colour\" of scene object",
          "scenes/bad.json: /objects/0/behaviours/0/cuont: unknown field \"cuont\" of ProbeBehaviour"}},
        {"wrong_values.json",
         "scenes/bad.json",
         {"scenes/bad.json: /objects/0/layer: wrong value type: expected an integer, got string",
          "scenes/bad.json: /objects/0/behaviours/0/flag: wrong value type: expected true or false, got "
          "number",
          "scenes/bad.json: /objects/0/behaviours/0/count: wrong value type: expected an integer, got number",
          "scenes/bad.json: /objects/0/behaviours/0/speed: number out of the float range",
          "scenes/bad.json: /objects/0/behaviours/0/point: wrong value type: expected an array of 3 numbers "
          "[x, y, "
          "z], got array",
          "scenes/bad.json: /objects/0/behaviours/0/tint/1: number out of the float range",
          "scenes/bad.json: /objects/0/behaviours/0/mode: unknown value \"Medium\" (expected one of Slow, "
          "Fast)",
          "scenes/bad.json: /objects/0/behaviours/0/weights: wrong value type: expected an array, got object",
          "scenes/bad.json: /objects/0/behaviours/0/curve/keys/0/time: wrong value type: expected a number, "
          "got "
          "string"}},
        {"dangling.json",
         "scenes/bad.json",
         {"scenes/bad.json: /objects/0/behaviours/0/self: dangling reference: no object at \"/A/Missing\"",
          "scenes/bad.json: /objects/0/behaviours/0/peer: wrong target: \"/A/Plain\" carries no "
          "ProbeTarget",
          "scenes/bad.json: /objects/0/behaviours/0/asset: dangling reference: no asset \"probe.zzz\"",
          "scenes/bad.json: /objects/0/behaviours/0/prefab: dangling reference: no template \"nope\"",
          "scenes/bad.json: /objects/0/behaviours/0/targets/0: dangling reference: no object at \"/B\""}},
        {"wrong_targets.json",
         "scenes/bad.json",
         {"scenes/bad.json: /objects/0/behaviours/0/self: bad object path \"Relative/Path\" (expected "
          "\"/Root/Child\", optionally with \"#n\")",
          "scenes/bad.json: /objects/0/behaviours/0/peer: dangling reference: \"/A#1\" carries 1 "
          "ProbeTarget",
          "scenes/bad.json: /objects/0/behaviours/0/asset: wrong target: asset \"other.x\" is of type "
          "OtherAsset, "
          "not ProbeAsset",
          "scenes/bad.json: /objects/0/behaviours/0/prefab: wrong target: template \"bare\" has no "
          "ProbeBehaviour "
          "on its root"}},
        {"bad_curves.json",
         "scenes/bad.json",
         {"scenes/bad.json: /objects/0/behaviours/2/curve: wrong value type: expected an object, got number",
          "scenes/bad.json: /objects/0/behaviours/0/curve: wrong target: asset \"probe.a\" is of type "
          "ProbeAsset, "
          "not CurvePreset",
          "scenes/bad.json: /objects/0/behaviours/1/curve: dangling reference: no curve preset \"steep\""}},
        {"ambiguous.json",
         "scenes/bad.json",
         {"scenes/bad.json: /objects/2/behaviours/0/self: ambiguous reference: two objects at \"/Twin\""}},
        {"duplicate_asset.json",
         "assets/zz.json",
         {"assets/zz.json: /id: duplicate id \"probe.a\" (first defined in assets/probes.json)"}},
        {"duplicate_template.json",
         "templates/more/bare.json",
         {"templates/more/bare.json: /: duplicate id \"bare\" (first defined in templates/bare.json)"}},
        {"missing_name.json",
         "scenes/bad.json",
         {"scenes/bad.json: /objects/0: missing field \"name\"",
          "scenes/bad.json: /objects/1: wrong value type: expected an object, got number",
          "scenes/bad.json: /lights: unknown field \"lights\" of scene"}},
    };
    for (const BrokenCase& c : cases) {
        // Adds the fixture name to a failure, which would otherwise point at the same loop line
        // for each row.
        SCOPED_TRACE(c.fixture);
        // A new tree for each row, so the errors of one broken file cannot show up in the next.
        // The fixture's own tree stays unused in this test.
        ContentTree broken;
        // The good tree goes in first because some rows depend on it: duplicate_asset.json clashes
        // with its probe.a, and duplicate_template.json with its templates/bare.json.
        broken.WithFixture("good").WithFixture(std::string("broken/") + c.fixture, c.destination);
        const ContentLoadResult result = ContentLoader::Load(ContentRoot(broken.Root()));
        // One bad file withholds the whole database, although the rest of the tree loads without
        // errors by itself.
        EXPECT_EQ(result.content, nullptr);
        EXPECT_EQ(Messages(result), c.messages);
    }
}

TEST_F(ContentLoaderTest, InvalidJsonNamesTheFileAndWhereParsingStopped) {
    tree.WithFixture("broken/not_json.json", "scenes/bad.json");
    const ContentLoadResult result = Load();
    // A file that does not parse yields a single error, since there is no document whose fields
    // could be checked.
    ASSERT_EQ(result.errors.size(), 1u);
    // Only the start is compared; the remainder is the JSON parser's own wording. The path is the
    // document root because no element was read.
    EXPECT_THAT(result.errors[0].Message(),
                StartsWith("scenes/bad.json: /: not valid JSON: parse error at line 1"));
}

TEST_F(ContentLoaderTest, ErrorsAreLoggedAsErrors) {
    tree.WithFixture("broken/unknown_type.json", "scenes/bad.json");
    Platform::Log log(false);
    // Attached before the load, so that it is listening when the errors are written.
    Platform::LogRecorder recorder(log);
    const ContentLoadResult result = ContentLoader::Load(ContentRoot(tree.Root()), &log);
    EXPECT_FALSE(result.Ok());
    // The text stops before the reason, so this test checks that the error reaches the log with
    // file and path, while the table above covers the wording.
    EXPECT_TRUE(recorder.Contains(Platform::LogType::Error, "scenes/bad.json: /objects/0/behaviours/0/type"));
}

TEST_F(ContentLoaderTest, MissingRootFailsWithoutContent) {
    // The tree itself exists, but this subfolder was not created in it.
    const ContentLoadResult result = ContentLoader::Load(ContentRoot(tree.Root() / "nowhere"));
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_THAT(result.errors[0].reason, "the content folder does not exist");
    EXPECT_EQ(result.content, nullptr);
}

TEST_F(ContentLoaderTest, LinksLeadingOutOfTheRootAreRefused) {
    ContentTree outside;
    // The file outside has an error of its own, an unknown type. If the loader followed the link,
    // that error would appear in the messages.
    outside.WithFixture("broken/unknown_type.json", "scenes/secret.json");
    std::filesystem::create_symlink(outside.Root() / "scenes/secret.json",
                                    tree.Root() / "scenes/escape.json");
    // A linked folder is tried as well as a linked file, since a check on single files alone would
    // miss whatever lies below the folder.
    std::filesystem::create_directory_symlink(outside.Root() / "scenes", tree.Root() / "templates/linked");
    // A link that stays inside the root is fine.
    std::filesystem::create_symlink(tree.Root() / "templates/bare.json",
                                    tree.Root() / "templates/bare2.json");

    const ContentLoadResult result = Load();
    // The template link is listed before the scene link, which fixes the order in which the loader
    // reports the two folders. The linked folder gives one message for itself and none for the
    // file in it, and bare2.json gives none because its target lies inside the root.
    const std::vector<std::string> expected = {
        "templates/linked: /: path leaves the content root: a link to a place outside it",
        "scenes/escape.json: /: path leaves the content root: a link to a place outside it"};
    EXPECT_EQ(Messages(result), expected);
}

// Resolve judges the path by its text here; the test creates none of these files.
TEST(ContentRoot, ResolveRefusesPathsThatLeaveTheRoot) {
    const ContentRoot root(std::filesystem::temp_directory_path());
    // A single dot is accepted, but a double dot is refused even in a/../b.json, which would end
    // up inside the root again. An empty path is refused too, so it cannot stand for the root
    // itself.
    const std::pair<const char*, bool> cases[] = {
        {"scenes/base.json", true},
        {"a/./b.json", true},
        {"../etc/passwd", false},
        {"a/../../b", false},
        {"a/../b.json", false},
        {"/etc/passwd", false},
        {"", false},
    };
    for (const auto& [path, allowed] : cases) {
        SCOPED_TRACE(path);
        const ContentRoot::Resolved resolved = root.Resolve(path);
        EXPECT_EQ(resolved.Ok(), allowed) << resolved.error;
    }
    // The error tells the two reasons apart: a parent step is quoted along with the whole path, an
    // absolute path is quoted alone.
    EXPECT_EQ(root.Resolve("../x").error, "path leaves the content root: \"..\" in \"../x\"");
    EXPECT_EQ(root.Resolve("/x").error, "path leaves the content root: absolute path \"/x\"");
}

} // namespace
