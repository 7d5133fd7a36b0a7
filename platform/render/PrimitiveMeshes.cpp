#include "platform/render/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/math/MathF.h"

namespace Platform::PrimitiveMeshes {

namespace {

constexpr int ROUND_SEGMENTS = 24;
constexpr int SPHERE_STACKS = 16;

// Adds a triangle whose winding makes it face along outward, whatever order the corners come in.
void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
    const Vec3 n = Vec3::Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (Vec3::Dot(n, outward) < 0.0f) {
        mesh.AddTriangle(a, c, b);
    } else {
        mesh.AddTriangle(a, b, c);
    }
}

void AddFlatFacing(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    if (Vec3::Dot(Vec3::Cross(b - a, c - a), outward) < 0.0f) {
        mesh.AddFlatTriangle(a, c, b);
    } else {
        mesh.AddFlatTriangle(a, b, c);
    }
}

// A flat quad a-b-c-d (in order around its edge) facing along normal.
void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    const std::uint32_t ia = mesh.AddVertex(a, normal);
    const std::uint32_t ib = mesh.AddVertex(b, normal);
    const std::uint32_t ic = mesh.AddVertex(c, normal);
    const std::uint32_t id = mesh.AddVertex(d, normal);
    AddFacing(mesh, ia, ib, ic, normal);
    AddFacing(mesh, ia, ic, id, normal);
}

Vec3 Ring(int i, int segments, float radius, float y) {
    const float a = 2.0f * Math::Pi * static_cast<float>(i) / static_cast<float>(segments);
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

// A flat disc cap at height y facing up (+1) or down (-1).
void AddCap(Mesh& mesh, float radius, float y, float facing) {
    const Vec3 n{0.0f, facing, 0.0f};
    const std::uint32_t centre = mesh.AddVertex({0.0f, y, 0.0f}, n);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i < ROUND_SEGMENTS; ++i) {
        mesh.AddVertex(Ring(i, ROUND_SEGMENTS, radius, y), n);
    }
    for (int i = 0; i < ROUND_SEGMENTS; ++i) {
        const auto a = first + static_cast<std::uint32_t>(i);
        const auto b = first + static_cast<std::uint32_t>((i + 1) % ROUND_SEGMENTS);
        AddFacing(mesh, centre, a, b, n);
    }
}

// Adds a triangle of existing vertices facing along outward, unless it has no area (at the poles of a
// sphere, or between the repeated equators of a sphere with no gap).
void AddUnlessDegenerate(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
    const Vec3 n = Vec3::Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (n.SqrMagnitude() > 1e-14f) {
        AddFacing(mesh, a, b, c, outward);
    }
}

// Rows of vertices joined into quads: row r, column c at index start + r * columns + c. Each quad faces
// along the mean of its corner normals (smooth round surfaces).
void StitchRows(Mesh& mesh, std::uint32_t start, int rows, int columns) {
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const auto i00 = start + static_cast<std::uint32_t>(r * columns + c);
            const auto i01 = i00 + 1;
            const auto i10 = i00 + static_cast<std::uint32_t>(columns);
            const auto i11 = i10 + 1;
            const Vec3 outward =
                mesh.normals[i00] + mesh.normals[i01] + mesh.normals[i10] + mesh.normals[i11];
            AddUnlessDegenerate(mesh, i00, i01, i11, outward);
            AddUnlessDegenerate(mesh, i00, i11, i10, outward);
        }
    }
}

// A lat-long sphere of the given radius; the upper half is lifted by halfGap and the lower half lowered by
// it, with the equator repeated, which turns a sphere into a capsule.
Mesh RoundBody(float radius, float halfGap) {
    Mesh mesh;
    const int columns = ROUND_SEGMENTS + 1;
    const int rowsPerHalf = SPHERE_STACKS / 2 + 1;
    const auto start = static_cast<std::uint32_t>(mesh.positions.size());
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r < rowsPerHalf; ++r) {
            const int stack = half == 0 ? r : r + SPHERE_STACKS / 2;
            const float polar = Math::Pi * static_cast<float>(stack) / static_cast<float>(SPHERE_STACKS);
            const float y = std::cos(polar);
            const float ringRadius = std::sin(polar);
            const float lift = half == 0 ? halfGap : -halfGap;
            for (int c = 0; c < columns; ++c) {
                const float a = 2.0f * Math::Pi * static_cast<float>(c) / static_cast<float>(ROUND_SEGMENTS);
                const Vec3 n{std::cos(a) * ringRadius, y, std::sin(a) * ringRadius};
                mesh.AddVertex({n.x * radius, n.y * radius + lift, n.z * radius}, n);
            }
        }
    }
    StitchRows(mesh, start, rowsPerHalf * 2, columns);
    return mesh;
}

