// What the clip and controller assets report and repair when content authored them wrongly.
#include "AnimationFixture.h"

namespace AnimationTest {
namespace {

using Type = AnimationParameterType;

std::vector<std::string> Paths(const FieldIssues& issues) {
    std::vector<std::string> paths;
    for (const FieldIssue& i : issues) {
        paths.push_back(i.path);
    }
    return paths;
}

// The zero length is repaired to 1 first, and the times are then held to 0..1. Key 1 goes from
// -0.5 to 0 and is reported a second time for standing behind 0.8; key 2 at 0.2 follows that 0 and
// passes. The event at 2.0 is clamped to 1, the unnamed one is dropped, and the events end up
// sorted without a report for their order.
TEST(AnimationClipValidate, RepairsTheLengthClampsAndSortsTimesAndDropsUnnamedEvents) {
    AnimationClip clip;
    clip.length = 0.0f;
    TransformTrack track;
    track.position = {{0.8f, {2, 0, 0}}, {-0.5f, {1, 0, 0}}, {0.2f, {3, 0, 0}}};
    clip.transforms = {track};
    clip.events = {Event(0.9f, "late"), Event(0.1f, ""), Event(2.0f, "past"), Event(0.3f, "early")};
    FieldIssues issues;
    clip.Validate(issues);

    // The second key is clamped to 0 and then out of order.
    EXPECT_EQ(Paths(issues), (std::vector<std::string>{"length", "transforms[0].position[1].time",
                                                       "transforms[0].position[1].time", "events[2].time",
                                                       "events[1].name"}));
    EXPECT_EQ(issues[2].reason, "must not be below the one before it");
    EXPECT_FLOAT_EQ(clip.length, 1.0f);
    ASSERT_EQ(clip.transforms[0].position.size(), 3u);
    // Keys move as a whole: the clamped one brings its x of 1 to the front, and 0.8 goes last.
    EXPECT_FLOAT_EQ(clip.transforms[0].position[0].time, 0.0f);
    EXPECT_FLOAT_EQ(clip.transforms[0].position[0].value.x, 1.0f);
    EXPECT_FLOAT_EQ(clip.transforms[0].position[2].time, 0.8f);
    ASSERT_EQ(clip.events.size(), 3u);
    EXPECT_EQ(clip.events[0].name, "early");
    EXPECT_EQ(clip.events[2].name, "past");
    EXPECT_FLOAT_EQ(clip.events[2].time, 1.0f);

    // A repaired clip must pass a second run, or each validation would report again.
    FieldIssues none;
    clip.Validate(none);
    EXPECT_TRUE(none.empty());
}

// Paths use the authored indices, although entries are dropped along the way: the second idle is
// still states[2]. The expected list also pins the order of the checks, with state names before
// the layer's weight and default state, and the transitions and blends after them.
TEST(AnimationControllerValidate, ReportsAndDropsWhatCouldNotPlay) {
    AnimationControllerAsset asset;
    asset.parameters = {Param("flo_speed", Type::Float), Param("flo_speed", Type::Float),
                        Param("", Type::Bool), Param("boo_on", Type::Bool)};
    AnimationClip low;
    AnimationClip high;
    AnimationStateDef blended = State("blended");
    // A blend needs a float parameter and boo_on is a bool, so the blend as a whole cannot play.
    // Its thresholds, 1 before 0, are also out of order and reported separately.
    blended.blendParameter = "boo_on";
    blended.blend = {{&high, 1.0f}, {&low, 0.0f}};
    blended.speed = -1.0f;
    AnimationLayerDef layer;
    layer.weight = 2.0f;
    layer.defaultState = "missing";
    layer.states = {State("idle", nullptr,
                          {To("nowhere", {When("boo_on", ConditionMode::True)}), To("blended", {}),
                           To("blended", {When("flo_unknown", ConditionMode::Greater)}),
                           To("blended", {When("boo_on", ConditionMode::Greater)}),
                           To("blended", {When("flo_speed", ConditionMode::Less, 0.5f)}, -1.0f)}),
                    blended, State("idle")};
    asset.layers = {layer};
    FieldIssues issues;
    asset.Validate(issues);

    EXPECT_EQ(Paths(issues), (std::vector<std::string>{
                                 "parameters[1].name",
                                 "parameters[2].name",
                                 "layers[0].states[2].name",
                                 "layers[0].weight",
                                 "layers[0].defaultState",
                                 "layers[0].states[0].transitions[0].to",
                                 "layers[0].states[0].transitions[1]",
                                 "layers[0].states[0].transitions[2].conditions[0].parameter",
                                 "layers[0].states[0].transitions[3].conditions[0].mode",
                                 "layers[0].states[0].transitions[4].duration",
                                 "layers[0].states[1].speed",
                                 "layers[0].states[1].blend[1].threshold",
                                 "layers[0].states[1].blendParameter",
                             }));
    // The duplicate and the unnamed parameter go; flo_speed and boo_on stay.
    ASSERT_EQ(asset.parameters.size(), 2u);
    const AnimationLayerDef& fixed = asset.layers[0];
    EXPECT_FLOAT_EQ(fixed.weight, 1.0f);
    EXPECT_TRUE(fixed.defaultState.empty());
    ASSERT_EQ(fixed.states.size(), 2u);
    // Of the five transitions only the last survives, with its duration of -1 raised to 0. The
    // others have an unknown target, neither condition nor exit time, an unknown parameter, and a
    // mode that does not fit a bool.
    ASSERT_EQ(fixed.states[0].transitions.size(), 1u);
    EXPECT_FLOAT_EQ(fixed.states[0].transitions[0].duration, 0.0f);
    EXPECT_FLOAT_EQ(fixed.states[1].speed, 1.0f);
    EXPECT_TRUE(fixed.states[1].blend.empty());
    // The state falls back to a single clip, the one with the lowest threshold after sorting: low
    // at 0, though high was authored first.
    EXPECT_EQ(fixed.states[1].clip.Get(), &low);

    FieldIssues none;
    asset.Validate(none);
    EXPECT_TRUE(none.empty());
}

// What Validate drops, an unvalidated asset must not turn into a transition that fires at every step.
TEST_F(AnimationFixture, AnUnvalidatedTransitionWithoutConditionOrExitTimeNeverFires) {
    // An empty condition list could pass as "all conditions hold". One transition leads back to
    // idle itself, which the state name alone would not reveal.
    AddLayer({State("idle", nullptr, {To("idle", {}), To("other", {})}), State("other")});
    Use();
    animator.Evaluate(0.5f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "idle"));
    // A restart of idle would have put the time back; 0.5 s gives 0.5 because a state without a
    // clip runs as if it were 1 s long.
    EXPECT_NEAR(animator.NormalizedTime(0), 0.5, 1e-6);
}

} // namespace
} // namespace AnimationTest
