// Points along a spline mesh component's chain of nodes and the mesh swept along it.
#include <cmath>

#include <gtest/gtest.h>

#include "TestTypes.h"
#include "framework/spline/SplineMeshGenerator.h"

using Kelbrin::SplineMeshComponent;
using Platform::Vec3;

namespace {

void ExpectNear(Vec3 a, Vec3 b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The nodes are added below root, beside the spline behaviour on it. root is declared before
// spline because members are initialised in declaration order and spline's initialiser calls root.
struct SplineTest : KelbrinTest::EntityFixture {
    Platform::SceneObject& root = scene.CreateObject("spline");
    SplineMeshComponent& spline = root.AddBehaviour<SplineMeshComponent>();

    // A node at position facing yaw degrees, with its control point, and the length of the segment after it.
    void AddNode(Vec3 position, float yaw, Vec3 control, float length) {
        // Node and control point are both children of root, so the control position is in root's
        // space and the node's yaw does not turn it.
        Platform::SceneObject& node = root.AddChild("node");
        node.SetLocalPosition(position);
        node.SetLocalEulerAngles({0.0f, yaw, 0.0f});
        Platform::SceneObject& point = root.AddChild("control");
        point.SetLocalPosition(control);
        // The length is stored as given, not measured from the positions, and totalDistance is
        // left for the test to set.
        spline.nodes.push_back({&node, &point, length});
    }
    // Three nodes along +z, 1 apart, with straight segments.
    void ThreeNodesAlongZ() {
        AddNode({0, 0, 0}, 0.0f, {0, 0, 0.5f}, 1.0f);
        AddNode({0, 0, 1}, 0.0f, {0, 0, 1.5f}, 1.0f);
        AddNode({0, 0, 2}, 0.0f, {0, 0, 2.5f}, 1.0f);
        // The chain is open, so the last node's length of 1 has no segment after it and the total
        // is 1 + 1 = 2.
        spline.totalDistance = 2.0f;
    }
};

} // namespace

TEST_F(SplineTest, PointsFollowTheBezierSegmentsAndStopAtTheLastNodeOfAnOpenChain) {
    AddNode({0, 0, 0}, 0.0f, {2, 0, 1}, 2.0f);
    AddNode({0, 0, 2}, 90.0f, {0, 0, 2}, 0.0f);
    spline.totalDistance = 2.0f;
    ExpectNear(spline.GetPoint(0.0f, {}).position, {0, 0, 0}, "the first node");
    // Halfway along: (1 - t)^2 P0 + 2t(1 - t) C + t^2 P1 at t = 0.5.
    ExpectNear(spline.GetPoint(1.0f, {}).position, {1.0f, 0.0f, 1.0f}, "the middle");
    ExpectNear(spline.GetPoint(1.0f, {0, 3, 0}).position, {1.0f, 3.0f, 1.0f}, "moved by the offset");
    ExpectNear(spline.GetPoint(5.0f, {}).position, {0, 0, 2}, "beyond the end: the last node");
    ExpectNear(spline.GetPoint(5.0f, {}).rotation * Vec3::Forward(), {1, 0, 0}, "with its rotation");
    // The rotation turns from the first node's towards the second's along the way.
    const Vec3 forward = spline.GetPoint(1.0f, {}).rotation * Vec3::Forward();
    // Halfway between yaw 0 and yaw 90 is 45 degrees, where the forward x is sin 45 = 0.7071.
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-3f);
    // A node whose object is gone is left out.
    root.AddChild("spare");
    // The empty node goes in at the front, so distance 1 must still be measured from the first
    // node that has an object.
    spline.nodes.insert(spline.nodes.begin(), Kelbrin::SplineNode{});
    ExpectNear(spline.GetPoint(1.0f, {}).position, {1.0f, 0.0f, 1.0f}, "with a missing node");
}

TEST_F(SplineTest, SectionsAreEverySpacingAlongTheChainAndOnceAtItsEnd) {
    // A control point midway between the nodes gives z = 2t(1 - t) * 0.5 + t^2 = t, so z equals
    // the distance travelled and sections can be checked against multiples of 0.2.
    AddNode({0, 0, 0}, 0.0f, {0, 0, 0.5f}, 1.0f);
    AddNode({0, 0, 1}, 0.0f, {0, 0, 1}, 0.0f);
    spline.totalDistance = 1.0f;
    spline.splineDensity = 0.2f;
    const std::vector<Kelbrin::SplineLoopSet> sections = Kelbrin::SplineMeshGenerator::CalculateAllLoopSet(
        spline, Kelbrin::SplineMeshGenerator::CalculateLoopSet(spline));
    ASSERT_EQ(sections.size(), 6u) << "0, 0.2, 0.4, 0.6, 0.8 and the end";
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_NEAR(sections[i].positions[0].z, 0.2f * static_cast<float>(i), 1e-4f) << i;
    }
    Platform::Mesh mesh;
    Kelbrin::SplineMeshGenerator::GenerateMeshData(spline, mesh);
    // Six sections of two points make 12 vertices, and the five gaps between them hold two
    // triangles each.
    EXPECT_EQ(mesh.VertexCount(), 12);
    EXPECT_EQ(mesh.TriangleCount(), 10) << "two per pair of consecutive sections";
}

