// The limits every content file is held to, each refused with the file, the JSON path and the reason: how
// deep files nest, the checks of each authored type (its Validate), numbers beyond the float range inside
// vectors, quaternions, colours and ranges, and how far from the origin objects may be placed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentTree.h"
#include "ProbeTypes.h"
#include "platform/PlatformBehaviours.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ObjectTreeReader.h"
#include "platform/json/JsonDocument.h"

using ContentProbe::ContentTree;
using Platform::ContentLoader;
using Platform::ContentLoadResult;
using Platform::ContentRoot;

namespace {

// One row: a file to write, its text and the complete list of expected messages in the order they
// are reported. An empty list means the file must load.
struct Case {
    const char* file;
    std::string text;
    std::vector<std::string> messages;
};

// Keeps the order of the errors, so comparing the result also checks the order of reporting.
std::vector<std::string> Messages(const ContentLoadResult& result) {
    std::vector<std::string> messages;
    for (const auto& e : result.errors) {
        messages.push_back(e.Message());
    }
    return messages;
}

// A scene whose only object carries one behaviour written as behaviourJson.
std::string SceneWith(const std::string& behaviourJson) {
    // The text goes between the brackets of the array as it is, so it may also hold several
    // behaviours separated by commas; their paths then end in behaviours/0, behaviours/1 and so
    // on.
    return R"({"objects": [{"name": "A", "behaviours": [)" + behaviourJson + "]}]}";
}

void ExpectCases(const std::vector<Case>& cases) {
    // The loader can only build types it knows by name, so registration comes before any Load. It
    // runs again for each table and must therefore tolerate being repeated.
    ContentProbe::RegisterProbeTypes();
    Platform::RegisterPlatformBehaviours();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each row gets a fresh tree, since many rows reuse the same file name and a leftover file
        // would add its own errors.
        ContentTree tree;
        tree.WithFile(c.file, c.text);
        const ContentLoadResult result = ContentLoader::Load(ContentRoot(tree.Root()));
        EXPECT_EQ(Messages(result), c.messages);
        // Loading is all or nothing: a single message means no content at all, and no message
        // means there must be content.
        EXPECT_EQ(result.content == nullptr, !c.messages.empty());
    }
}

// Objects nested depth deep: each one's only child is the next.
std::string NestedObjects(int depth) {
    std::string text;
    // All the openings are written first, then all the closings, so the text is built without
    // recursion even at 100000 levels. The innermost object ends up with an empty children array.
    for (int i = 0; i < depth; ++i) {
        text += R"({"name": "n", "children": [)";
    }
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text;
}

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

} // namespace

// Thousands of levels used to overflow the stack of the object reader, and each level's JSON path made the
// whole read quadratic; the parse now stops at the depth limit.
TEST(ContentLimits, FilesNestedDeeperThanTheLimitAreRefusedWhereTheyPassIt) {
    // The root object and its "objects" array take two levels, and each object with its children
    // array takes two more. With the limit of 64 that gives (64 - 2) / 2 = 31 repeats, and the
    // path names the object at level 65, the first one too deep.
    const int objectLevels = (Platform::MAX_JSON_DEPTH - 2) / 2;
    // For bare arrays the outermost has an empty path, so the 65th is reached through 64 times
    // "/0". The templates test the separate limit on objects: 25 nested objects use only 50 JSON
    // levels, so they pass the parser and are refused at the children array of the 24th. Exactly
    // 24 must load, which fixes the limit as inclusive.
    ExpectCases({
        {"scenes/deep.json",
         R"({"objects": [)" + NestedObjects(100000) + "]}",
         {"scenes/deep.json: /objects/0" + Repeat("/children/0", objectLevels) +
          ": nested deeper than 64 arrays and objects"}},
        {"assets/deep.json",
         Repeat("[", 100000) + Repeat("]", 100000),
         {"assets/deep.json: " + Repeat("/0", Platform::MAX_JSON_DEPTH) +
          ": nested deeper than 64 arrays and objects"}},
        {"templates/deep.json",
         NestedObjects(Platform::MAX_OBJECT_DEPTH + 1),
         {"templates/deep.json: " + Repeat("/children/0", Platform::MAX_OBJECT_DEPTH - 1) +
          "/children: objects nested deeper than 24 levels"}},
        {"templates/deep.json", NestedObjects(Platform::MAX_OBJECT_DEPTH), {}},
    });
}

