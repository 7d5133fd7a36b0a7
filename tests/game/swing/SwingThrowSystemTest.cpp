#include "game/swing/SwingThrowSystem.h"

#include <gtest/gtest.h>

#include "GrabFixture.h"
#include "game/swing/SwingMath.h"

using State = Tavrilo::SwingComponent::SwingState;

namespace {

struct SwingThrow : TavriloTest::GrabFixture {
    SwingThrow() { MakeGrabbingPlayer(); }

    // Swinging at full extension with a log held.
    Kelbrin::EntityComponent& SwingWithALog() {
        Kelbrin::EntityComponent& log = MakeGrabbable({1.0f, 0.5f, 1.0f});
        Wait(0.6f);
        StartOnTarget();
        world->Frames(70, 1.0f / 60.0f);
        GrabMeets(log);
        EXPECT_TRUE(Holds(log));
        return log;
    }
};

} // namespace

// At 60 frames a second: the object is let go in the fifth frame of the motion (past 0.0833 s), from the
// release point one swing radius ahead at the offset's height, and the swing rests after the 0.35 s hold
// with its rope off. A start request meanwhile is refused: the 0.5 s start cool-down outlasts the motion.
TEST_F(SwingThrow, TheReleaseMotionLetsGoAtTheReleaseMomentAndRestsAfterTheHold) {
    Kelbrin::EntityComponent& log = SwingWithALog();
    Stop();
    const Platform::Vec3 release = Tavrilo::PointInAxes(*player, {0.0f, 1.5f, swing->swingRadius});
    int releaseFrame = 0;
    int restFrame = 0;
    for (int frame = 1; frame <= 25; ++frame) {
        world->Frame(1.0f / 60.0f);
        Start();
        if (releaseFrame == 0 && world->recorder.Count("OnReleaseFromSwingGrab") == 1) {
            releaseFrame = frame;
            EXPECT_LT(Platform::Vec3::Distance(swing->swingModelParent->Position(), release), 1e-4f);
            EXPECT_EQ(log.GetSceneObject().Parent(), nullptr);
        }
        if (restFrame == 0 && swing->currentSwingState == State::None) {
            restFrame = frame;
        }
        EXPECT_NE(swing->currentSwingState, State::Swinging) << "frame " << frame;
    }
    EXPECT_EQ(releaseFrame, 5);
    EXPECT_EQ(world->recorder.Count("OnReleaseFromSwingGrab"), 1);
    EXPECT_NEAR(static_cast<float>(restFrame) / 60.0f, 0.35f, 1.0f / 60.0f);
    EXPECT_FALSE(swing->ropeColliderProxy->Collider()->IsEnabled());
    EXPECT_FLOAT_EQ(world->recorder.Argument<float>("OnThrowGrabbable", 0, 2), swingThrow->releasePower);
}

TEST_F(SwingThrow, AnInactiveThrowReleasesAtOnceAndShowsNoArrows) {
    swingThrow->isActive = false;
    SwingWithALog();
    EXPECT_FALSE(swingThrow->swingAreaArrows.front()->GetSceneObject().ActiveSelf());
    Stop();
    world->Frame(1.0f / 60.0f);
    EXPECT_EQ(swing->currentSwingState, State::None);
    EXPECT_EQ(world->recorder.Count("OnPlaySwingThrowMotion"), 0);
    EXPECT_FLOAT_EQ(world->recorder.Argument<float>("OnThrowGrabbable", 0, 2),
                    Tavrilo::SwingGrabComponent::DEFAULT_THROW_POWER);
}
