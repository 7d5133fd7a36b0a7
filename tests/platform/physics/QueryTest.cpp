// Ray casts (also through a screen point), bounds and closest points.
#include "ExpectVec.h"
#include "physics/PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/view/CameraView.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {

class QueryTest : public PhysicsFixture {};

} // namespace

TEST_F(QueryTest, RayThroughTheScreenCentreHitsTheObjectInFrontOfTheCamera) {
    auto& target = Object("target", {0, 1, 0}).AddBehaviour<BoxCollider>();
    // Sits on the same line of sight as target, five units further on, so the first ray has to
    // prefer the nearer of two boxes and the masked ray still has something to reach.
    SceneObject& behindObject = Object("behind", {0, 1, 5});
    // Layers are read when a collider joins the world.
    behindObject.layer = 3;
    auto& behind = behindObject.AddBehaviour<BoxCollider>();
    // At x = 4 this box is well off the central ray. A hit on it would mean that the screen point
    // was turned into the wrong direction.
    Object("aside", {4, 1, 0}).AddBehaviour<BoxCollider>();
    Steps(1);
    CameraView camera;
    camera.position = {0, 1, -10};
    camera.pixelWidth = 1080;
    camera.pixelHeight = 1920;
    const Ray ray = camera.ScreenPointToRay({540, 960});
    const auto hit = Physics().Raycast(ray, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &target);
    EXPECT_EQ(hit->object, &target.GetSceneObject());
    // The ray starts on the near plane, not at the camera. The camera is at z = -10 and the front
    // face of the unit box at z = -0.5, so 10 - 0.5 = 9.5 units lie between them, less nearClip.
    EXPECT_NEAR(hit->distance, 10.0f - 0.5f - camera.nearClip, 1e-3f);
    ExpectNear(hit->normal, {0, 0, -1});

    // A mask with just bit 3 set lets the ray pass through target, which kept its default layer,
    // and reach the box at z = 5.
    const auto masked = Physics().Raycast(ray, 100.0f, 1u << 3);
    ASSERT_TRUE(masked.has_value());
    EXPECT_EQ(masked->collider, &behind);
    // Five units from the near plane end around z = -5, short of the face at z = -0.5, so a hit
    // beyond the given length has to be dropped.
    EXPECT_FALSE(Physics().Raycast(ray, 5.0f).has_value());
}

TEST_F(QueryTest, RaysReportTheChildColliderOfABodyAndSkipTriggersWhenAsked) {
    PhysicsBody& body = Ball("body", {0, 0, 0});
    SceneObject& arm = body.GetSceneObject().AddChild("arm");
    arm.SetLocalPosition({0, 0, 2});
    arm.AddBehaviour<BoxCollider>();
    TriggerBox("veil", {0, 0, -2}, {1, 1, 1});
    Steps(1);
    // Runs along z = 2 towards the arm's box. The ball at the origin is too small to reach this
    // line, so the hit has to come from the child, while body still names the parent that carries
    // it.
    const Ray ray({3, 0, 2}, {-1, 0, 0});
    const auto hit = Physics().Raycast(ray, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &arm);
    EXPECT_EQ(hit->body, &body);
    // Meets the veil's face at z = -2.5 before the ball. Triggers count as hits by default, and
    // with Ignore the same ray goes on to the body behind.
    const Ray throughVeil({0, 0, -5}, {0, 0, 1});
    EXPECT_EQ(Physics().Raycast(throughVeil, 10.0f)->object->name, "veil");
    EXPECT_EQ(Physics().Raycast(throughVeil, 10.0f, ALL_LAYERS, QueryTriggers::Ignore)->object->name, "body");
}

TEST(CameraView, ScreenPointAndRayAgree) {
    CameraView camera;
    camera.position = {1, 2, 3};
    camera.rotation = Quat::Euler(10, 30, 0);
    camera.pixelWidth = 800;
    camera.pixelHeight = 600;
    const Vec3 world{4, 1, 12};
    const Vec3 screen = camera.WorldToScreenPoint(world);
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    // The direction is measured from ray.origin because the ray does not start at the camera
    // position. Measured from camera.position, the check would not follow the point the ray really
    // leaves from.
    const Vec3 towards = (world - ray.origin).Normalized();
    ExpectNear(ray.direction, towards, 1e-4f);
}