TEST(ContentLimits, EveryAuthoredTypeIsCheckedAtLoad) {
    // One load reports every problem in these files instead of stopping at the first, and a row
    // must list them in the order of the checks: the burst's count comes before its time although
    // the text has them the other way round. "Must not be negative" leaves 0 allowed, while "must
    // be above 0" refuses it, as with the mass. For times that run backwards, the path names the
    // later key, so 0.5 followed by 0.2 blames index 1.
    ExpectCases({
        {"scenes/bad.json",
         SceneWith(R"({"type": "CapsuleCollider", "radius": -1, "height": -2, "direction": 7})"),
         {"scenes/bad.json: /objects/0/behaviours/0/radius: must not be negative",
          "scenes/bad.json: /objects/0/behaviours/0/height: must not be negative",
          "scenes/bad.json: /objects/0/behaviours/0/direction: must lie within 0..2"}},
        {"scenes/bad.json",
         SceneWith(
             R"({"type": "SphereCollider", "radius": -0.5}, {"type": "BoxCollider", "size": [1, -1, 1]})"),
         {"scenes/bad.json: /objects/0/behaviours/0/radius: must not be negative",
          "scenes/bad.json: /objects/0/behaviours/1/size/1: must not be negative"}},
        {"scenes/bad.json",
         SceneWith(R"({"type": "PhysicsBody", "mass": 0}, {"type": "NavAgent", "height": -1})"),
         {"scenes/bad.json: /objects/0/behaviours/0/mass: must be above 0",
          "scenes/bad.json: /objects/0/behaviours/1/height: must be above 0"}},
        {"scenes/bad.json",
         SceneWith(
             R"({"type": "ParticleEffect", "duration": -1, "bursts": [{"time": 0.5}, {"time": 0.2, "count": -3}]})"),
         {"scenes/bad.json: /objects/0/behaviours/0/duration: must be above 0",
          "scenes/bad.json: /objects/0/behaviours/0/bursts/1/count: must lie within 0..10000",
          "scenes/bad.json: /objects/0/behaviours/0/bursts/1/time: must not be below the one before it"}},
        {"scenes/bad.json",
         SceneWith(R"({"type": "MeshFilter", "shape": "cube"})"),
         {"scenes/bad.json: /objects/0/behaviours/0/shape: names no shape: \"cube\" (known: box, sphere, "
          "capsule, cylinder, cone, pyramid, dome, plane, rock, arrow)"}},
        {"scenes/bad.json",
         SceneWith(
             R"({"type": "MeshRenderer", "showThroughOccluders": true, "occludedColor": [1.5, 0, -0.2, 0.55]})"),
         {"scenes/bad.json: /objects/0/behaviours/0/occludedColor/0: must lie within 0..1",
          "scenes/bad.json: /objects/0/behaviours/0/occludedColor/2: must lie within 0..1"}},
        {"scenes/bad.json",
         R"({"objects": [{"name": "A", "layer": 32}, {"name": "B", "layer": -1}]})",
         {"scenes/bad.json: /objects/0/layer: must lie within 0..31",
          "scenes/bad.json: /objects/1/layer: must lie within 0..31"}},
        {"assets/bad.json",
         R"([{"type": "AnimationClip", "id": "a", "length": 0},
             {"type": "AnimationClip", "id": "b", "floats": [{"keys": [{"time": 0.5}, {"time": 0.25}]}]}])",
         {"assets/bad.json: /0/length: must be above 0",
          "assets/bad.json: /1/floats/0/keys/1/time: must not be below the one before it"}},
        {"assets/bad.json",
         R"({"type": "AnimationControllerAsset", "id": "c", "layers": [{"states": [{"name": "idle",
             "transitions": [{"to": "idle", "hasExitTime": true, "duration": -0.25}]}]}]})",
         {"assets/bad.json: /layers/0/states/0/transitions/0/duration: must not be negative"}},
        {"assets/bad.json",
         R"({"type": "PhysicsSettings", "id": "physics", "layerCollisionMatrix": {"ignoredPairs": [{"a": 40, "b": 1}]}})",
         {"assets/bad.json: /layerCollisionMatrix/ignoredPairs/0/a: must lie within 0..31"}},
    });
}