Mesh Box() {
    Mesh mesh;
    const float h = 0.5f;
    AddQuad(mesh, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, Vec3::Right());
    AddQuad(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, -Vec3::Right());
    AddQuad(mesh, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, Vec3::Up());
    AddQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, -Vec3::Up());
    AddQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, Vec3::Forward());
    AddQuad(mesh, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, -Vec3::Forward());
    return mesh;
}

Mesh Cylinder() {
    Mesh mesh;
    const int columns = ROUND_SEGMENTS + 1;
    const auto start = static_cast<std::uint32_t>(mesh.positions.size());
    for (float y : {0.5f, -0.5f}) {
        for (int c = 0; c < columns; ++c) {
            const Vec3 p = Ring(c, ROUND_SEGMENTS, 0.5f, y);
            mesh.AddVertex(p, Vec3{p.x, 0.0f, p.z}.Normalized());
        }
    }
    StitchRows(mesh, start, 2, columns);
    AddCap(mesh, 0.5f, 0.5f, 1.0f);
    AddCap(mesh, 0.5f, -0.5f, -1.0f);
    return mesh;
}

// A cone with the given number of sides and base corner radius; smooth sides when round, flat when few.
Mesh Cone(int sides, float radius, float turnDeg) {
    Mesh mesh;
    const Vec3 apex{0.0f, 0.5f, 0.0f};
    const float turn = turnDeg * Math::Deg2Rad;
    auto corner = [&](int i) {
        const float a = 2.0f * Math::Pi * static_cast<float>(i) / static_cast<float>(sides) + turn;
        return Vec3{std::cos(a) * radius, -0.5f, std::sin(a) * radius};
    };
    const bool smooth = sides >= 8;
    for (int i = 0; i < sides; ++i) {
        const Vec3 a = corner(i);
        const Vec3 b = corner(i + 1);
        const Vec3 outward{(a.x + b.x) * 0.5f, radius * 0.5f, (a.z + b.z) * 0.5f};
        if (!smooth) {
            AddFlatFacing(mesh, apex, a, b, outward);
            continue;
        }
        // Slant normals: the side rises 1 over a run of radius, so n is (x, radius, z) with (x, z) the
        // unit direction out from the axis.
        auto slant = [radius](Vec3 p) {
            return (Vec3{p.x, 0.0f, p.z}.Normalized() + Vec3{0, radius, 0}).Normalized();
        };
        const std::uint32_t ia = mesh.AddVertex(a, slant(a));
        const std::uint32_t ib = mesh.AddVertex(b, slant(b));
        const std::uint32_t ip =
            mesh.AddVertex(apex, slant(Vec3{(a.x + b.x) * 0.5f, 0.0f, (a.z + b.z) * 0.5f}));
        AddFacing(mesh, ip, ia, ib, outward);
    }
    // Base.
    for (int i = 1; i + 1 < sides; ++i) {
        AddFlatFacing(mesh, corner(0), corner(i), corner(i + 1), -Vec3::Up());
    }
    return mesh;
}

Mesh Plane() {
    Mesh mesh;
    AddQuad(mesh, {-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f},
            Vec3::Up());
    return mesh;
}

