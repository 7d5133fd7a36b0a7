// Parameters, transitions, playing states by name and what switching the object off and on does.
#include <limits>

#include "AnimationFixture.h"

namespace AnimationTest {
namespace {

using Type = AnimationParameterType;

// Most tests here fill the inherited asset first, hand it to the animator with Use(), then step it
// with Evaluate, whose argument is the elapsed time in seconds. A state without a clip behaves as
// one second long, so deltas and normalized times can be compared directly in those tests.
class AnimationStateMachine : public AnimationFixture {};

TEST_F(AnimationStateMachine, ParametersStartAtTheirDefaultsAndAreReachedByIdOrName) {
    AnimationParameterDef speed = Param("flo_speed", Type::Float);
    speed.defaultFloat = 0.5f;
    AnimationParameterDef state = Param("int_state", Type::Int);
    state.defaultInt = 1;
    AnimationParameterDef show = Param("boo_show", Type::Bool);
    show.defaultBool = true;
    asset.parameters = {speed, state, show, Param("tri_attack", Type::Trigger)};
    Use();

    EXPECT_FLOAT_EQ(animator.GetFloat("flo_speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger(AnimationController::Id("int_state")), 1);
    EXPECT_TRUE(animator.GetBool("boo_show"));

    // An id and a name reach the same parameter: this value is written by id and read back by name
    // below, and int_state was read by id above and is now written by name.
    animator.SetFloat(AnimationController::Id("flo_speed"), 2.0f);
    animator.SetInteger("int_state", 2);
    animator.SetBool("boo_show", false);
    animator.SetTrigger("tri_attack");
    EXPECT_FLOAT_EQ(animator.GetFloat("flo_speed"), 2.0f);
    EXPECT_EQ(animator.GetInteger("int_state"), 2);
    EXPECT_FALSE(animator.GetBool("boo_show"));
    EXPECT_TRUE(animator.IsTriggerSet(AnimationController::Id("tri_attack")));

    // Writes of the wrong type and to missing parameters change nothing; reads of them give 0.
    animator.SetBool("flo_speed", true);
    animator.SetFloat("boo_show", 1.0f);
    animator.SetFloat("flo_missing", 3.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("flo_speed"), 2.0f);
    EXPECT_FALSE(animator.GetBool("boo_show"));
    EXPECT_FALSE(animator.HasParameter(AnimationController::Id("flo_missing")));
    EXPECT_FLOAT_EQ(animator.GetFloat("flo_missing"), 0.0f);
    // int_state holds 2 at this point, so false shows that the read checks the parameter's type
    // and does not turn a nonzero integer into true.
    EXPECT_FALSE(animator.GetBool("int_state"));
}

TEST_F(AnimationStateMachine, IdsAreStableAndDistinct) {
    // The static_assert needs Id to stay usable in constant expressions; losing that breaks the
    // build, not just this test.
    static_assert(AnimationController::Id("flo_walkSpeed") == AnimationController::Id("flo_walkSpeed"));
    EXPECT_NE(AnimationController::Id("release"), AnimationController::Id("jumpSwing"));
    // Ids are case-sensitive: the two names differ only in their last letter.
    EXPECT_NE(AnimationController::Id("boo_show"), AnimationController::Id("boo_shoW"));
    EXPECT_EQ(AnimationController::Id(""), static_cast<int>(2166136261u));
}

TEST_F(AnimationStateMachine, TransitionsFollowTheirConditions) {
    struct Case {
        Type type;
        ConditionMode mode;
        float threshold;
        float value;
        bool moves;
    };
    // Rows with the value equal to the threshold pin the comparisons as strict: 0.1 against 0.1
    // moves neither for Greater nor for Less. Thresholds are floats even for Int parameters, so an
    // integer 2 has to match 2.0. Equals on a Float is tested with the identical literal, which
    // involves no rounding.
    const Case cases[] = {
        {Type::Float, ConditionMode::Greater, 0.1f, 0.2f, true},
        {Type::Float, ConditionMode::Greater, 0.1f, 0.1f, false},
        {Type::Float, ConditionMode::Less, 0.1f, 0.05f, true},
        {Type::Float, ConditionMode::Less, 0.1f, 0.1f, false},
        {Type::Int, ConditionMode::Equals, 2.0f, 2.0f, true},
        {Type::Int, ConditionMode::Equals, 2.0f, 1.0f, false},
        {Type::Int, ConditionMode::Greater, 1.0f, 2.0f, true},
        {Type::Float, ConditionMode::Equals, 0.3f, 0.3f, true},
        {Type::Bool, ConditionMode::True, 0.0f, 1.0f, true},
        {Type::Bool, ConditionMode::True, 0.0f, 0.0f, false},
        {Type::Bool, ConditionMode::False, 0.0f, 0.0f, true},
        {Type::Bool, ConditionMode::False, 0.0f, 1.0f, false},
    };
    // The animator is given the address of an asset, so each one is allocated separately: growing
    // the vector moves the pointers, not the assets, and the previous row's asset is still alive
    // while the controller is switched to the next.
    std::vector<std::unique_ptr<AnimationControllerAsset>> assets;
    for (const Case& c : cases) {
        assets.push_back(std::make_unique<AnimationControllerAsset>());
        AnimationControllerAsset& a = *assets.back();
        a.parameters = {Param("p", c.type)};
        a.layers.push_back({});
        a.layers.back().states = {State("idle", nullptr, {To("next", {When("p", c.mode, c.threshold)})}),
                                  State("next")};
        // A different asset makes the animator start over in "idle" with default parameters. The
        // rows depend on it: the first ends in "next", and the second expects not to be there.
        animator.controller = &a;
        if (c.type == Type::Float) {
            animator.SetFloat("p", c.value);
        } else if (c.type == Type::Int) {
            animator.SetInteger("p", static_cast<int>(c.value));
        } else {
            animator.SetBool("p", c.value != 0.0f);
        }
        animator.Evaluate(0.02f);
        EXPECT_EQ(animator.CurrentStateIs(0, "next"), c.moves)
            << "mode " << static_cast<int>(c.mode) << " threshold " << c.threshold << " value " << c.value;
    }
}

TEST_F(AnimationStateMachine, TheFiringTransitionConsumesItsTriggerAndOnlyIt) {
    asset.parameters = {Param("tri_attack", Type::Trigger), Param("tri_other", Type::Trigger)};
    // To takes the target, the conditions, the fade duration and the exit time, in that order. The
    // way back from "attack" therefore has no condition and no fade and waits for the state to
    // play through once.
    AddLayer({State("idle", nullptr, {To("attack", {When("tri_attack", ConditionMode::Trigger)})}),
              State("attack", nullptr, {To("idle", {}, 0.0f, 1.0f)})});
    Use();

    animator.SetTrigger("tri_attack");
    animator.SetTrigger("tri_other");
    animator.Evaluate(0.02f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "attack"));
    EXPECT_FALSE(animator.IsTriggerSet(AnimationController::Id("tri_attack")));
    EXPECT_TRUE(animator.IsTriggerSet(AnimationController::Id("tri_other")));

    // Set while no transition of the current state tests it, a trigger waits for one that does.
    animator.SetTrigger("tri_attack");
    // One second completes the clipless "attack", and its exit-time transition tests no trigger,
    // so tri_attack stays set. The same Evaluate does not chain on from "idle" to "attack"; that
    // takes the next call.
    animator.Evaluate(1.0f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "idle"));
    EXPECT_TRUE(animator.IsTriggerSet(AnimationController::Id("tri_attack")));
    animator.Evaluate(0.02f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "attack"));
    EXPECT_FALSE(animator.IsTriggerSet(AnimationController::Id("tri_attack")));

