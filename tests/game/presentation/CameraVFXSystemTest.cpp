// The camera rig's shakes and upgrade celebration: a shake stays within its strength and ends exactly at the
// rig's rest point; effects never overlap, each restoring what it changed when a newer one ends it.
#include "game/presentation/CameraVFXSystem.h"

#include <cmath>

#include <gtest/gtest.h>

#include "framework/invoker/EventInvokerSystem.h"
#include "game/player/CameraComponent.h"
#include "game/presentation/CameraVFXComponent.h"
#include "platform/render/Camera.h"
#include "tests/kit/TestWorld.h"
#include "tests/platform/ExpectVec.h"

using Platform::Curve;
using Platform::Vec3;
using Tavrilo::CameraVFXComponent;
using TavriloTest::TestWorld;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float INITIAL_FOV = 60.0f;

// One entity carries both the follow component and the effects component, and its object is the
// rig that shakes. The overlay is a separate object, reached through its CanvasGroup.
struct CameraVFXTest : ::testing::Test {
    CameraVFXTest() {
        target.SetPosition({3.0f, 0.0f, 5.0f});
        auto& holder = world->MakeEntityComponent<Tavrilo::CameraComponent, CameraVFXComponent>();
        rig = &holder.GetSceneObject();
        camera = &rig->AddBehaviour<Platform::Camera>();
        camera->fieldOfView = INITIAL_FOV;
        Platform::SceneObject& overlayObject = world->scene().CreateObject("overlay");
        overlay = &overlayObject.AddBehaviour<Platform::CanvasGroup>();
        vfx = &TavriloTest::ComponentOf<CameraVFXComponent>(holder);
        vfx->upgradeVFXOverlay = overlay;
        // The overlay shrinks from scale 2 to 1 and fades from 1 to 0, so the curves' ends match
        // the values it has at rest. The beat curve is an amount added to the initial field of
        // view, up to 10.
        vfx->upgradeVFXOverlayScaleCurve = Curve::Linear(0.0f, 2.0f, 1.0f, 1.0f);
        vfx->upgradeVFXOverlayOpacityCurve = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        vfx->beatFOVCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
        vfx->shakeBig = {.duration = 0.5f, .speed = {7.0f, 9.0f, 11.0f}, .strength = 0.8f};
        vfx->shakeSmall = {.duration = 0.3f, .speed = {5.0f, 5.0f, 5.0f}, .strength = 0.2f};
        auto& follow = TavriloTest::ComponentOf<Tavrilo::CameraComponent>(holder);
        follow.posOffset = {0.0f, 14.0f, -7.0f};
        world->Register(holder);
        follow.target = &target;
    }
    // The point the rig returns to is the target's position plus the follow offset: (3, 0, 5) +
    // (0, 14, -7) = (3, 14, -2).
    Vec3 Rest() const { return target.Position() + Vec3{0.0f, 14.0f, -7.0f}; }

    // Must stay declared before target, because members are initialised in declaration order and
    // target's initialiser creates an object in this world's scene.
    std::unique_ptr<TestWorld> world =
        TestWorld::With<Kelbrin::EventInvokerSystem, Tavrilo::CameraVFXSystem>();
    Platform::SceneObject& target = world->scene().CreateObject("player");
    Platform::SceneObject* rig = nullptr;
    Platform::Camera* camera = nullptr;
    Platform::CanvasGroup* overlay = nullptr;
    CameraVFXComponent* vfx = nullptr;
};

} // namespace

TEST_F(CameraVFXTest, SetUpReadsTheFieldOfViewAndHidesTheOverlay) {
    // Nothing is raised here: registering the entity in the fixture was enough to read the camera
    // and clear the overlay.
    EXPECT_EQ(vfx->initialFOV, INITIAL_FOV);
    EXPECT_EQ(overlay->alpha, 0.0f);
}

TEST_F(CameraVFXTest, ABigShakeMovesTheRigWithinItsStrengthAndReturnsItToTheRestOffsetExactly) {
    // The rig starts far from its rest point, which shows that the shake is laid around the rest
    // point and not around wherever the rig happened to be.
    rig->SetPosition({-50.0f, 0.0f, 0.0f});
    world->bus().OnPlayCameraVFXShakeBig.Raise();
    float largest = 0.0f;
    // An empty currentState marks the end of an effect. The step that empties it is measured too,
    // and there the distance is zero.
    while (vfx->currentState) {
        world->Updates(1, FRAME);
        const Vec3 d = rig->Position() - Rest();
        for (float axis : {d.x, d.y, d.z}) {
            EXPECT_LE(std::abs(axis), vfx->shakeBig.strength + 1e-5f);
            largest = std::max(largest, std::abs(axis));
        }
        ASSERT_LT(world->recorder.Raises().size(), 1u << 20);
    }
    EXPECT_GT(largest, 0.01f) << "the rig never moved";
    EXPECT_EQ(rig->Position(), Rest());
}