Mesh Dome() {
    Mesh mesh;
    const int columns = ROUND_SEGMENTS + 1;
    const int rows = SPHERE_STACKS / 2 + 1;
    for (int r = 0; r < rows; ++r) {
        const float polar = 0.5f * Math::Pi * static_cast<float>(r) / static_cast<float>(rows - 1);
        for (int c = 0; c < columns; ++c) {
            const float a = 2.0f * Math::Pi * static_cast<float>(c) / static_cast<float>(ROUND_SEGMENTS);
            const Vec3 n{std::cos(a) * std::sin(polar), std::cos(polar), std::sin(a) * std::sin(polar)};
            mesh.AddVertex(n * 0.5f, n);
        }
    }
    StitchRows(mesh, 0, rows, columns);
    AddCap(mesh, 0.5f, 0.0f, -1.0f);
    return mesh;
}

// Deterministic value in [0, 1) from a position, so every rock has the same bumps.
float Hash(Vec3 p) {
    const float h = std::sin(p.x * 127.1f + p.y * 311.7f + p.z * 74.7f) * 43758.5453f;
    return h - std::floor(h);
}

Mesh Rock() {
    // An icosahedron, each face split in four, corners pushed in by a fixed pseudo-random amount and the
    // bottom flattened so it sits on the ground.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const std::array<Vec3, 12> v{Vec3{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                 {0, -1, t},     {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                 {t, 0, -1},     {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    const std::array<std::array<int, 3>, 20> faces{
        {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
         {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
         {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
    auto shape = [](Vec3 p) {
        const Vec3 n = p.Normalized();
        Vec3 q = n * (0.40f + 0.10f * Hash(n));
        q.y = std::fmax(q.y * 0.8f, -0.3f);
        return q;
    };
    Mesh mesh;
    for (const auto& f : faces) {
        const Vec3 a = v[static_cast<std::size_t>(f[0])];
        const Vec3 b = v[static_cast<std::size_t>(f[1])];
        const Vec3 c = v[static_cast<std::size_t>(f[2])];
        const Vec3 ab = (a + b) * 0.5f;
        const Vec3 bc = (b + c) * 0.5f;
        const Vec3 ca = (c + a) * 0.5f;
        const std::array<std::array<Vec3, 3>, 4> parts{{{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}};
        for (const auto& p : parts) {
            const Vec3 outward = (p[0] + p[1] + p[2]).Normalized();
            AddFlatFacing(mesh, shape(p[0]), shape(p[1]), shape(p[2]), outward);
        }
    }
    return mesh;
}

Mesh Arrow() {
    Mesh mesh;
    const float shaft = 0.15f;
    const float head = 0.35f;
    const float neck = 0.55f;
    for (float facing : {1.0f, -1.0f}) {
        const Vec3 n{0.0f, facing, 0.0f};
        AddQuad(mesh, {-shaft, 0.0f, 0.0f}, {-shaft, 0.0f, neck}, {shaft, 0.0f, neck}, {shaft, 0.0f, 0.0f},
                n);
        const std::uint32_t a = mesh.AddVertex({-head, 0.0f, neck}, n);
        const std::uint32_t b = mesh.AddVertex({0.0f, 0.0f, 1.0f}, n);
        const std::uint32_t c = mesh.AddVertex({head, 0.0f, neck}, n);
        AddFacing(mesh, a, b, c, n);
    }
    return mesh;
}

constexpr std::array<std::string_view, 10> NAMES{"box",     "sphere", "capsule", "cylinder", "cone",
                                                 "pyramid", "dome",   "plane",   "rock",     "arrow"};

} // namespace

std::span<const std::string_view> Names() {
    return NAMES;
}

std::optional<Mesh> Build(std::string_view name) {
    if (name == "box") {
        return Box();
    }
    if (name == "sphere") {
        return RoundBody(0.5f, 0.0f);
    }
    if (name == "capsule") {
        return RoundBody(0.5f, 0.5f);
    }
    if (name == "cylinder") {
        return Cylinder();
    }
    if (name == "cone") {
        return Cone(ROUND_SEGMENTS, 0.5f, 0.0f);
    }
    if (name == "pyramid") {
        return Cone(4, 0.5f * std::sqrt(2.0f), 45.0f);
    }
    if (name == "dome") {
        return Dome();
    }
    if (name == "plane") {
        return Plane();
    }
    if (name == "rock") {
        return Rock();
    }
    if (name == "arrow") {
        return Arrow();
    }
    return std::nullopt;
}

} // namespace Platform::PrimitiveMeshes
