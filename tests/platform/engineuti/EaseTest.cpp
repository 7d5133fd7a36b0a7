// The easing curves, the eased two-axis animations and the routine helpers.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/engineuti/CorAnimUtility2D.h"
#include "platform/engineuti/CoroutineUtility.h"
#include "platform/engineuti/EaseUtility.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "tests/platform/ExpectVec.h"

using Morvalt::EngineUti::EaseUtility;
using EaseType = EaseUtility::EaseType;
namespace CA = Morvalt::EngineUti::CorAnimUtility2D;
namespace CR = Morvalt::EngineUti::CoroutineUtility;

namespace {

// Here p is the progress through the curve, from 0 to 1, and expected the eased progress.
struct ShapeCase {
    EaseType type;
    float p;
    float expected;
};

} // namespace

TEST(EaseUtility, ShapesPassTheirKnownPoints) {
    // The points sit where the formulas are easy to work out. Quad at 0.25 is 2 x 0.0625 = 0.125,
    // and QuadOut at 0.5 is 1 - 0.25 = 0.75. BounceOut at 0.5 lies in its second arc: 7.5625 x
    // (0.5 - 6/11)^2 + 0.75 = 0.765625, and BounceIn mirrors it. The row at 0.9 covers the third
    // arc, centred on 9/11. ElasticOut reaches 1 at 0.075, where its sine term is zero.
    const std::vector<ShapeCase> cases = {
        {EaseType::Linear, 0.25f, 0.25f},
        {EaseType::Sine, 0.5f, 0.5f},
        {EaseType::SineIn, 1.0f / 3.0f, 1.0f - std::cos(3.1415927f / 6.0f)},
        {EaseType::SineOut, 1.0f / 3.0f, 0.5f},
        {EaseType::Quad, 0.5f, 0.5f},
        {EaseType::Quad, 0.25f, 0.125f},
        {EaseType::QuadIn, 0.5f, 0.25f},
        {EaseType::QuadOut, 0.5f, 0.75f},
        {EaseType::BounceOut, 0.5f, 0.765625f},
        {EaseType::BounceIn, 0.5f, 1.0f - 0.765625f},
        {EaseType::Bounce, 0.5f, 0.5f},
        {EaseType::BounceOut, 0.9f, 7.5625f * (0.9f - 0.8181818f) * (0.9f - 0.8181818f) + 0.9375f},
        {EaseType::Elastic, 0.5f, 0.5f},
        {EaseType::ElasticOut, 0.075f, 1.0f},
    };
    for (const ShapeCase& c : cases) {
        EXPECT_NEAR(EaseUtility::Shape(c.type, c.p), c.expected, 1e-5f)
            << "type " << static_cast<int>(c.type) << " at " << c.p;
    }
}

TEST(EaseUtility, EvaluateClampsToTheEndValuesAndTreatsAZeroSpanAsAStep) {
    // Walks the types by number, so it relies on the enumerators being consecutive from 0 with
    // BounceOut as the last.
    for (int t = 0; t <= static_cast<int>(EaseType::BounceOut); ++t) {
        // The arguments are start time, start value, end time and end value: from 10 at time 1 to
        // 20 at time 3.
        const EaseUtility::Ease ease(1.0f, 10.0f, 3.0f, 20.0f, static_cast<EaseType>(t));
        // Exact comparison on purpose: at and beyond the ends the given values must come back
        // without rounding from the curve formula.
        EXPECT_EQ(ease.Evaluate(1.0f), 10.0f) << "type " << t;
        EXPECT_EQ(ease.Evaluate(0.0f), 10.0f) << "type " << t;
        EXPECT_EQ(ease.Evaluate(3.0f), 20.0f) << "type " << t;
        EXPECT_EQ(ease.Evaluate(9.0f), 20.0f) << "type " << t;
    }
    EXPECT_EQ(EaseUtility::InOutQuad(0, 10, 2, 20).Evaluate(1.0f), 15.0f);
    // Start and end share time 2, so progress would be a division by zero. The start value holds
    // up to and including time 2, the end value after it.
    const EaseUtility::Ease step = EaseUtility::Linear(2, 1, 2, 5);
    EXPECT_EQ(step.Evaluate(2.0f), 1.0f);
    EXPECT_EQ(step.Evaluate(2.0001f), 5.0f);
    bool overshoots = false;
    const EaseUtility::Ease elastic = EaseUtility::OutElastic(0, 0, 1, 1);
    // Samples the open span only, since the clamping at the ends would hide an overshoot.
    for (float t = 0.01f; t < 1.0f; t += 0.01f) {
        overshoots = overshoots || elastic.Evaluate(t) > 1.0f;
    }
    EXPECT_TRUE(overshoots) << "the elastic curve swings past the end inside the span";
    const EaseUtility::Ease own(0, 0, 1, 1,
                                [](const EaseUtility::EaseParameter& e) { return e.timeNow * 2; });
    EXPECT_EQ(own.Evaluate(4.0f), 8.0f) << "a curve of the caller's own is not clamped";
}