    animator.ResetTrigger(AnimationController::Id("tri_other"));
    EXPECT_FALSE(animator.IsTriggerSet(AnimationController::Id("tri_other")));
}

TEST_F(AnimationStateMachine, ExitTimeWaitsForThePlayedShareOfTheState) {
    asset.parameters = {Param("boo_go", Type::Bool)};
    AnimationClip& release = NewClip(1.0f);
    // The second transition stays shut because boo_go is false by default, so only the exit time
    // can end "release".
    AddLayer({State("release", &release,
                    {To("idle", {}, 0.0f, 0.9f), To("never", {When("boo_go", ConditionMode::True)})}),
              State("idle"), State("never")});
    Use();

    animator.Evaluate(0.5f);
    animator.Evaluate(0.3f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "release"));
    EXPECT_NEAR(animator.NormalizedTime(0), 0.8, 1e-6);
    // The clip lasts 1 s, so the steps add up to 0.5 + 0.3 = 0.8, short of 0.9, and then to 0.95,
    // which passes it.
    animator.Evaluate(0.15f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "idle"));
    // The 0.05 s played beyond the exit time is not carried into the new state, which starts at
    // exactly 0.
    EXPECT_DOUBLE_EQ(animator.NormalizedTime(0), 0.0);
}

TEST_F(AnimationStateMachine, ExitTimeAndConditionsMustBothHold) {
    asset.parameters = {Param("boo_go", Type::Bool)};
    AnimationClip& clip = NewClip(0.5f, true);
    // An exit time above 1 counts loops. With a 0.5 s clip, 0.5 s is a normalized time of 1.0 and
    // keeps the state although boo_go holds; 0.75 s is 1.5, and reaching the value exactly is
    // enough.
    AddLayer({State("loop", &clip, {To("done", {When("boo_go", ConditionMode::True)}, 0.0f, 1.5f)}),
              State("done")});
    Use();

    animator.SetBool("boo_go", true);
    animator.Evaluate(0.5f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "loop"));
    animator.Evaluate(0.25f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "done"));
}