TEST_F(SplineTest, AThreeNodeRibbonHasItsSectionsPointsUnitNormalsAndUvs) {
    ThreeNodesAlongZ();
    spline.splineWidth = 2.0f;
    spline.splineDensity = 0.25f;
    // Key times run across the width and key values are heights: at width 2, the key (0.5, 0.1)
    // lands at x = 0, y = 0.1. Three keys give three points per section.
    spline.shape = Platform::Curve{{{0.0f, 0.0f}, {0.5f, 0.1f}, {1.0f, 0.0f}}};
    Platform::Mesh mesh;
    Kelbrin::SplineMeshGenerator::GenerateMeshData(spline, mesh);
    // Sections at 0, 0.25, ..., 1.75 and at 2: nine of three points.
    ASSERT_EQ(mesh.VertexCount(), 27);
    EXPECT_EQ(mesh.TriangleCount(), 8 * 2 * 2);
    EXPECT_EQ(mesh.uvs.size(), 27u);
    ExpectNear(mesh.positions[0], {-1, 0, 0}, "the first section's left edge");
    ExpectNear(mesh.positions[1], {0, 0.1f, 0}, "its crown");
    ExpectNear(mesh.positions[26], {1, 0, 2}, "the last section's right edge");
    for (const Vec3 n : mesh.normals) {
        EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
        // Each half of the ribbon rises 0.1 over a width of 1, so its face normal has y = 1 /
        // sqrt(1.01), about 0.995.
        EXPECT_GT(n.y, 0.9f) << "the ribbon faces up";
    }
    ExpectNear(mesh.boundsMin, {-1, 0, 0});
    ExpectNear(mesh.boundsMax, {1, 0.1f, 2});
}

TEST_F(SplineTest, ALoopClosesOnItsFirstSection) {
    AddNode({0, 0, 0}, 90.0f, {1, 0, -1}, 1.5f);
    AddNode({2, 0, 0}, 180.0f, {2, 0, -2}, 1.5f);
    AddNode({1, 0, -2}, 270.0f, {-1, 0, -2}, 1.5f);
    spline.isLoop = true;
    // In a loop the last node's length counts too, as the segment back to the first node: 3 * 1.5
    // = 4.5.
    spline.totalDistance = 4.5f;
    spline.splineDensity = 0.5f;
    ExpectNear(spline.GetPoint(4.5f + 0.75f, {}).position, spline.GetPoint(0.75f, {}).position,
               "wraps round");
    Platform::Mesh mesh;
    Kelbrin::SplineMeshGenerator::GenerateMeshData(spline, mesh);
    const int k = 2;
    // Spacing 0.5 gives nine sections from 0 to 4.0 and a closing one at 4.5. The closing section
    // has its own vertices, placed where the first section's are.
    ASSERT_EQ(mesh.VertexCount(), 10 * k);
    for (int j = 0; j < k; ++j) {
        ExpectNear(mesh.positions[static_cast<std::size_t>(mesh.VertexCount() - k + j)],
                   mesh.positions[static_cast<std::size_t>(j)], "the last section is the first");
    }
}

TEST_F(SplineTest, AnAwakeComponentShowsItsMeshAndValidateRefusesASweepThatNeverEnds) {
    ThreeNodesAlongZ();
    auto& filter = root.AddBehaviour<Platform::MeshFilter>();
    spline.meshFilter = &filter;
    spline.Rebuild();
    EXPECT_EQ(filter.GetMesh(), &spline.GetMesh());
    EXPECT_EQ(spline.GetMesh().VertexCount(), 11 * 2);

    // A spacing of zero would never advance along the chain. Validate reports it and also puts a
    // positive value in its place; the negative length is reported under its node's index.
    spline.splineDensity = 0.0f;
    spline.nodes[0].distanceToNextNode = -1.0f;
    Platform::FieldIssues issues;
    spline.Validate(issues);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].path, "splineDensity");
    EXPECT_EQ(issues[1].path, "nodes[0].distanceToNextNode");
    EXPECT_GT(spline.splineDensity, 0.0f);
}
