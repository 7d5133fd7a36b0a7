// Trigger and contact enter/exit as the overlap set of each step produces them.
#include "ExpectVec.h"
#include "physics/PhysicsFixture.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {

class TriggerTest : public PhysicsFixture {};

using Kinds = std::vector<std::string>;

} // namespace

TEST_F(TriggerTest, BodyPassingThroughFiresEnterOnceAndExitOnceInTheStepsWhereItOverlaps) {
    BoxCollider& zone = TriggerBox("zone", {0, 0, 0}, {1, 1, 1});
    PhysicsBody& ball = Ball("ball", {-3, 0, 0});
    // At 5 units per second the ball moves 0.1 per step, so one step lasts 0.02 seconds. Sixty
    // steps carry it 6 units, from x = -3 to 3, clear through the zone.
    ball.SetVelocity({5, 0, 0});
    CallbackRecorder& zoneLog = Record(zone.GetSceneObject());
    CallbackRecorder& ballLog = Record(ball.GetSceneObject());
    Steps(60);
    // A step tests the poses it starts from: x = -3 + 0.1 (k - 1). The ball (radius 0.25) first
    // penetrates the box (half size 0.5) at x = -0.7 (step 24) and is clear of it from x = 0.8 (step 39).
    for (const CallbackRecorder* log : {&zoneLog, &ballLog}) {
        ASSERT_EQ(log->calls.size(), 2u);
        EXPECT_EQ(log->calls[0].kind, "triggerEnter");
        EXPECT_EQ(log->calls[0].step, 24);
        EXPECT_EQ(log->calls[1].kind, "triggerExit");
        EXPECT_EQ(log->calls[1].step, 39);
    }
    EXPECT_EQ(zoneLog.calls[0].other, "ball");
    EXPECT_EQ(ballLog.calls[0].other, "zone");
}

// A kinematic body is placed by code, not by velocity. Two steps pass first, so the move to the
// centre must be reported in step 3 and the move away in step 4, with no step of delay.
TEST_F(TriggerTest, KinematicBodyMovedByCodeReportsInTheStepItWasMovedIn) {
    BoxCollider& zone = TriggerBox("zone", {0, 0, 0}, {1, 1, 1});
    PhysicsBody& held = Ball("held", {-3, 0, 0});
    held.SetKinematic(true);
    CallbackRecorder& log = Record(zone.GetSceneObject());
    Steps(2);
    held.GetSceneObject().SetPosition({0, 0, 0});
    Steps(1);
    held.GetSceneObject().SetPosition({3, 0, 0});
    Steps(1);
    EXPECT_EQ(Log(log), (Kinds{"triggerEnter:held", "triggerExit:held"}));
    EXPECT_EQ(log.calls[0].step, 3);
    EXPECT_EQ(log.calls[1].step, 4);
}

TEST_F(TriggerTest, SwitchedOffInsideGivesNoExitAndSwitchedOnInsideGivesAFreshEnterOnBothSides) {
    BoxCollider& zone = TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
    PhysicsBody& ball = Ball("ball", {0, 0, 0});
    CallbackRecorder& zoneLog = Record(zone.GetSceneObject());
    CallbackRecorder& ballLog = Record(ball.GetSceneObject());
    Steps(1);
    // Switching the object off drops the pair without an exit on either side. The pair is
    // forgotten all the same, so switching it on again yields a second enter, not silence.
    ball.GetSceneObject().SetActive(false);
    Steps(3);
    EXPECT_EQ(Log(zoneLog), (Kinds{"triggerEnter:ball"}));
    EXPECT_EQ(Log(ballLog), (Kinds{"triggerEnter:zone"}));
    ball.GetSceneObject().SetActive(true);
    Steps(1);
    EXPECT_EQ(Log(zoneLog), (Kinds{"triggerEnter:ball", "triggerEnter:ball"}));
    EXPECT_EQ(Log(ballLog), (Kinds{"triggerEnter:zone", "triggerEnter:zone"}));
    // One step before the switch, three while off and one after it make this step 5.
    EXPECT_EQ(zoneLog.calls[1].step, 5);
}