TEST_F(AnimationStateMachine, AnyStateTransitionsLeaveEveryStateButNeverReenterTheirTarget) {
    asset.parameters = {Param("boo_hurt", Type::Bool)};
    AnimationLayerDef& layer = AddLayer({State("idle"), State("walk"), State("damaged")});
    layer.anyState = {To("damaged", {When("boo_hurt", ConditionMode::True)})};
    Use();

    animator.Play("walk");
    animator.SetBool("boo_hurt", true);
    animator.Evaluate(0.02f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "damaged"));
    // boo_hurt is still true, so a transition that re-entered its own target would fire here and
    // set the time back to 0. The 0.5 checked below shows that the state simply played on.
    animator.Evaluate(0.5f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "damaged"));
    EXPECT_NEAR(animator.NormalizedTime(0), 0.5, 1e-6);
}

TEST_F(AnimationStateMachine, PlayStartsAStateByNameOnALayer) {
    AnimationClip& clip = NewClip(2.0f, true);
    AddLayer({State("idle", &clip), State("release", &clip), State("jumpSwing", &clip)});
    AddLayer({State("none"), State("beat", &clip)});
    Use();

    EXPECT_TRUE(animator.Play("release", 0, 0.0f));
    // One second of the 2 s clip gives the normalized time 0.5 that the next Play must preserve.
    animator.Evaluate(1.0f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "release"));
    EXPECT_EQ(animator.CurrentStateId(0), AnimationController::Id("release"));

    // Without a time the current state keeps its place, another one starts from the beginning.
    animator.Play("release");
    EXPECT_NEAR(animator.NormalizedTime(0), 0.5, 1e-6);
    animator.Play(AnimationController::Id("jumpSwing"));
    EXPECT_TRUE(animator.CurrentStateIs(0, "jumpSwing"));
    EXPECT_DOUBLE_EQ(animator.NormalizedTime(0), 0.0);
    // An explicit time is a share of the state's length and applies even to the state already
    // playing.
    animator.Play("jumpSwing", 0, 0.25f);
    EXPECT_NEAR(animator.NormalizedTime(0), 0.25, 1e-6);

    EXPECT_TRUE(animator.Play("beat", 1));
    EXPECT_TRUE(animator.CurrentStateIs(1, "beat"));
    EXPECT_TRUE(animator.CurrentStateIs(0, "jumpSwing"));

    // Three ways to fail: a state that exists only on another layer, a layer out of range and an
    // unknown name. Each returns false and leaves the playing state alone.
    EXPECT_FALSE(animator.Play("beat", 0));
    EXPECT_FALSE(animator.Play("release", 2));
    EXPECT_FALSE(animator.Play("nowhere"));
    EXPECT_TRUE(animator.CurrentStateIs(0, "jumpSwing"));
    EXPECT_FALSE(animator.CurrentStateIs(5, "jumpSwing"));
}

