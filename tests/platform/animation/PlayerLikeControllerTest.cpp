// A controller shaped like the player's: idle and run blended by "flo_walkSpeed" with footfall events,
// the one-shot states "release" and "jumpSwing" played by name, an upper-body strike loop while
// "boo_closeAttack" holds, and the arm raised by "flo_swingRatio" on a layer of its own.
#include <algorithm>

#include "AnimationFixture.h"

namespace AnimationTest {
namespace {

using Type = AnimationParameterType;

// One controller serves all the tests below. Layer 0 holds locomotion and the one-shot states,
// layer 1 the strike loop and layer 2 the arm, so each can be driven without disturbing the
// others. Layer numbers follow the order of the AddLayer calls in SetUp.
class PlayerLikeController : public AnimationFixture {
protected:
    // Members are initialised in declaration order, so hips must stay above armR, which is created
    // under it. The clips find both by path, "hips" and "hips/arm_r", so a renamed object needs
    // its tracks changed too.
    SceneObject& hips = model.AddChild("hips");
    SceneObject& armR = hips.AddChild("arm_r");
    EventRecorder& broadcaster = model.AddBehaviour<EventRecorder>();

    void SetUp() override {
        asset.parameters = {Param("flo_walkSpeed", Type::Float), Param("boo_closeAttack", Type::Bool),
                            Param("flo_swingRatio", Type::Float)};

        AnimationClip& idle = NewClip(1.0f, true);
        idle.transforms = {MoveX("hips", 0.0f, 0.0f, 1.0f)};
        // A stride of 0.6 s: right foot down at 0.15 s, left at 0.45 s, the hips bobbing.
        AnimationClip& run = NewClip(0.6f, true, {Event(0.15f, "walkVFX_R"), Event(0.45f, "walkVFX_L")});
        TransformTrack bob;
        bob.path = "hips";
        // The first and last keys are equal, so the loop joins without a jump.
        bob.position = {{0.0f, {0, 0, 0}},
                        {0.15f, {0, -0.1f, 0}},
                        {0.3f, {0, 0, 0}},
                        {0.45f, {0, -0.1f, 0}},
                        {0.6f, {0, 0, 0}}};
        run.transforms = {bob};
        AnimationClip& release = NewClip(0.4f);
        AnimationClip& jumpSwing = NewClip(0.8f);
        AnimationStateDef locomotion = State("locomotion");
        locomotion.blendParameter = "flo_walkSpeed";
        // The blend parameter picks the mix: 0 plays idle alone, 1 plays run alone.
        locomotion.blend = {{&idle, 0.0f}, {&run, 1.0f}};
        // The one-shots need no parameter to return: they leave after one full play with a fade of
        // 0.1 s.
        AddLayer({locomotion, State("release", &release, {To("locomotion", {}, 0.1f, 1.0f)}),
                  State("jumpSwing", &jumpSwing, {To("locomotion", {}, 0.1f, 1.0f)})});

        AnimationClip& strike = NewClip(0.5f, true, {Event(0.25f, "attack")});
        AddLayer(
            {State("rest", nullptr, {To("strike", {When("boo_closeAttack", ConditionMode::True)})}),
             State("strike", &strike, {To("rest", {When("boo_closeAttack", ConditionMode::False)}, 0.1f)})});

        AnimationClip& down = NewClip(1.0f, true);
        TransformTrack lowered;
        lowered.path = "hips/arm_r";
        lowered.rotation = {{0.0f, {0, 0, 0}}};
        down.transforms = {lowered};
        AnimationClip& up = NewClip(1.0f, true);
        TransformTrack raised = lowered;
        raised.rotation = {{0.0f, {-90, 0, 0}}};
        up.transforms = {raised};
        AnimationStateDef swing = State("swing");
        swing.blendParameter = "flo_swingRatio";
        swing.blend = {{&down, 0.0f}, {&up, 1.0f}};
        AddLayer({swing});
        Use();
    }

    long Count(const char* name) const {
        // The recorded events are strings, so comparing them with name goes by content, not by
        // pointer.
        return std::count(broadcaster.events.begin(), broadcaster.events.end(), name);
    }
};

TEST_F(PlayerLikeController, RunningEmitsAlternatingFootfalls) {
    Run(1.0f);
    EXPECT_TRUE(broadcaster.events.empty()) << "standing still emits nothing";

    animator.SetFloat("flo_walkSpeed", 1.0f);
    // The second spent standing was one whole loop of the idle clip, so running begins at the
    // start of a stride. 1.2 s then covers two strides of 0.6 s, with two footfalls each.
    Run(1.2f);
    EXPECT_EQ(broadcaster.events,
              (std::vector<std::string>{"walkVFX_R", "walkVFX_L", "walkVFX_R", "walkVFX_L"}));
    EXPECT_NEAR(hips.LocalPosition().y, 0.0f, 0.02f) << "two whole strides end where they began";
}

TEST_F(PlayerLikeController, ReleaseAndJumpSwingPlayFromTheirStartAndReturnToLocomotion) {
    animator.SetFloat("flo_walkSpeed", 1.0f);
    Run(0.1f);
    animator.Play("release", 0, 0.0f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "release"));
    Run(0.3f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "release"));
    // 0.3 s falls short of the 0.4 s clip, while 0.5 s passes its end. Locomotion counts as
    // current from the start of the fade back.
    Run(0.2f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "locomotion"));

    animator.Play(AnimationController::Id("jumpSwing"), 0, 0.0f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "jumpSwing"));
    EXPECT_DOUBLE_EQ(animator.NormalizedTime(0), 0.0);
    Run(1.0f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "locomotion"));
}

TEST_F(PlayerLikeController, TheCloseAttackStrikesWhileItsBoolHolds) {
    animator.SetBool("boo_closeAttack", true);
    Run(1.0f);
    // The 0.5 s loop strikes at 0.25 s and 0.75 s; the third would come at about 1.25 s, after the
    // bool is cleared.
    EXPECT_EQ(Count("attack"), 2);
    animator.SetBool("boo_closeAttack", false);
    Run(1.0f);
    EXPECT_EQ(Count("attack"), 2);
    EXPECT_TRUE(animator.CurrentStateIs(1, "rest"));
}

TEST_F(PlayerLikeController, TheSwingRatioRaisesTheArm) {
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.5f, 45.0f}, {1.0f, 90.0f}};
    for (const auto& [ratio, angle] : cases) {
        animator.SetFloat("flo_swingRatio", ratio);
        animator.Evaluate(0.02f);
        // Angle is unsigned, so the raised pose of -90 degrees about x reads as 90, and halfway it
        // reads 45. Both arm clips hold a single key, so the time played does not matter.
        EXPECT_NEAR(Quat::Angle(armR.LocalRotation(), Quat::Identity()), angle, 0.1f) << "ratio " << ratio;
    }
}

} // namespace
} // namespace AnimationTest
