/*
 * Builds the named primitive meshes and checks their triangle winding, normals and size. Build
 * hands back an optional mesh, empty for a name it does not know. The winding test walks the list
 * from Names, so a newly listed shape is tested without an edit here, while the extents come from
 * a table that has to be extended by hand.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

using Platform::Mesh;
using Platform::Vec3;

namespace {

Vec3 Centroid(const Mesh& mesh) {
    Vec3 sum;
    for (Vec3 p : mesh.positions) {
        sum += p;
    }
    return sum / static_cast<float>(mesh.positions.size());
}

} // namespace

TEST(PrimitiveMeshes, EveryShapeIsWoundOutwardsWithUnitNormals) {
    for (std::string_view name : Platform::PrimitiveMeshes::Names()) {
        SCOPED_TRACE(std::string(name));
        const std::optional<Mesh> mesh = Platform::PrimitiveMeshes::Build(name);
        ASSERT_TRUE(mesh.has_value());
        ASSERT_GT(mesh->TriangleCount(), 0);
        ASSERT_EQ(mesh->positions.size(), mesh->normals.size());
        const Vec3 centre = Centroid(*mesh);
        for (int t = 0; t < mesh->TriangleCount(); ++t) {
            const Vec3 a = mesh->positions[mesh->indices[static_cast<std::size_t>(t * 3)]];
            const Vec3 b = mesh->positions[mesh->indices[static_cast<std::size_t>(t * 3 + 1)]];
            const Vec3 c = mesh->positions[mesh->indices[static_cast<std::size_t>(t * 3 + 2)]];
            // The vertex order decides which way this vector points; its length does not matter,
            // as only the sign of the dot product is used.
            const Vec3 face = Vec3::Cross(b - a, c - a);
            // Flat shapes (plane, arrow) are two-sided layers; only closed shapes can face away from a
            // centre.
            if (name != "plane" && name != "arrow") {
                // On top of a box centred at 0, an upward face vector and an offset of y = 0.5
                // give a positive product. The small negative limit leaves room for rounding and
                // for triangles of no area.
                EXPECT_GE(Vec3::Dot(face, (a + b + c) / 3.0f - centre), -1e-6f) << "triangle " << t;
            }
        }
        for (Vec3 n : mesh->normals) {
            EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
        }
    }
}

TEST(PrimitiveMeshes, ShapesHaveTheirDocumentedExtent) {
    struct Case {
        std::string_view name;
        Vec3 min;
        Vec3 max;
    };
    const Case cases[] = {
        {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {"cylinder", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        // Dereferenced without a check, so the names in the table must be ones that Build knows.
        const Mesh mesh = *Platform::PrimitiveMeshes::Build(c.name);
        // Starts beyond every expected extent, so the first vertex replaces both bounds.
        Vec3 lo{1e9f, 1e9f, 1e9f};
        Vec3 hi{-1e9f, -1e9f, -1e9f};
        for (Vec3 p : mesh.positions) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        EXPECT_NEAR(lo.x, c.min.x, 1e-4f);
        EXPECT_NEAR(lo.y, c.min.y, 1e-4f);
        EXPECT_NEAR(hi.y, c.max.y, 1e-4f);
        EXPECT_NEAR(hi.z, c.max.z, 1e-4f);
    }
}

TEST(PrimitiveMeshes, UnknownNameGivesNothing) {
    EXPECT_FALSE(Platform::PrimitiveMeshes::Build("teapot").has_value());
}
