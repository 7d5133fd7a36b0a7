// The virtual pad: where it shows, how far the knob reaches, the directions it reports, and its show and
// hide animations on the invoker.
#include "game/player/VirtualPadSystem.h"

#include <limits>

#include <gtest/gtest.h>

#include "framework/invoker/EventInvokerSystem.h"
#include "game/player/VirtualPadComponent.h"
#include "tests/kit/TestWorld.h"
#include "tests/platform/ExpectVec.h"

using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr float FRAME = 0.05f;
// The pad base is 260 px across: a reach of 130 px.
constexpr float REACH = 130.0f;

// The knob is a child of the base, so its local position is its offset from the pad's centre. The
// component's references are filled in before Register, so the system meets a complete pad.
struct VirtualPadTest : ::testing::Test {
    VirtualPadTest() {
        Platform::SceneObject& root = world->scene().CreateObject("pad");
        auto& base = root.AddChild("base").AddBehaviour<Platform::LayoutRect>();
        base.sizeDelta = {2.0f * REACH, 2.0f * REACH};
        auto& knob = base.GetSceneObject().AddChild("knob").AddBehaviour<Platform::LayoutRect>();
        // The base starts switched off, so finding it active later proves that a press turned it
        // on.
        base.GetSceneObject().SetActive(false);
        auto& holder = root.AddBehaviour<Kelbrin::EntityComponent>();
        auto& component = holder.Add<Tavrilo::VirtualPadComponent>();
        component.panel = &base;
        component.pad = &knob;
        world->Register(holder);
        pad = &component;
    }
    // The pad's shows and hides, in order, and the directions it reported.
    std::vector<std::string> ShowsAndHides() const {
        return world->recorder.Fields({"OnVirtualPadShowed", "OnVirtualPadHidden"});
    }
    // The list grows over the whole test, which is why tests that send several fingers read its
    // last element.
    std::vector<Vec2> Directions() const { return world->recorder.ArgumentsOf<Vec2>("OnVirtualPadPos", 0); }
    Platform::SceneObject& Base() { return pad->panel->GetSceneObject(); }
    Platform::SceneObject& Knob() { return pad->pad->GetSceneObject(); }
    // The order matters: the first position after a tap places the pad and reports no direction,
    // while later positions are taken as finger movement and steer the knob.
    void Press(Vec2 at) {
        world->bus().OnInputTap.Raise();
        world->bus().OnInputTapPos.Raise(at);
    }

    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::EventInvokerSystem, Tavrilo::VirtualPadSystem>();
    Tavrilo::VirtualPadComponent* pad = nullptr;
};

using Raised = std::vector<std::string>;

} // namespace

TEST_F(VirtualPadTest, AStillPressShowsThePadAtThePointerWithTheKnobCentredAndNoDirection) {
    // The knob is pushed off centre first, otherwise the check for a centred knob would pass
    // without the press doing anything.
    Knob().SetLocalPosition({40.0f, 0.0f, 0.0f});
    Press({200.0f, 300.0f});
    EXPECT_TRUE(Base().ActiveSelf());
    EXPECT_TRUE(pad->isShowing);
    ExpectNear(Base().Position(), Vec3(200.0f, 300.0f, 0.0f), 1e-4f);
    ExpectNear(Knob().LocalPosition(), Vec3::Zero(), 1e-6f);
    EXPECT_EQ(ShowsAndHides(), (Raised{"OnVirtualPadShowed"}));
    EXPECT_TRUE(Directions().empty());

    // A second position at the same point counts as movement of length zero, so a direction is
    // reported, and it is zero.
    world->bus().OnInputTapPos.Raise({200.0f, 300.0f});
    ASSERT_EQ(Directions().size(), 1u);
    EXPECT_EQ(Directions()[0], Vec2::Zero());
}