// The same rule as for a deactivated object, here with just the trigger's collider switched off:
// no exit is logged, and the ball that never moved enters again.
TEST_F(TriggerTest, DisablingTheTriggerDropsItsPairsSilentlyAndReEnablingEntersAgain) {
    BoxCollider& zone = TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
    Ball("ball", {0, 0, 0});
    CallbackRecorder& log = Record(zone.GetSceneObject());
    Steps(1);
    zone.SetEnabled(false);
    Steps(2);
    zone.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Log(log), (Kinds{"triggerEnter:ball", "triggerEnter:ball"}));
}

// Zone and wall share one position but neither has a body, so their full overlap must give no
// callback.
TEST_F(TriggerTest, StaticCollidersNeverPairWithEachOther) {
    BoxCollider& zone = TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
    Object("wall", {0, 0, 0}).AddBehaviour<BoxCollider>();
    CallbackRecorder& log = Record(zone.GetSceneObject());
    Steps(2);
    EXPECT_TRUE(log.calls.empty());
}

// A collider disabled by an earlier callback of the same dispatch gets no later callback.
class DisableOtherOnEnter final : public Behaviour {
    PLATFORM_BEHAVIOUR(DisableOtherOnEnter)

public:
    // Acts in the middle of a dispatch, when other callbacks for the same collider may still be
    // waiting to be delivered.
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

// The ball overlaps both zones in one step, so several enters are due together. The one on first
// disables the ball's collider, after which neither second nor the ball itself may hear of the
// overlap. The test depends on the callback of first being delivered before the others.
TEST_F(TriggerTest, CallbacksOfAColliderDisabledEarlierInTheDispatchAreSkipped) {
    BoxCollider& first = TriggerBox("first", {0, 0, 0}, {2, 2, 2});
    BoxCollider& second = TriggerBox("second", {0, 0, 0}, {2, 2, 2});
    first.GetSceneObject().AddBehaviour<DisableOtherOnEnter>();
    PhysicsBody& drop = Ball("drop", {0, 0, 0});
    CallbackRecorder& secondLog = Record(second.GetSceneObject());
    CallbackRecorder& dropLog = Record(drop.GetSceneObject());
    Steps(1);
    EXPECT_TRUE(secondLog.calls.empty());
    EXPECT_TRUE(dropLog.calls.empty());
}

TEST_F(TriggerTest, EachColliderOfABodyIsItsOwnPair) {
    BoxCollider& zone = TriggerBox("zone", {0, 0, 0}, {4, 2, 2});
    PhysicsBody& body = Ball("body", {-0.8f, 0, 0});
    SceneObject& arm = body.GetSceneObject().AddChild("arm");
    // The body is at x = -0.8, so the arm lands at -0.8 + 1.6 = 0.8. Both spheres are inside the
    // zone, which spans -2..2, and each is reported under its own object's name.
    arm.SetLocalPosition({1.6f, 0, 0});
    arm.AddBehaviour<SphereCollider>().SetRadius(0.25f);
    CallbackRecorder& log = Record(zone.GetSceneObject());
    Steps(1);
    EXPECT_EQ(Log(log), (Kinds{"triggerEnter:body", "triggerEnter:arm"}));
}

TEST_F(TriggerTest, TriggersMeetTriggersAndFollowTheirObjectsWorldScale) {
    SceneObject& carrier = Object("carrier", {0, 0, 0});
    // The kinematic body makes area a moving collider. Without it both triggers would be static
    // and could never pair.
    carrier.AddBehaviour<PhysicsBody>().SetKinematic(true);
    SceneObject& area = carrier.AddChild("area");
    auto& areaSphere = area.AddBehaviour<SphereCollider>();
    areaSphere.SetTrigger(true);
    // The near face of the pole is at x = 2 - 0.25 = 1.75. A sphere of radius 0.5 falls short of
    // it, while scale 4 makes the radius 2 and reaches it.
    TriggerBox("pole", {2, 0, 0}, {0.5f, 0.5f, 0.5f});
    CallbackRecorder& log = Record(area);
    Steps(1);
    EXPECT_TRUE(log.calls.empty());
    area.SetLocalScale({4, 4, 4});
    Steps(1);
    EXPECT_EQ(Log(log), (Kinds{"triggerEnter:pole"}));
    // Scale 0 shrinks the sphere to a point, which has to end the overlap with a normal exit.
    area.SetLocalScale({0, 0, 0});
    Steps(1);
    EXPECT_EQ(Log(log), (Kinds{"triggerEnter:pole", "triggerExit:pole"}));
}

TEST_F(TriggerTest, ContactsEnterWithPointsAndExitWhenTheBodiesPart) {
    world.SetGravity({0, -9.81f, 0});
    auto& ground = Object("ground", {0, -0.5f, 0}).AddBehaviour<BoxCollider>();
    ground.SetSize({10, 1, 10});
    // The ground's top is at y = 0 and the ball's underside starts at 0.25. That fall takes about
    // 0.23 seconds, some 12 steps, so 40 steps leave time to land and to show that a lasting
    // contact enters once.
    PhysicsBody& crate = Ball("crate", {0, 0.5f, 0});
    crate.useGravity = true;
    crate.SettingsChanged();
    CallbackRecorder& log = Record(crate.GetSceneObject());
    Steps(40);
    ASSERT_EQ(Log(log), (Kinds{"contactEnter:ground"}));
    EXPECT_GT(log.lastContactCount, 0);
    // Lifting the ball by code must end the contact in the very next step.
    crate.GetSceneObject().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(Log(log), (Kinds{"contactEnter:ground", "contactExit:ground"}));
}

TEST_F(TriggerTest, LayerMatrixKeepsTwoLayersApart) {
    struct Case {
        bool ignored;
        bool expectContact;
    };
    // The same scene runs twice in one world, first with the layers colliding and then with their
    // pair ignored.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        LayerCollisionMatrix matrix;
        if (c.ignored) {
            matrix.ignoredPairs.push_back({8, 9});
        }
        world.SetLayerCollisionMatrix(matrix);
        PhysicsBody& left = Ball("left", {-1, 0, 0});
        PhysicsBody& right = Ball("right", {1, 0, 0});
        left.GetSceneObject().layer = 8;
        right.GetSceneObject().layer = 9;
        left.GetSceneObject().SetPosition({-1, 0, 0});
        // Shares the right ball's layer, so the ignored pair has to silence triggers as well as
        // contacts for the left ball.
        BoxCollider& zone = TriggerBox("zone", {1, 0, 0}, {1, 1, 1});
        zone.GetSceneObject().layer = 9;
        CallbackRecorder& log = Record(left.GetSceneObject());
        left.SetVelocity({5, 0, 0});
        right.SetVelocity({-5, 0, 0});
        Steps(30);
        EXPECT_EQ(!log.calls.empty(), c.expectContact) << "ignored " << c.ignored;
        // In 30 steps at 0.1 each, a free ball covers 3 units: left would go from -1 to 2 and
        // right from 1 to -2. They swap sides when the layers ignore each other and keep their
        // order when they collide.
        EXPECT_EQ(left.GetSceneObject().Position().x < right.GetSceneObject().Position().x, c.expectContact);
        for (SceneObject* o : {&left.GetSceneObject(), &right.GetSceneObject(), &zone.GetSceneObject()}) {
            scenes.Destroy(*o);
        }
        // Destroy alone is not relied on here: the flush completes the removal before the next
        // case builds its own balls and zone at the same places.
        scenes.FlushDestroyed();
    }
}

TEST(LayerCollisionMatrixValidation, DropsPairsNamingUnknownLayers) {
    LayerCollisionMatrix matrix;
    // The first pair is valid, the second has a bad b and the third a bad a. The paths count
    // positions in the authored list, so the last one is reported as index 2 although the pair
    // before it is dropped too.
    matrix.ignoredPairs = {{1, 2}, {3, 40}, {-1, 0}};
    FieldIssues issues;
    matrix.Validate(issues);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].path, "ignoredPairs[1].b");
    EXPECT_EQ(issues[1].path, "ignoredPairs[2].a");
    ASSERT_EQ(matrix.ignoredPairs.size(), 1u);
    EXPECT_FALSE(matrix.Collides(1, 2));
    // An ignored pair holds in both directions, whichever layer is named first.
    EXPECT_FALSE(matrix.Collides(2, 1));
    EXPECT_TRUE(matrix.Collides(1, 3));
}
