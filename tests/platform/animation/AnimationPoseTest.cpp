// What clips do to the objects below the controller: keyframes, loops, cross-fades, blends, layers,
// the rest pose and the colour and float properties handed to the render layer.
#include <cmath>

#include "AnimationFixture.h"
#include "ExpectVec.h"
#include "platform/animation/AnimatedPropertySink.h"

namespace AnimationTest {
namespace {

using Type = AnimationParameterType;

// Keeps the property writes in the order they arrive. Each entry fills either color or value and
// leaves the other at its default, so a test has to pick entries by property name first.
class RecordingSink final : public AnimatedPropertySink {
public:
    struct Write {
        SceneObject* target;
        std::string property;
        Color color;
        float value;
    };
    std::vector<Write> writes;

    void SetColor(SceneObject& target, std::string_view property, Color value) override {
        writes.push_back({&target, std::string(property), value, 0.0f});
    }
    void SetFloat(SceneObject& target, std::string_view property, float value) override {
        writes.push_back({&target, std::string(property), {}, value});
    }
};

// Gives the model a child and a grandchild, reached by the tracks as "body" and "body/arm", paths
// relative to the object that holds the controller.
class AnimationPoseTest : public AnimationFixture {
protected:
    SceneObject& body = model.AddChild("body");
    SceneObject& arm = body.AddChild("arm");
};

// Position, rotation and scale share one interpolation mode, so a single expected share checks all
// three; a share of 0.5 means position (1, 0, 2), a turn of 45 degrees and an x scale of 2.
TEST_F(AnimationPoseTest, KeyframesMoveTurnAndScaleAChildFoundByPath) {
    struct Case {
        KeyInterpolation mode;
        float at;
        float share;
    };
    // share is how far the value has come from the first key to the second. Smooth follows t * t *
    // (3 - 2 * t), which at 0.25 is 0.0625 * 2.5 = 0.15625; Step holds the first key until the
    // second is reached, so 0.75 still gives 0.
    const Case cases[] = {
        {KeyInterpolation::Linear, 0.25f, 0.25f},    {KeyInterpolation::Linear, 0.5f, 0.5f},
        {KeyInterpolation::Smooth, 0.25f, 0.15625f}, {KeyInterpolation::Step, 0.75f, 0.0f},
        {KeyInterpolation::Linear, 1.0f, 1.0f},
    };
    // Assets live as long as the process, as loaded ones do.
    std::vector<std::unique_ptr<AnimationControllerAsset>> assets;
    for (const Case& c : cases) {
        assets.push_back(std::make_unique<AnimationControllerAsset>());
        AnimationControllerAsset* a = assets.back().get();
        // Twice as long as the last key's time: the second evaluation, 1.5 s further on, lands
        // between 1.75 and 2.5 s, past the last key in all cases.
        AnimationClip& clip = NewClip(2.0f);
        TransformTrack track;
        track.path = "body/arm";
        track.interpolation = c.mode;
        track.position = {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 4}}};
        track.rotation = {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}};
        track.scale = {{0.0f, {1, 1, 1}}, {1.0f, {3, 1, 1}}};
        clip.transforms = {track};
        a->layers.push_back({});
        a->layers.back().states = {State("pose", &clip)};
        animator.controller = a;

        animator.Evaluate(c.at);
        ExpectNear(arm.LocalPosition(), Vec3(2, 0, 4) * c.share, 1e-5f);
        EXPECT_NEAR(Quat::Angle(arm.LocalRotation(), Quat::Euler(0, 90 * c.share, 0)), 0.0f, 0.05f);
        ExpectNear(arm.LocalScale(), Vec3(1 + 2 * c.share, 1, 1), 1e-5f);
        // After the last key the track holds its last value.
        animator.Evaluate(1.5f);
        ExpectNear(arm.LocalPosition(), Vec3(2, 0, 4), 1e-5f);
        // Detaches the asset and resets the arm, so that the next case does not start from this
        // one's pose.
        animator.controller = nullptr;
        arm.SetLocalPose({}, Quat::Identity(), Vec3::One());
    }
}

