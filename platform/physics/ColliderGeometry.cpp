// Shape maths for bounds and closest points. Triangle closest point after Ericson, "Real-Time Collision
// Detection", 5.1.5.
#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

Vec3 AxisVector(int axis) {
    return axis == 0 ? Vec3::Right() : (axis == 1 ? Vec3::Up() : Vec3::Forward());
}

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // t is the fraction of the way from a to b. A segment of zero length, as in a capsule as high
    // as it is wide, takes t = 0 and avoids dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

Vec3 ClosestOnSphere(Vec3 p, Vec3 centre, float radius) {
    const Vec3 d = p - centre;
    const float len = d.Magnitude();
    // The division happens only when len exceeds the radius, so a point at the centre never
    // divides by zero. At distance 5 with radius 2, d is scaled by 0.4.
    return len <= radius ? p : centre + d * (radius / len);
}

// Finds which part of the triangle is nearest to p: a corner, an edge or the face. Each test
// returns early, and the final face formula relies on all the earlier ones having failed, so their
// order matters.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = p - a;
    const float d1 = Vec3::Dot(ab, ap);
    const float d2 = Vec3::Dot(ac, ap);
    // p lies behind a along both edges, so no point of the triangle is nearer than a.
    if (d1 <= 0.0f && d2 <= 0.0f) {
        return a;
    }
    const Vec3 bp = p - b;
    const float d3 = Vec3::Dot(ab, bp);
    const float d4 = Vec3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        return b;
    }
    // vc, vb and va are the unscaled barycentric weights of c, b and a. A weight of zero or less
    // puts p's projection on or beyond the edge opposite that corner.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        // d1 - d3 equals the squared length of ab, which makes the quotient a fraction along the
        // edge. With ab 4 long and p 1 along it, d1 = 4 and d3 = -12 give 0.25.
        return a + ab * (d1 / (d1 - d3));
    }
    const Vec3 cp = p - c;
    const float d5 = Vec3::Dot(ab, cp);
    const float d6 = Vec3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // The projection of p falls inside the face here; dividing by the sum turns the weights into
    // fractions that add up to 1.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

} // namespace

bool ColliderGeometry::SameShape(const ColliderGeometry& o) const {
    // Meshes are compared by pointer, so two assets with equal contents count as different shapes.
    return shape == o.shape && halfExtents == o.halfExtents && radius == o.radius && height == o.height &&
           axis == o.axis && mesh == o.mesh && meshScale == o.meshScale && convex == o.convex;
}

void ColliderGeometry::CapsuleSegment(Vec3& a, Vec3& b) const {
    // Height includes both caps: height 2 and radius 0.5 leave 0.5 on each side of the centre. The
    // clamp keeps the segment from turning inside out when the height is below the diameter.
    const Vec3 half = (rotation * AxisVector(axis)) * std::max(0.0f, height * 0.5f - radius);
    a = position - half;
    b = position + half;
}

Vec3 ColliderGeometry::MeshVertex(int index) const {
    // Needs a mesh and an index inside its vertex list; neither is checked here.
    return position + rotation * Vec3::Scale(meshScale, mesh->vertices[static_cast<std::size_t>(index)]);
}

Bounds ColliderGeometry::WorldBounds() const {
    switch (shape) {
    case ColliderShape::Box: {
        Vec3 extent;
        for (int i = 0; i < 3; ++i) {
            const Vec3 axisWorld = rotation * AxisVector(i);
            const float h = i == 0 ? halfExtents.x : (i == 1 ? halfExtents.y : halfExtents.z);
            // Each rotated box axis adds its absolute reach along the world axes. A box with half
            // extents of 1 turned 45 degrees about y reaches about 1.414 in x and z, and 1 in y.
            extent += Vec3{std::abs(axisWorld.x), std::abs(axisWorld.y), std::abs(axisWorld.z)} * h;
        }
        return {position - extent, position + extent};
    }
    case ColliderShape::Sphere: {
        const Vec3 r{radius, radius, radius};
        return {position - r, position + r};
    }
    case ColliderShape::Capsule: {
        Vec3 a;
        Vec3 b;
        CapsuleSegment(a, b);
        const Vec3 r{radius, radius, radius};
        Bounds bounds{a - r, a + r};
        bounds.Encapsulate(b - r);
        bounds.Encapsulate(b + r);
        return bounds;
    }
    case ColliderShape::Mesh:
        break;
    }
    // Without vertices there is nothing to enclose, so the bounds shrink to the collider's
    // position.
    if (mesh == nullptr || mesh->vertices.empty()) {
        return {position, position};
    }
    Bounds bounds{MeshVertex(0), MeshVertex(0)};
    for (int i = 1; i < static_cast<int>(mesh->vertices.size()); ++i) {
        bounds.Encapsulate(MeshVertex(i));
    }
    return bounds;
}

Vec3 ColliderGeometry::ClosestPoint(Vec3 p) const {
    switch (shape) {
    case ColliderShape::Box: {
        // In the box's own frame the closest point is a clamp per axis, which leaves a point
        // inside where it is.
        const Vec3 local = rotation.Inverse() * (p - position);
        const Vec3 clamped{std::clamp(local.x, -halfExtents.x, halfExtents.x),
                           std::clamp(local.y, -halfExtents.y, halfExtents.y),
                           std::clamp(local.z, -halfExtents.z, halfExtents.z)};
        return position + rotation * clamped;
    }
    case ColliderShape::Sphere:
        return ClosestOnSphere(p, position, radius);
    case ColliderShape::Capsule: {
        Vec3 a;
        Vec3 b;
        CapsuleSegment(a, b);
        // A capsule is a sphere swept along its inner segment, so the sphere centred at the
        // nearest segment point gives the answer.
        return ClosestOnSphere(p, ClosestOnSegment(p, a, b), radius);
    }
    case ColliderShape::Mesh:
        break;
    }
    // The inside test below holds only for convex solids, so concave meshes stop here.
    if (mesh == nullptr || mesh->TriangleCount() == 0 || !convex) {
        return WorldBounds().ClosestPoint(p);
    }
    bool inside = true;
    float best = std::numeric_limits<float>::max();
    Vec3 bestPoint = p;
    for (int t = 0; t < mesh->TriangleCount(); ++t) {
        const Vec3 a = MeshVertex(mesh->indices[static_cast<std::size_t>(t * 3)]);
        const Vec3 b = MeshVertex(mesh->indices[static_cast<std::size_t>(t * 3 + 1)]);
        const Vec3 c = MeshVertex(mesh->indices[static_cast<std::size_t>(t * 3 + 2)]);
        // p is in front of this face, so it is outside the solid. This depends on the outward
        // winding of the triangles.
        if (Vec3::Dot(Vec3::Cross(b - a, c - a), p - a) > 0.0f) {
            inside = false;
        }
        const Vec3 q = ClosestOnTriangle(p, a, b, c);
        const float d = Vec3::SqrDistance(p, q);
        if (d < best) {
            best = d;
            bestPoint = q;
        }
    }
    return inside ? p : bestPoint;
}

} // namespace Platform
