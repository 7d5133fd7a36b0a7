// The camera rig's follow, the tutorial arrow's placement and fades, and what the arrow system hands on.
#include <cmath>

#include <gtest/gtest.h>

#include "game/player/CameraComponent.h"
#include "game/player/CameraSystem.h"
#include "game/player/PlayerComponent.h"
#include "game/player/TutorialArrow.h"
#include "game/player/TutorialArrowComponent.h"
#include "game/player/TutorialArrowSystem.h"
#include "platform/render/Camera.h"
#include "tests/kit/TestWorld.h"
#include "tests/platform/ExpectVec.h"

using Platform::Vec3;
using TavriloTest::TestWorld;

namespace {

// One frame is a fifth of the arrow's fade: the alpha reaches 0.2 of its full value after one
// frame, so a fade takes about five. The tests run six frames to be past the end.
constexpr float FRAME = 0.1f;

// Builds one arrow under a registered holder, plus two plain objects to aim between. The world is
// declared before origin and target because their initialisers create them in its scene.
struct ArrowTest : ::testing::Test {
    ArrowTest() {
        auto holderObject = std::make_unique<Platform::SceneObject>("holder");
        Platform::SceneObject& arrowObject = holderObject->AddChild("arrow");
        auto& renderer = arrowObject.AddBehaviour<Platform::MeshRenderer>();
        // The full alpha is 0.8 rather than 1, so a fade that ended at a fixed 1 instead of the
        // material's own alpha would be caught.
        renderer.GetMaterial().SetColor(Tavrilo::TutorialArrow::COLOR, {1.0f, 1.0f, 1.0f, 0.8f});
        arrow = &arrowObject.AddBehaviour<Tavrilo::TutorialArrow>();
        // The renderer and the arrow reference are wired before Register, since the fade out that
        // begins at creation already needs them.
        arrow->mr = &renderer;
        auto& holder = holderObject->AddBehaviour<Kelbrin::EntityComponent>();
        holder.Add<Tavrilo::TutorialArrowComponent>().arrow = arrow;
        world->scene().AddRoot(std::move(holderObject));
        world->Register(holder);
        origin.SetPosition({1.0f, 0.0f, 1.0f});
        // The offset from origin to target is (0, 2, 6): straight ahead along z but two units
        // higher, which separates the flat direction from the full distance.
        target.SetPosition({1.0f, 2.0f, 7.0f});
    }
    float Alpha() const { return arrow->mr->GetMaterial().GetColor(Tavrilo::TutorialArrow::COLOR).a; }
    Platform::SceneObject& Arrow() const { return arrow->GetSceneObject(); }

    std::unique_ptr<TestWorld> world = TestWorld::With<Tavrilo::TutorialArrowSystem>();
    Tavrilo::TutorialArrow* arrow = nullptr;
    Platform::SceneObject& origin = world->scene().CreateObject("player");
    Platform::SceneObject& target = world->scene().CreateObject("target");
};

} // namespace

// With a follow speed of 0.5 each step should halve what is left. The rig starts about 11.49 from
// the goal if it stands at the origin, then 5.74, 2.87, 1.44 and 0.72.
TEST(CameraSystem, TheRigCoversItsFollowSpeedOfTheWayToThePlayerPlusTheOffsetEachStep) {
    auto world = TestWorld::With<Tavrilo::CameraSystem>();
    auto& rigHolder = world->MakeEntityComponent<Tavrilo::CameraComponent>();
    rigHolder.GetSceneObject().AddBehaviour<Platform::Camera>();
    auto* rig = world->Register(rigHolder).GetComponent<Tavrilo::CameraComponent>();
    rig->posOffset = {0.0f, 10.0f, -8.0f};
    rig->followSpeed = 0.5f;
    auto& playerHolder = world->MakeEntityComponent<Tavrilo::PlayerComponent>();
    playerHolder.GetSceneObject().SetPosition({4.0f, 0.0f, 4.0f});
    world->Register(playerHolder);
    // The rig was registered first, so it must pick up its target when the player is registered
    // later.
    ASSERT_EQ(rig->target.Get(), &playerHolder.GetSceneObject());

    // Player position plus offset: (4, 0, 4) + (0, 10, -8).
    const Vec3 goal{4.0f, 10.0f, -4.0f};
    Platform::SceneObject& rigObject = rigHolder.GetSceneObject();
    float distance = Vec3::Distance(rigObject.Position(), goal);
    for (int step = 0; step < 4; ++step) {
        world->Step();
        const float now = Vec3::Distance(rigObject.Position(), goal);
        EXPECT_NEAR(now, distance * 0.5f, 1e-4f);
        // The next step is compared with the measured distance, so small rounding errors do not
        // add up over the loop.
        distance = now;
    }
}