// Single floats were refused before; numbers inside arrays became infinities.
TEST(ContentLimits, NumbersBeyondTheFloatRangeAreRefusedInsideEveryArrayKind) {
    // The largest float is about 3.4e38, while 1e39 and 1e300 still fit a double. Such numbers are
    // therefore valid JSON, and the conversion to float has to refuse them, for either sign and
    // with the index of the element. In the first row tint is reported before turn although the
    // text has turn first, so the expected order is not that of the text.
    ExpectCases({
        {"scenes/bad.json",
         SceneWith(R"({"type": "ProbeBehaviour", "offset": [0, -1e39], "point": [1e39, 0, 0],
                       "turn": [0, 0, 0, 1e300], "tint": [1, 1, 1, -1e39]})"),
         {"scenes/bad.json: /objects/0/behaviours/0/offset/1: number out of the float range",
          "scenes/bad.json: /objects/0/behaviours/0/point/0: number out of the float range",
          "scenes/bad.json: /objects/0/behaviours/0/tint/3: number out of the float range",
          "scenes/bad.json: /objects/0/behaviours/0/turn/3: number out of the float range"}},
        {"scenes/bad.json",
         SceneWith(R"({"type": "ParticleEffect", "startSpeed": [0, 1e39]})"),
         {"scenes/bad.json: /objects/0/behaviours/0/startSpeed/1: number out of the float range"}},
        {"scenes/bad.json",
         R"({"objects": [{"name": "A", "rotation": [0, 1e39, 0], "scale": [1e39, 1, 1]}]})",
         {"scenes/bad.json: /objects/0/rotation/1: number out of the float range",
          "scenes/bad.json: /objects/0/scale/0: number out of the float range"}},
    });
}

TEST(ContentLimits, ObjectsStayWithinTheMapSizeThroughTheirParents) {
    // The limit applies to the world position after the parents' offset and scale. B is at 9000
    // with scale 2, so D lands at 9000 + 2 * 600 = 10200 and C at z = 2 * 6000 = 12000, while B
    // itself is within bounds. The last row shows that each coordinate is held to the limit
    // separately and that 10000 is still allowed: the point (-10000, 10000, 0) is about 14142 from
    // the origin and loads.
    ExpectCases({
        {"scenes/far.json",
         R"({"objects": [{"name": "A", "position": [20000, 0, 0]},
                         {"name": "B", "position": [9000, 0, 0], "scale": [2, 2, 2],
                          "children": [{"name": "C", "position": [0, 0, 6000]}, {"name": "D", "position": [600, 0, 0]}]}]})",
         {"scenes/far.json: /objects/0/position: places the object at (20000, 0, 0), beyond 10000 world "
          "units "
          "from the origin",
          "scenes/far.json: /objects/1/children/0/position: places the object at (9000, 0, 12000), beyond "
          "10000 "
          "world units from the origin",
          "scenes/far.json: /objects/1/children/1/position: places the object at (10200, 0, 0), beyond 10000 "
          "world units from the origin"}},
        {"templates/edge.json", R"({"name": "T", "position": [-10000, 10000, 0]})", {}},
    });
}

// An instance's overrides are checked as the template's own fields are, and its parts are placed through it.
TEST(ContentLimits, TemplateInstancesAreCheckedWithTheirOverridesAndPlacement) {
    // This case needs two files in one tree, which the rows of ExpectCases cannot express, so it
    // repeats the registration itself.
    ContentProbe::RegisterProbeTypes();
    Platform::RegisterPlatformBehaviours();
    ContentTree tree;
    // The template causes no error of its own; each instance adds one. C stands at z = 8000,
    // within the limit, but its far_part lands at 8000 + 3000 = 11000. The error then names the
    // instance's position, the value an author can change in the scene.
    tree.WithFile("templates/ball.json", R"({"name": "Ball", "behaviours": [{"type": "SphereCollider"}],
                                             "children": [{"name": "far_part", "position": [0, 0, 3000]}]})")
        .WithFile("scenes/bad.json", R"({"objects": [
            {"name": "A", "template": "ball", "set": {"SphereCollider": {"radius": -1}}},
            {"name": "B", "template": "ball", "layer": 40},
            {"name": "C", "template": "ball", "position": [0, 0, 8000]}]})");
    const ContentLoadResult result = ContentLoader::Load(ContentRoot(tree.Root()));
    // The radius error of the first object comes last: mistakes in the values under "set" are
    // reported after those in the objects' own fields, here the layer and the position.
    EXPECT_EQ(
        Messages(result),
        (std::vector<std::string>{
            "scenes/bad.json: /objects/1/layer: must lie within 0..31",
            "scenes/bad.json: /objects/2/position: places a part of the instance at (0, 0, 11000), beyond "
            "10000 world units from the origin",
            "scenes/bad.json: /objects/0/set/SphereCollider/radius: must not be negative"}));
}
