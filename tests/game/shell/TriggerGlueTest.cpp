// Trigger volumes of the scene glue with real physics stepped by the frame loop: the proxies and the
// player trigger.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ecs/EntityComponent.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerEnterTriggerDetector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/shell/SmallGame.h"

using Tavrilo::PlayerEnterTriggerDetector;

namespace {

// Where the test's zones stand: clear of the base scene's player at the origin.
constexpr Platform::Vec3 AWAY{20.0f, 0.0f, -10.0f};

// Runs the real physics through whole host frames. Tests move kinematic balls in and out of box
// triggers and judge the outcome by recorded names or by a lamp that a callback switches off.
struct TriggerGlueTest : ::testing::Test {
    TriggerGlueTest() {
        host->StartGame();
        Frame();
        Frame();
    }
    // One frame of 0.1 s. Trigger entries and exits are reported while frames run, so a moved
    // object needs a frame before a test can look at the outcome.
    void Frame() { host->RunFrame(0.1f); }
    Platform::Scene& hub() { return *host->scenes().ByName("hub"); }

    Platform::SceneObject& Zone(const char* name, Platform::Vec3 position) {
        Platform::SceneObject& zone = hub().CreateObject(name);
        // Positions are given relative to AWAY: a zone at {5, 0, 0} really stands at {25, 0, -10}.
        zone.SetPosition(position + AWAY);
        auto& box = zone.AddBehaviour<Platform::BoxCollider>();
        // The box reaches 1 unit to each side of its centre, so a walker waiting 10 units away is
        // well outside.
        box.SetSize({2.0f, 2.0f, 2.0f});
        box.SetTrigger(true);
        return zone;
    }
    // A kinematic ball, moved by code; with player, it carries a built player entity.
    Platform::SceneObject& Walker(const char* name, bool player) {
        Platform::SceneObject& o = hub().CreateObject(name);
        o.SetPosition(Platform::Vec3{-10.0f, 0.0f, 0.0f} + AWAY);
        if (player) {
            auto& holder = o.AddBehaviour<Kelbrin::EntityComponent>();
            holder.Add<Tavrilo::PlayerComponent>();
            // Built after the player component is added, so that the entity contains it.
            holder.ToEntity();
        }
        auto& body = o.AddBehaviour<Platform::PhysicsBody>();
        body.useGravity = false;
        // Kinematic and without gravity, the ball stays exactly where SetPosition puts it, and
        // only the test causes entries and exits.
        body.SetKinematic(true);
        o.AddBehaviour<Platform::SphereCollider>().SetRadius(0.3f);
        return o;
    }
    // Walks in, then out again, a frame each.
    void Visit(Platform::SceneObject& walker, Platform::Vec3 zone) {
        // The walker jumps straight into the zone. The frame between the two moves is what lets
        // the entry be noticed; without it the walker would be back outside before physics looked.
        walker.SetPosition(zone + AWAY);
        Frame();
        walker.SetPosition(Platform::Vec3{-10.0f, 0.0f, 0.0f} + AWAY);
        Frame();
    }
    // A detector whose callback switches a lamp off; returns the lamp.
    Platform::SceneObject& Detector(Platform::SceneObject& zone,
                                    PlayerEnterTriggerDetector::TriggerCount count) {
        Platform::SceneObject& lamp = hub().CreateObject("lamp");
        auto& detector = zone.AddBehaviour<PlayerEnterTriggerDetector>();
        detector.triggerCount = count;
        // The lamp going dark is the sign that the detector fired. A test must light it again
        // before it can see another firing.
        detector.boundEvent.callbacks = {{&lamp, "SetActive", false, 0.0f}};
        return lamp;
    }

    TavriloTest::TestHost host{TavriloTest::SmallGame()};
};

} // namespace

// The first visit gives one entry and one exit. After ClearEvents a second, identical visit must
// add nothing, which shows that both listeners are gone.
TEST_F(TriggerGlueTest, AProxyHandsEntriesAndExitsToItsListenersUntilCleared) {
    Platform::SceneObject& zone = Zone("zone", {0.0f, 0.0f, 0.0f});
    auto& proxy = zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
    EXPECT_EQ(proxy.Collider(), zone.GetBehaviour<Platform::BoxCollider>());
    std::vector<std::string> seen;
    proxy.OnTriggerEnterEvent.Add(
        this, [&](Platform::Collider& c) { seen.push_back("enter " + c.GetSceneObject().name); });
    proxy.OnTriggerExitEvent.Add(
        this, [&](Platform::Collider& c) { seen.push_back("exit " + c.GetSceneObject().name); });
    Platform::SceneObject& ball = Walker("ball", false);
    Visit(ball, {0.0f, 0.0f, 0.0f});
    proxy.ClearEvents();
    Visit(ball, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(seen, (std::vector<std::string>{"enter ball", "exit ball"}));
}

TEST_F(TriggerGlueTest, APlayerTriggerSetToOnceFiresOnTheFirstEntryOfThePlayerOnly) {
    Platform::SceneObject& zone = Zone("zone", {0.0f, 0.0f, 0.0f});
    Platform::SceneObject& lamp = Detector(zone, PlayerEnterTriggerDetector::TriggerCount::Once);
    // The crate has the same body and collider as the player but no player entity, so only that
    // difference can keep the detector quiet.
    Platform::SceneObject& crate = Walker("crate", false);
    Platform::SceneObject& player = Walker("player", true);

    Visit(crate, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(lamp.ActiveSelf()) << "not the player";
    Visit(player, {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(lamp.ActiveSelf());
    // Lit again so that a second firing would show. The count of 1 at the end also shows that
    // neither the crate nor the later visit was counted.
    lamp.SetActive(true);
    Visit(player, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(lamp.ActiveSelf());
    EXPECT_EQ(zone.GetBehaviour<PlayerEnterTriggerDetector>()->triggeredCount, 1);
}

TEST_F(TriggerGlueTest, APlayerTriggerSetToEveryTimeFiresOnEachEntry) {
    Platform::SceneObject& zone = Zone("zone", {5.0f, 0.0f, 0.0f});
    Platform::SceneObject& lamp = Detector(zone, PlayerEnterTriggerDetector::TriggerCount::EveryTime);
    Platform::SceneObject& player = Walker("player", true);
    for (int visit = 0; visit < 3; ++visit) {
        Visit(player, {5.0f, 0.0f, 0.0f});
        EXPECT_FALSE(lamp.ActiveSelf()) << "visit " << visit;
        // Without this the lamp would stay dark from the first visit, and the later checks would
        // pass even if nothing fired.
        lamp.SetActive(true);
    }
    EXPECT_EQ(zone.GetBehaviour<PlayerEnterTriggerDetector>()->triggeredCount, 3);
}