namespace {

// Has no behaviour of its own; the animation helpers need an owner to start routines on.
class Animated : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Animated)
};

// A scene with one object whose services use a hand-driven clock, so a test decides how long a
// frame lasts.
struct CorAnimTest : ::testing::Test {
    // The members below are built before this body runs, so the object and its owner already exist
    // when the services are handed to the scene manager. That still comes before a test starts a
    // routine.
    CorAnimTest() {
        services.time = &time;
        services.routines = &routines;
        scenes.SetServices(&services);
        time.BeginFrame(0.0f);
    }
    // The clock moves first, so that routines ticked in this frame see its delta time.
    void Frame(float deltaTime) {
        time.BeginFrame(deltaTime);
        routines.Tick();
    }

    Platform::Time time;
    // Takes the clock declared above; members are initialized in declaration order, so time has to
    // stay first.
    Platform::RoutineScheduler routines{time};
    Platform::Services services;
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
    Platform::SceneObject& object = scene.CreateObject("o");
    Animated& owner = object.AddBehaviour<Animated>();
};

} // namespace

TEST_F(CorAnimTest, MovesWithoutAFinalWriteAndKeepsZ) {
    Platform::SceneObject& other = scene.CreateObject("other");
    other.SetPosition({0, 0, 7});
    // The empty handle means there is no earlier animation to stop. The last argument moves
    // another object than the owner's.
    const Platform::RoutineHandle handle = CA::MovingTo(owner, {4, 8}, 1.0f, {}, EaseType::Linear, &other);
    ExpectNear(other.Position(), {0, 0, 7});
    // Three quarters of the second have passed, so the linear move stands at 0.75 x (4, 8) = (3,
    // 6).
    for (int i = 0; i < 3; ++i) {
        Frame(0.25f);
    }
    ExpectNear(other.Position(), {3, 6, 7});
    // Elapsed time now equals the duration: the routine ends without writing, and the object stays
    // short of its target.
    Frame(0.25f);
    EXPECT_FALSE(routines.IsRunning(handle));
    ExpectNear(other.Position(), {3, 6, 7}); // the last sample is taken below the duration

    object.SetLocalScale({1, 1, 5});
    CA::ScalingTo(owner, {3, 3}, 0.0f);
    ExpectNear(object.LocalScale(), {1, 1, 5}); // a zero duration writes nothing
}

TEST_F(CorAnimTest, ARestartStopsTheOldAnimationBeforeTheNewOneReadsItsStart) {
    const Platform::RoutineHandle first = CA::MovingLocallyTo(owner, {10, 0}, 1.0f, {}, EaseType::Linear);
    Frame(0.25f);
    Frame(0.25f);
    ExpectNear(object.LocalPosition(), {5, 0, 0});
    // Passing the first handle stops that move. The new one starts from x = 5, which is also its
    // target, so x must stay put while y climbs to half of 10. A first animation still running
    // would push x on.
    const Platform::RoutineHandle second = CA::MovingLocallyTo(owner, {5, 10}, 1.0f, first, EaseType::Linear);
    EXPECT_FALSE(routines.IsRunning(first));
    Frame(0.25f);
    Frame(0.25f);
    ExpectNear(object.LocalPosition(), {5, 5, 0});
    CR::StopCoroutineIfExists(owner, second);
    // An empty handle must be accepted as nothing to stop.
    CR::StopCoroutineIfExists(owner, {});
    // Were the second move still running, this frame would take y from 5 to 7.5.
    Frame(0.25f);
    ExpectNear(object.LocalPosition(), {5, 5, 0});
}

TEST_F(CorAnimTest, DelayCallsOnceAndUpdateFollowsItsCallbacksClock) {
    int calls = 0;
    CR::StartDelay(owner, 0.5f, [&calls] { ++calls; });
    Frame(0.25f);
    EXPECT_EQ(calls, 0);
    Frame(0.25f);
    // One frame more than the delay needs, so a callback that repeated would be counted twice.
    Frame(0.25f);
    EXPECT_EQ(calls, 1);

    std::vector<float> seen;
    // The callback gets the clock and returns the value to go on from. Two frames give three
    // entries, so the first call comes at the start with 0. The second gets 0.25 and returns 0, so
    // the third sees 0.25 again and not 0.5.
    CR::StartUpdate(owner, [&seen](float t) {
        seen.push_back(t);
        return seen.size() == 2 ? 0.0f : t;
    });
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.25f})) << "the second call rewinds the clock";
}