TEST(ColliderGeometry, ClosestPointsAndBoundsOfEachShape) {
    SceneObject object("shape");
    object.SetPosition({1, 0, 0});
    // With scale 2 around x = 1 the unit box spans 0..2 in x and -1..1 in y and z. The query (5,
    // 0.5, 0) is therefore pulled to x = 2 and keeps its y, and a query inside the box comes back
    // unchanged.
    object.SetLocalScale({2, 2, 2});
    struct Case {
        const char* name;
        Collider* collider;
        Vec3 query;
        Vec3 closest;
        Vec3 boundsMax;
    };
    auto& box = object.AddBehaviour<BoxCollider>();
    SceneObject sphereObject("sphere");
    auto& sphere = sphereObject.AddBehaviour<SphereCollider>();
    SceneObject capsuleObject("capsule");
    auto& capsule = capsuleObject.AddBehaviour<CapsuleCollider>();
    // Direction 2 lays the capsule along z. Its tip is then at z = 1 and its side 0.5 from the
    // axis, as the two capsule cases expect.
    capsule.SetDirection(2);
    const Case cases[] = {
        {"scaled box", &box, {5, 0.5f, 0}, {2, 0.5f, 0}, {2, 1, 1}},
        {"inside box", &box, {1.5f, 0, 0}, {1.5f, 0, 0}, {2, 1, 1}},
        {"sphere", &sphere, {0, 3, 0}, {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}},
        {"capsule side", &capsule, {2, 0, 0.2f}, {0.5f, 0, 0.2f}, {0.5f, 0.5f, 1}},
        {"capsule tip", &capsule, {0, 0, 4}, {0, 0, 1}, {0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.collider->ClosestPoint(c.query), c.closest);
        ExpectNear(c.collider->GetBounds().max, c.boundsMax);
        const Vec3 onBounds = c.collider->ClosestPointOnBounds(c.query);
        // The bounds enclose the shape, so their closest point can't be further from the query
        // than the shape's own. The small margin absorbs rounding.
        EXPECT_LE(Vec3::Distance(onBounds, c.query), Vec3::Distance(c.closest, c.query) + 1e-4f);
    }
    object.SetRotation(Quat::Euler(0, 45, 0));
    // Turned by 45 degrees, the box of half size 1 reaches sqrt(2) from its centre along x, so the
    // bounds grow to 1 + 1.414 = 2.414.
    EXPECT_NEAR(box.GetBounds().max.x, 1.0f + std::sqrt(2.0f), 1e-4f);
}

TEST(ColliderValidation, RejectsNegativeSizesAndBadMeshIndices) {
    SceneObject object("o");
    auto& capsule = object.AddBehaviour<CapsuleCollider>();
    FieldIssues issues;
    // Writes bad values through Visit, as loaded content could, so the setters are bypassed. The
    // type test is made at compile time because one generic lambda receives fields of several
    // types. Among the floats just the radius is spoiled, while an int gets 7.
    auto corrupt = [](const char* name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>) {
            if (std::string(name) == "radius") {
                field = -1.0f;
            }
        } else if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            field = 7;
        }
    };
    capsule.Visit(corrupt);
    capsule.Validate(issues);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].path, "radius");
    EXPECT_EQ(issues[1].path, "direction");
    EXPECT_EQ(capsule.Radius(), 0.0f);

    auto& mesh = object.AddBehaviour<MeshCollider>();
    CollisionMesh triangle;
    // Two vertices make 0 and 1 the valid indices. The third index, 2, is one past the end, and
    // the issue path names its place in the list.
    triangle.vertices = {{0, 0, 0}, {1, 0, 0}};
    triangle.indices = {0, 1, 2};
    mesh.SetMesh(&triangle);
    issues.clear();
    mesh.Validate(issues);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].path, "mesh.indices[2]");
    // A mesh with a bad index is dropped as a whole, unlike the radius above, which is repaired to
    // 0.
    EXPECT_EQ(mesh.Mesh(), nullptr);
}