TEST_F(VirtualPadTest, TheKnobStaysOnTheRimWhenTheFingerIsFartherThanTheReach) {
    struct Case {
        Vec2 finger;
        Vec2 direction;
    };
    // Directions are the finger's offset from the press point divided by the reach, with the
    // length limited to 1. An offset of 65 px gives 65 / 130 = 0.5, and 390 px gives 3, cut to 1.
    // The diagonal case is limited by its length and not by axis, so both parts become 0.7071
    // instead of 1.
    const Case cases[] = {
        {{100.0f + 3.0f * REACH, 100.0f}, {1.0f, 0.0f}},
        {{100.0f, 100.0f - 3.0f * REACH}, {0.0f, -1.0f}},
        {{100.0f + 65.0f, 100.0f}, {0.5f, 0.0f}},
        {{100.0f + 3.0f * REACH, 100.0f + 3.0f * REACH}, {0.70710678f, 0.70710678f}},
    };
    // One press serves all the cases, so each direction must be measured from (100, 100) and not
    // from the previous finger.
    Press({100.0f, 100.0f});
    for (const Case& c : cases) {
        world->bus().OnInputTapPos.Raise(c.finger);
        const Vec2 d = Directions().back();
        EXPECT_NEAR(d.x, c.direction.x, 1e-5f);
        EXPECT_NEAR(d.y, c.direction.y, 1e-5f);
        ExpectNear(Knob().LocalPosition(), Vec3(d.x * REACH, d.y * REACH, 0.0f), 1e-3f);
    }
}

TEST_F(VirtualPadTest, AFingerOrPadPositionThatIsNotFiniteGivesNoDirection) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 press;
        Vec2 finger;
    };
    // Infinity minus 100 is still infinite and can't be normalised, since infinity divided by
    // infinity is NaN. In the last two cases the press itself is not finite, so the offset is NaN
    // even for the finite finger at 150.
    const Case cases[] = {
        {{100.0f, 100.0f}, {INF, 100.0f}},
        {{100.0f, 100.0f}, {-INF, INF}},
        {{100.0f, 100.0f}, {NOT_A_NUMBER, 100.0f}},
        {{NOT_A_NUMBER, 100.0f}, {150.0f, 100.0f}},
        {{INF, INF}, {INF, INF}},
    };
    for (const Case& c : cases) {
        Press(c.press);
        world->bus().OnInputTapPos.Raise(c.finger);
        const std::vector<Vec2> directions = Directions();
        ASSERT_FALSE(directions.empty());
        EXPECT_EQ(directions.back(), Vec2::Zero()) << c.finger.x << ", " << c.finger.y;
        ExpectNear(Knob().LocalPosition(), Vec3::Zero(), 0.0f);
        // The release ends the case, so the next Press places the pad anew instead of steering the
        // one already shown.
        world->bus().OnInputReleaseTap.Raise();
    }
}

TEST_F(VirtualPadTest, EveryReleaseHidesThePadAndTheHideAnimationSwitchesTheBaseOff) {
    world->bus().OnInputReleaseTap.Raise();
    EXPECT_EQ(ShowsAndHides(), (Raised{"OnVirtualPadHidden"})) << "also without a show";

    // Forgets the hide raised by the release above, so the final list holds just this press and
    // its release.
    world->recorder.Clear();
    Press({50.0f, 50.0f});
    // Four frames are 0.2 s, enough for the show to finish. The five frames after the release,
    // 0.25 s, are likewise enough for the hide.
    world->Frames(4, FRAME);
    ExpectNear(Base().LocalScale(), Vec3::One(), 1e-5f); // the show animation ends at curve(1)
    world->bus().OnInputReleaseTap.Raise();
    EXPECT_FALSE(pad->isShowing);
    EXPECT_TRUE(Base().ActiveSelf()) << "on while the hide animation runs";
    world->Frames(5, FRAME);
    EXPECT_FALSE(Base().ActiveSelf());
    EXPECT_EQ(ShowsAndHides(), (Raised{"OnVirtualPadShowed", "OnVirtualPadHidden"}));
}

TEST_F(VirtualPadTest, APressDuringTheHideAnimationCancelsItAndShowsAgainFromTheCurvesStart) {
    Press({50.0f, 50.0f});
    world->Frames(4, FRAME);
    world->bus().OnInputReleaseTap.Raise();
    // A single frame leaves the hide under way, so the next press has something to cancel.
    world->Frame(FRAME);
    Press({80.0f, 90.0f});
    // A frame of zero length runs the show's first step without advancing its time, so the scale
    // is exactly the curve's start.
    world->Frame(0.0f);
    ExpectNear(Base().LocalScale(), Vec3::Zero(), 1e-6f); // curve(0) at the show's first step
    // Ten frames are 0.5 s, twice the time in which the previous test sees a hide finish. A hide
    // that was still running would have switched the base off by now.
    world->Frames(10, FRAME);
    EXPECT_TRUE(Base().ActiveSelf()) << "the cancelled hide never switches the base off";
    ExpectNear(Base().Position(), Vec3(80.0f, 90.0f, 0.0f), 1e-4f);
}