// The clips sit on two layers but move different objects, so the upper layer at full weight does
// not hide the lower one.
TEST_F(AnimationPoseTest, ALoopingClipWrapsAndAOneShotHoldsItsEnd) {
    AnimationClip& loop = NewClip(1.0f, true);
    loop.transforms = {MoveX("body", 0.0f, 4.0f, 1.0f)};
    AnimationClip& once = NewClip(1.0f, false);
    once.transforms = {MoveX("body/arm", 0.0f, 4.0f, 1.0f)};
    AddLayer({State("loop", &loop)});
    AddLayer({State("once", &once)});
    Use();

    animator.Evaluate(1.25f);
    // 1.25 s wraps to 0.25 of the way to 4, which is 1; another 0.5 s makes it 0.75 and 3. The
    // one-shot stays at 4 throughout.
    EXPECT_NEAR(body.LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(arm.LocalPosition().x, 4.0f, 1e-4f);
    animator.Evaluate(0.5f);
    EXPECT_NEAR(body.LocalPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(arm.LocalPosition().x, 4.0f, 1e-4f);
}

// Both tracks are constant, so x depends on the fade alone: -2 + 8 * share, whatever the time
// within each clip.
TEST_F(AnimationPoseTest, ACrossFadeBlendsTheTwoStatesOverItsDuration) {
    asset.parameters = {Param("tri_go", Type::Trigger)};
    AnimationClip& left = NewClip(1.0f, true);
    left.transforms = {MoveX("body", -2.0f, -2.0f, 1.0f)};
    AnimationClip& right = NewClip(1.0f, true);
    right.transforms = {MoveX("body", 6.0f, 6.0f, 1.0f)};
    AddLayer({State("left", &left, {To("right", {When("tri_go", ConditionMode::Trigger)}, 0.5f)}),
              State("right", &right)});
    Use();

    animator.Evaluate(0.1f);
    EXPECT_FLOAT_EQ(body.LocalPosition().x, -2.0f);
    animator.SetTrigger("tri_go");
    animator.Evaluate(0.1f);
    EXPECT_FLOAT_EQ(body.LocalPosition().x, -2.0f) << "the fade starts with the old state alone";
    // 0.25 s of a 0.5 s fade is a share of one half, and -2 + 8 * 0.5 = 2. The same step again
    // completes the fade and ends the transition.
    animator.Evaluate(0.25f);
    EXPECT_NEAR(body.LocalPosition().x, 2.0f, 1e-4f);
    animator.Evaluate(0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_FLOAT_EQ(body.LocalPosition().x, 6.0f);
}

// The rest pose is the one the objects had before the controller first ran, not zero, which is why
// both get unusual values up front.
TEST_F(AnimationPoseTest, TransformsNoClipInPlayAnimatesGoBackToRest) {
    body.SetLocalPosition({0.0f, 1.0f, 0.0f});
    arm.SetLocalScale({2.0f, 2.0f, 2.0f});
    AnimationClip& raise = NewClip(1.0f);
    raise.transforms = {MoveX("body", 3.0f, 3.0f, 1.0f)};
    AddLayer({State("raise", &raise), State("still")});
    Use();

    animator.Evaluate(0.5f);
    // A position track replaces the whole vector: its keys have y at 0, so the rest height of 1
    // disappears while it plays.
    ExpectNear(body.LocalPosition(), Vec3(3, 0, 0), 1e-5f);
    // The still state has no clip, so nothing animates body any more and it must return to its
    // rest position instead of keeping the last animated one.
    animator.Play("still");
    animator.Evaluate(0.02f);
    ExpectNear(body.LocalPosition(), Vec3(0, 1, 0), 1e-5f);
    ExpectNear(arm.LocalScale(), Vec3(2, 2, 2), 1e-5f);
}

// Only the two clips around the parameter take part. At 0.25 idle and walk count half each, (0 +
// 2) / 2 = 1; at 0.75 walk and run give (2 + 8) / 2 = 5. Values outside the thresholds hold the
// nearest end clip, so -1 gives 0 and 3 gives 8.
TEST_F(AnimationPoseTest, AFloatParameterBlendsNeighbouringClips) {
    asset.parameters = {Param("flo_walkSpeed", Type::Float)};
    AnimationClip& idle = NewClip(1.0f, true);
    idle.transforms = {MoveX("body", 0.0f, 0.0f, 1.0f)};
    AnimationClip& walk = NewClip(1.0f, true);
    walk.transforms = {MoveX("body", 2.0f, 2.0f, 1.0f)};
    AnimationClip& run = NewClip(1.0f, true);
    run.transforms = {MoveX("body", 8.0f, 8.0f, 1.0f)};
    AnimationStateDef move = State("move");
    move.blendParameter = "flo_walkSpeed";
    move.blend = {{&idle, 0.0f}, {&walk, 0.5f}, {&run, 1.0f}};
    AddLayer({move});
    Use();

    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 2.0f},
                                             {0.75f, 5.0f}, {1.0f, 8.0f},  {3.0f, 8.0f}};
    for (const auto& [speed, x] : cases) {
        animator.SetFloat("flo_walkSpeed", speed);
        // The new parameter value shows in the very next evaluation, without smoothing from the
        // previous case.
        animator.Evaluate(0.02f);
        EXPECT_NEAR(body.LocalPosition().x, x, 1e-4f) << "speed " << speed;
    }
}

// The blended state has one length, the weighted mean of its clips' lengths: 0.5 * 1 + 0.5 * 0.5 =
// 0.75 s. Normalized time runs against that length, not against either clip's own.
TEST_F(AnimationPoseTest, BlendedClipsOfDifferentLengthsKeepInStep) {
    asset.parameters = {Param("flo_walkSpeed", Type::Float)};
    AnimationClip& slow = NewClip(1.0f, true);
    slow.transforms = {MoveX("body", 0.0f, 1.0f, 1.0f)};
    AnimationClip& fast = NewClip(0.5f, true);
    fast.transforms = {MoveX("body/arm", 0.0f, 1.0f, 0.5f)};
    AnimationStateDef move = State("move");
    move.blendParameter = "flo_walkSpeed";
    move.blend = {{&slow, 0.0f}, {&fast, 1.0f}};
    AddLayer({move});
    Use();

    animator.SetFloat("flo_walkSpeed", 0.5f);
    // The state lasts 0.75 s at this blend; after 0.375 s both clips are half way through.
    animator.Evaluate(0.375f);
    EXPECT_NEAR(animator.NormalizedTime(0), 0.5, 1e-6);
}

// The upper layer starts in a state without a clip and so leaves the base pose alone despite its
// weight of 0.5.
TEST_F(AnimationPoseTest, AnUpperLayerReplacesWhatItAnimatesByItsWeight) {
    AnimationClip& base = NewClip(1.0f, true);
    base.transforms = {MoveX("body", 0.0f, 0.0f, 1.0f), MoveX("body/arm", 1.0f, 1.0f, 1.0f)};
    AnimationClip& strike = NewClip(1.0f, true);
    strike.transforms = {MoveX("body", 10.0f, 10.0f, 1.0f)};
    AddLayer({State("base", &base)});
    AddLayer({State("none"), State("strike", &strike)}, 0.5f);
    Use();

    animator.Evaluate(0.1f);
    EXPECT_FLOAT_EQ(body.LocalPosition().x, 0.0f);
    animator.Play("strike", 1);
    animator.Evaluate(0.1f);
    // The base puts body at 0 and strike at 10, so half weight gives 5. Strike has no track for
    // the arm, which keeps the base's value in full instead of being drawn halfway to rest.
    EXPECT_NEAR(body.LocalPosition().x, 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1.0f);
}

// An empty path means the controller's own object. The track whose path finds nothing is skipped,
// and being listed first it also shows that the tracks after it still run.
TEST_F(AnimationPoseTest, ColourAndFloatTracksGoThroughTheSink) {
    AnimationClip& flash = NewClip(1.0f);
    ColorTrack tint;
    tint.path = "body";
    tint.property = "_Color";
    tint.keys = {{0.0f, Color::White()}, {1.0f, Color(1, 0, 0, 1)}};
    FloatTrack alpha;
    alpha.path = "";
    alpha.property = "alpha";
    alpha.keys = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    FloatTrack lost;
    lost.path = "body/missing";
    lost.property = "alpha";
    lost.keys = {{0.0f, 1.0f}};
    flash.floats = {lost, alpha};
    flash.colors = {tint};
    AddLayer({State("flash", &flash)});
    Use();

    RecordingSink sink;
    animator.Evaluate(0.5f, &sink);
    // Two writes from three tracks. Their order is not pinned, so each is looked up by its
    // property.
    ASSERT_EQ(sink.writes.size(), 2u);
    const auto colour =
        std::find_if(sink.writes.begin(), sink.writes.end(), [](auto& w) { return w.property == "_Color"; });
    ASSERT_NE(colour, sink.writes.end());
    EXPECT_EQ(colour->target, &body);
    // Half way from white to red the green channel has fallen from 1 to 0.5.
    EXPECT_FLOAT_EQ(colour->color.g, 0.5f);
    const auto fade =
        std::find_if(sink.writes.begin(), sink.writes.end(), [](auto& w) { return w.property == "alpha"; });
    ASSERT_NE(fade, sink.writes.end());
    EXPECT_EQ(fade->target, &model);
    EXPECT_FLOAT_EQ(fade->value, 0.5f);

    // The sink is optional: without one, a clip with colour and float tracks must still evaluate.
    animator.Evaluate(0.1f);
}

// The first evaluation runs while the arm still exists, so the controller has already played its
// track when the object goes.
TEST_F(AnimationPoseTest, ADestroyedTargetIsSkipped) {
    AnimationClip& clip = NewClip(1.0f, true);
    clip.transforms = {MoveX("body/arm", 0.0f, 1.0f, 1.0f), MoveX("body", 0.0f, 1.0f, 1.0f)};
    AddLayer({State("move", &clip)});
    Use();
    animator.Evaluate(0.1f);

    scenes.Destroy(arm);
    // Destroy is deferred and the flush carries it out; the arm reference must not be used after
    // this.
    scenes.FlushDestroyed();
    animator.Evaluate(0.4f);
    // The arm's track comes first, and body still reaches 0.1 + 0.4 = 0.5, so the lost target does
    // not stop the tracks behind it.
    EXPECT_NEAR(body.LocalPosition().x, 0.5f, 1e-5f);
}

} // namespace
} // namespace AnimationTest