TEST_F(ArrowTest, AnAimedArrowRunsFlatFromThePlayerAndStretchesToTheTarget) {
    world->bus().OnSpawnTutorialArrow.Raise(origin, target);
    world->Frame(FRAME);
    ExpectNear(Arrow().Position(), origin.Position());
    // The height difference is left out of the direction: the arrow points along z although the
    // target is two units higher.
    ExpectNear(Arrow().Forward(), Vec3::Forward(), 1e-5f);
    // The length does count the height: sqrt(2² + 6²) = sqrt(40), about 6.32, where the flat
    // distance would give 6. Only z is stretched, so x stays 1.
    EXPECT_NEAR(Arrow().LocalScale().z, std::sqrt(40.0f), 1e-4f);
    EXPECT_EQ(Arrow().LocalScale().x, 1.0f);
}

TEST_F(ArrowTest, AnArrowFadesOutAtCreationAndFadesInFromZeroWhenAimed) {
    EXPECT_TRUE(Arrow().ActiveSelf());
    world->Frames(6, FRAME);
    EXPECT_FALSE(Arrow().ActiveSelf()) << "the creation's fade out ends switched off";
    EXPECT_EQ(Alpha(), 0.0f);

    world->bus().OnSpawnTutorialArrow.Raise(origin, target);
    EXPECT_TRUE(Arrow().ActiveSelf());
    // Read before any frame has run: aiming switches the object on at once, but the fade in starts
    // from zero.
    EXPECT_EQ(Alpha(), 0.0f);
    world->Frame(FRAME);
    // One frame of 0.1 s covers a fifth of the way to 0.8, which is 0.16.
    EXPECT_NEAR(Alpha(), 0.2f * 0.8f, 1e-5f);
    world->Frames(5, FRAME);
    EXPECT_NEAR(Alpha(), 0.8f, 1e-6f);
    world->bus().OnSpawnTutorialArrow.Raise(origin, target);
    // No frame runs between the two aims, so a restarted fade would show up here as an alpha of 0.
    EXPECT_NEAR(Alpha(), 0.8f, 1e-6f) << "aiming a visible arrow again does not fade it anew";

    world->bus().OnRemoveTutorialArrow.Raise();
    EXPECT_EQ(arrow->Target(), nullptr) << "the arrow stops following at once";
    world->Frames(6, FRAME);
    EXPECT_FALSE(Arrow().ActiveSelf());
}

// Covers the case where the alpha is already zero but the object has been switched on by hand. The
// removal has nothing to fade, so no fade end comes along to switch the object off, and a later
// aim still fades in from zero.
TEST_F(ArrowTest, StoppingAnInvisibleArrowThatIsOnLeavesItOnAndInvisible) {
    world->Frames(6, FRAME);
    Arrow().SetActive(true);
    world->bus().OnRemoveTutorialArrow.Raise();
    world->Frames(6, FRAME);
    EXPECT_TRUE(Arrow().ActiveSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    world->bus().OnSpawnTutorialArrow.Raise(origin, target);
    world->Frame(FRAME);
    EXPECT_NEAR(Alpha(), 0.2f * 0.8f, 1e-5f);
}
