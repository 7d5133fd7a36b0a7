// Named clip events: which ones a step of playback crosses, and how the controller delivers them to the
// behaviours on its object.
#include "AnimationFixture.h"
#include "platform/animation/AnimationWorld.h"

namespace AnimationTest {
namespace {

using Names = std::vector<std::string>;

// Adds a recorder to the fixture's model, so that a test can compare the delivered names and their
// order.
class AnimationEvents : public AnimationFixture {
protected:
    // Added before any behaviour a test adds itself, so it is the first on the model to receive an
    // event.
    EventRecorder& recorder = model.AddBehaviour<EventRecorder>();

    // Plays a single clip as the only state.
    void PlayOnly(AnimationClip& clip) {
        AddLayer({State("clip", &clip)});
        Use();
    }
};

// Calls CollectEvents directly, without a controller. The clip lasts 2 s, so its events lie at 0,
// 0.25, 0.5 and 1 in normalized time; a first step of 1.2 s covers 0 to 0.6 and crosses three of
// them.
TEST_F(AnimationEvents, PlaybackFiresTheEventsItCrosses) {
    struct Case {
        const char* what;
        bool loop;
        std::vector<float> steps;
        Names expected;
    };
    const Case cases[] = {
        {"several in one step", false, {1.2f}, {"start", "quarter", "half"}},
        {"a zero step crosses nothing, the next one fires the start once",
         false,
         {0.0f, 0.0f, 0.1f},
         {"start"}},
        {"the end of a clip that does not loop, once",
         false,
         {0.9f, 1.2f, 0.5f},
         {"start", "quarter", "half", "end"}},
        {"an end reached exactly", false, {1.0f, 1.0f}, {"start", "quarter", "half", "end"}},
        {"a loop wraps inside a step", true, {1.5f, 0.6f}, {"start", "quarter", "half", "end", "start"}},
        {"several loops in one step",
         true,
         {0.3f, 4.0f},
         {"start", "quarter", "half", "end", "start", "quarter", "half", "end", "start"}},
        {"a loop's end reached exactly fires before the next start",
         true,
         {1.0f, 1.0f, 0.1f},
         {"start", "quarter", "half", "end", "start"}},
    };
    for (const Case& c : cases) {
        AnimationClip clip;
        clip.length = 2.0f;
        clip.loop = c.loop;
        clip.events = {Event(0.0f, "start"), Event(0.5f, "quarter"), Event(1.0f, "half"), Event(2.0f, "end")};
        std::vector<std::string_view> crossed;
        // The position runs on past 1 and is not wrapped here. With steps of 0.3 s and 4 s it goes
        // from 0.15 to 2.15, which crosses the end twice and the start of two further loops.
        double position = 0.0;
        for (const float step : c.steps) {
            const double next = position + step / clip.length;
            // Names are appended, so crossed gathers those of all steps, and an event fired twice
            // at a step boundary would show up in the comparison.
            clip.CollectEvents(position, next, crossed);
            position = next;
        }
        EXPECT_EQ(Names(crossed.begin(), crossed.end()), c.expected) << c.what;
    }
}

// The step spans 1000 loops with one event each. The cap bounds the work and the burst of events:
// the loop the step starts in counts on top of MAX_LOOPS_PER_STEP, hence the one more.
TEST_F(AnimationEvents, ALongStepThroughALoopStopsAfterTheCap) {
    AnimationClip clip;
    clip.length = 0.1f;
    clip.loop = true;
    clip.events = {Event(0.05f, "step")};
    std::vector<std::string_view> crossed;
    clip.CollectEvents(0.0, 1000.0, crossed);
    EXPECT_EQ(crossed.size(), static_cast<std::size_t>(AnimationClip::MAX_LOOPS_PER_STEP + 1));
}

// Delivery goes to the enabled behaviours on the controller's own object, not to a disabled one or
// to those of a child.
TEST_F(AnimationEvents, EventsReachTheActiveBehavioursOfTheObjectOnly) {
    EventRecorder& second = model.AddBehaviour<EventRecorder>();
    EventRecorder& disabled = model.AddBehaviour<EventRecorder>();
    disabled.enabled = false;
    EventRecorder& onChild = model.AddChild("child").AddBehaviour<EventRecorder>();
    PlayOnly(NewClip(1.0f, true, {Event(0.25f, "walkVFX_R"), Event(0.75f, "walkVFX_L")}));

    // The two half-second steps cover one event each, at 0.25 and at 0.75.
    animator.Evaluate(0.5f);
    animator.Evaluate(0.5f);
    EXPECT_EQ(recorder.events, (Names{"walkVFX_R", "walkVFX_L"}));
    EXPECT_EQ(second.events, recorder.events);
    EXPECT_TRUE(disabled.events.empty());
    EXPECT_TRUE(onChild.events.empty());
}

// Switches its object off at the first event it receives.
class SwitchOffOnEvent final : public Behaviour {
    PLATFORM_BEHAVIOUR(SwitchOffOnEvent)

public:
    void OnAnimationEvent(std::string_view /*eventName*/) override { GetSceneObject().SetActive(false); }
};

// Both events lie inside the one step of 0.5 s. The recorder comes before the switching behaviour
// and gets "first"; the one after it gets nothing, and "second" is no longer delivered to anyone.
TEST_F(AnimationEvents, AReceiverSwitchingTheObjectOffEndsTheDelivery) {
    model.AddBehaviour<SwitchOffOnEvent>();
    EventRecorder& after = model.AddBehaviour<EventRecorder>();
    PlayOnly(NewClip(1.0f, false, {Event(0.1f, "first"), Event(0.2f, "second")}));

    animator.Evaluate(0.5f);
    EXPECT_EQ(recorder.events, Names{"first"});
    EXPECT_TRUE(after.events.empty());
}

TEST_F(AnimationEvents, DuringACrossFadeTheNewStateFiresAndTheOldOneWhileItStillShows) {
    asset.parameters = {Param("boo_stop", AnimationParameterType::Bool)};
    AnimationClip& walk = NewClip(0.1f, true, {Event(0.05f, "walk")});
    AnimationClip& idle = NewClip(0.1f, true, {Event(0.0f, "idle")});
    AddLayer({State("walk", &walk, {To("idle", {When("boo_stop", ConditionMode::True)}, 1.0f)}),
              State("idle", &idle)});
    Use();

    animator.SetBool("boo_stop", true);
    // This step only starts the fade; what it fired is cleared below so that the counts cover the
    // fade alone.
    animator.Evaluate(0.02f);
    ASSERT_TRUE(animator.IsInTransition(0));
    recorder.events.clear();
    // Walk shows at 1 - t over the fade: its footfalls at 0.05 s of each 0.1 s play stop below 10 %.
    Run(1.0f, 0.05f);
    const auto count = [&](const char* name) {
        return std::count(recorder.events.begin(), recorder.events.end(), name);
    };
    // Twenty steps of 0.05 s make ten rounds of each 0.1 s clip. Idle fires in all ten, though it
    // barely shows at first, while the tenth walk event comes when walk's share has dropped too
    // low.
    EXPECT_EQ(count("idle"), 10);
    EXPECT_EQ(count("walk"), 9);
}

// Two controllers play the same asset, each with its own playback time, so each object gets its
// own tick. The object switched off is left out of the update.
TEST_F(AnimationEvents, TheWorldEvaluatesEveryActiveController) {
    AnimationClip& clip = NewClip(1.0f, true, {Event(0.0f, "tick")});
    AddLayer({State("clip", &clip)});
    Use();
    SceneObject& other = scene.CreateObject("other");
    other.AddBehaviour<AnimationController>().controller = &asset;
    EventRecorder& otherRecorder = other.AddBehaviour<EventRecorder>();
    SceneObject& off = scene.CreateObject("off");
    off.AddBehaviour<AnimationController>().controller = &asset;
    EventRecorder& offRecorder = off.AddBehaviour<EventRecorder>();
    off.SetActive(false);

    AnimationWorld world;
    world.Update(scenes, 0.1f);
    EXPECT_EQ(recorder.events, Names{"tick"});
    EXPECT_EQ(otherRecorder.events, Names{"tick"});
    EXPECT_TRUE(offRecorder.events.empty());
    // One update advances the controller once, by 0.1 s of a 1 s clip.
    EXPECT_NEAR(animator.NormalizedTime(0), 0.1, 1e-6);
}

} // namespace
} // namespace AnimationTest