TEST_F(CameraVFXTest, AShakeStartedDuringAnotherEndsItAtTheRestPointAndShakesOnItsOwnTiming) {
    world->bus().OnPlayCameraVFXShakeBig.Raise();
    world->Updates(5, FRAME);
    // Kept just to compare identities, and not to be dereferenced after the next raise, which
    // replaces the state.
    const auto* first = vfx->currentState.get();
    world->bus().OnPlayCameraVFXShakeSmall.Raise();
    ASSERT_NE(vfx->currentState.get(), first);
    EXPECT_EQ(rig->Position(), Rest()) << "the ended shake restores the rig before the next one starts";
    // The small shake runs its own 0.3 s, not what was left of the big one.
    world->Updates(static_cast<int>(0.3f / FRAME) + 2, FRAME);
    // The big shake had 25 of its 30 frames left. The small one was given at most 20, its 0.3 s
    // plus two spare frames, so a shake still on the big one's timing would be running here.
    EXPECT_FALSE(vfx->currentState);
    EXPECT_EQ(rig->Position(), Rest());
}

TEST_F(CameraVFXTest, TheUpgradeScalesAndFadesTheOverlayAndBeatsTheFieldOfViewThenRestoresBoth) {
    world->bus().OnPlayCameraVFXUpgrade.Raise();
    // The curves' start values are applied during the raise, before any update.
    EXPECT_EQ(overlay->alpha, 1.0f);
    EXPECT_EQ(overlay->GetSceneObject().LocalScale().x, 2.0f);
    world->Updates(6, FRAME); // 0.1 s of 0.5
    // 0.1 s of 0.5 s is a fifth of the way, so opacity is 1 - 0.2 = 0.8 and scale 2 - 0.2 = 1.8.
    // The field of view runs on its own beat of 0.33 s and is already at 0.1 / 0.33 of its curve,
    // about 3.03 above the initial value.
    EXPECT_NEAR(overlay->alpha, 0.8f, 1e-4f);
    EXPECT_NEAR(overlay->GetSceneObject().LocalScale().y, 1.8f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, INITIAL_FOV + 10.0f * 0.1f / 0.33f, 1e-3f);
    // Together with the first six this makes 36 frames, 0.6 s, which is past the end of the
    // upgrade.
    world->Updates(30, FRAME);
    EXPECT_FALSE(vfx->currentState);
    EXPECT_EQ(overlay->alpha, 0.0f);
    EXPECT_EQ(overlay->GetSceneObject().LocalScale().x, 1.0f);
    EXPECT_EQ(camera->fieldOfView, INITIAL_FOV);
}

TEST_F(CameraVFXTest, AShakeDuringTheUpgradeEndsItAtOnceWithTheOverlayAndFieldOfViewAtTheirFinalValues) {
    world->bus().OnPlayCameraVFXUpgrade.Raise();
    world->Updates(6, FRAME);
    // The field of view must have moved by now, or its restoration below would prove nothing.
    ASSERT_NE(camera->fieldOfView, INITIAL_FOV);
    world->bus().OnPlayCameraVFXShakeSmall.Raise();
    // No update runs between the raise and these checks, so the upgrade is ended and its values
    // restored inside the raise itself.
    EXPECT_EQ(overlay->alpha, 0.0f);
    EXPECT_EQ(overlay->GetSceneObject().LocalScale().x, 1.0f);
    EXPECT_EQ(camera->fieldOfView, INITIAL_FOV);
    ASSERT_TRUE(vfx->currentState);
    world->Updates(1, FRAME);
    EXPECT_NE(rig->Position(), Rest()) << "the shake runs";
}

TEST_F(CameraVFXTest, TheUpgradeBurstIsPlacedUnderItsParentAndDestroyedFiveSecondsLater) {
    Platform::SceneObject& burstParent = world->scene().CreateObject("burst_pos");
    burstParent.SetPosition({1.0f, 2.0f, 3.0f});
    vfx->upgradeVFXPos = &burstParent;
    Platform::ObjectTemplate burst("fx.upgrade_burst", std::make_unique<Platform::SceneObject>("burst"));
    burst.Root().AddBehaviour<Platform::ParticleEffect>();
    ASSERT_TRUE(vfx->upgradeVFXPrefab.Set(&burst));
    world->bus().OnPlayCameraVFXUpgrade.Raise();
    ASSERT_EQ(burstParent.ChildCount(), 1);
    ExpectNear(burstParent.Child(0)->Position(), burstParent.Position());
    // The burst's removal is handed over as one delayed call, so the effect needs no timer of its
    // own and the removal doesn't depend on the upgrade still running.
    EXPECT_EQ(world->recorder.Count("OnDelayInvoke"), 1);
    // About 4.9 s pass with the burst in place, and the 0.2 s that follow carry the clock over the
    // 5 second mark.
    world->Frames(static_cast<int>(4.9f / FRAME), FRAME);
    EXPECT_EQ(burstParent.ChildCount(), 1);
    world->Frames(static_cast<int>(0.2f / FRAME), FRAME);
    EXPECT_EQ(burstParent.ChildCount(), 0);
}