TEST_F(AnimationStateMachine, PlayDuringACrossFadeDropsTheFade) {
    asset.parameters = {Param("boo_go", Type::Bool)};
    AddLayer({State("a", nullptr, {To("b", {When("boo_go", ConditionMode::True)}, 0.5f)}), State("b"),
              State("c")});
    Use();

    animator.SetBool("boo_go", true);
    // The target counts as the current state as soon as the fade begins, here 0.02 s into a fade
    // of 0.5 s.
    animator.Evaluate(0.02f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.CurrentStateIs(0, "b"));
    // Play ends the fade at once; no Evaluate is needed before the checks.
    animator.Play("c");
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.CurrentStateIs(0, "c"));
}

TEST_F(AnimationStateMachine, SwitchingOnRestartsTheDefaultStateAndKeepsParameters) {
    asset.parameters = {Param("boo_show", Type::Bool)};
    AnimationLayerDef& layer = AddLayer(
        {State("shown"), State("hidden", nullptr, {To("shown", {When("boo_show", ConditionMode::True)})})});
    layer.defaultState = "hidden";
    Use();

    EXPECT_TRUE(animator.CurrentStateIs(0, "hidden"));
    animator.Play("shown");
    model.SetActive(false);
    // Parameters can still be written while the object is inactive, and the value survives the
    // restart below.
    animator.SetBool("boo_show", true);
    animator.Evaluate(0.02f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "shown")) << "an inactive controller does not evaluate";

    // Activation itself returns the layer to "hidden", before any Evaluate. Since boo_show was
    // kept, the next Evaluate takes the transition to "shown".
    model.SetActive(true);
    EXPECT_TRUE(animator.CurrentStateIs(0, "hidden"));
    EXPECT_TRUE(animator.GetBool("boo_show"));
    animator.Evaluate(0.02f);
    EXPECT_TRUE(animator.CurrentStateIs(0, "shown"));
}

TEST_F(AnimationStateMachine, ANegativeOrUndefinedDeltaDoesNotMovePlayback) {
    AddLayer({State("idle")});
    Use();
    animator.Evaluate(0.25f);
    animator.Evaluate(-1.0f);
    // NaN compares false with everything, so a plain test for a negative delta lets it through,
    // and once added to the playback time it would stay there.
    animator.Evaluate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(animator.NormalizedTime(0), 0.25, 1e-6);
}

TEST_F(AnimationStateMachine, ANewAssetStartsOverAtItsDefaults) {
    AnimationParameterDef walk = Param("flo_walkSpeed", Type::Float);
    asset.parameters = {walk};
    AddLayer({State("idle")});
    Use();
    animator.SetFloat("flo_walkSpeed", 1.0f);

    AnimationControllerAsset other;
    // asset.parameters holds its own copy of walk, so changing the default here affects only the
    // second asset.
    walk.defaultFloat = 0.25f;
    other.parameters = {walk};
    // The switch shows in the very next read, without an Evaluate: the 1.0 written before is gone,
    // and the asset without layers leaves none behind.
    animator.controller = &other;
    EXPECT_FLOAT_EQ(animator.GetFloat("flo_walkSpeed"), 0.25f);
    EXPECT_EQ(animator.LayerCount(), 0);

    // Without a controller, lookups and Play report false and Evaluate must simply return.
    // Clearing it also drops the pointer to the local asset before that goes out of scope.
    animator.controller = nullptr;
    EXPECT_FALSE(animator.HasParameter(AnimationController::Id("flo_walkSpeed")));
    EXPECT_FALSE(animator.Play("idle"));
    animator.Evaluate(0.02f);
}

} // namespace
} // namespace AnimationTest
