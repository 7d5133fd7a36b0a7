/*
 * Checks a zone where a collector pays carried items towards a list of prices, unit by unit over
 * time. The fixture loads the saved data, then registers one entity that is both collector and
 * input source. Tests give it items, call the zone's trigger handlers by hand and advance frames,
 * then compare paid counts, held counts and recorded events. Zones read their stored payments when
 * registered, so a second zone with the same id stands for a restart.
 */
#include "game/economy/ResTransactorSystem.h"

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/pool/PoolSystem.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/GameData.h"
#include "game/economy/ResCollectorSystem.h"
#include "game/economy/StaticDotPoleShowerComponent.h"
#include "game/player/PlayerInputComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "platform/physics/CapsuleCollider.h"

using Tavrilo::ResCollectorComponent;
using Tavrilo::ResTransactorComponent;
using TavriloTest::ComponentOf;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The pool, invoker and collector systems run beside the one under test, because payments take
// real units out of the collector and are spread over time.
struct ResTransactorSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Kelbrin::EventInvokerSystem,
                                     Tavrilo::ResCollectorSystem, Tavrilo::ResTransactorSystem>();
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood");
    std::unique_ptr<Tavrilo::ResItem> stone = TavriloTest::MakeItem("stone", "Stone");
    Tavrilo::GameData gameData;
    ResCollectorComponent* collector = nullptr;
    Tavrilo::PlayerInputComponent* input = nullptr;
    Platform::Collider* body = nullptr;

    ResTransactorSystemTest() {
        // Comes before anything is registered, since zones look up their stored counts in this
        // data at set-up.
        world->master().Load(gameData);
        auto& holder = world->MakeEntityComponent<ResCollectorComponent, Tavrilo::PlayerInputComponent>();
        body = &holder.GetSceneObject().AddBehaviour<Platform::CapsuleCollider>();
        collector = &ComponentOf<ResCollectorComponent>(holder);
        input = &ComponentOf<Tavrilo::PlayerInputComponent>(holder);
        world->Register(holder);
    }
    void Give(const Tavrilo::ResItem& item, int count) {
        world->bus().OnIncreaseCollectorItem.Raise(*collector, item, count);
    }
    // An item the collector has no record of counts as 0 held.
    int Held(const Tavrilo::ResItem& item) const {
        const ResCollectorComponent::ResRuntime* record = collector->Find(item);
        return record != nullptr ? record->count : 0;
    }
    // A saveable zone on a building entity that is also a label zone, with the given prices; registered.
    ResTransactorComponent& Zone(std::string id,
                                 std::vector<std::pair<const Tavrilo::ResItem*, int>> prices) {
        auto& holder = world->MakeEntityComponent<ResTransactorComponent, Tavrilo::BuildingBuilderComponent,
                                                  Tavrilo::StaticDotPoleShowerComponent>();
        auto& zone = ComponentOf<ResTransactorComponent>(holder);
        zone.isSaveable = true;
        zone.id = std::move(id);
        // The order of the list is the order of payment, so tests that depend on it pass their
        // prices in that order.
        for (const auto& [item, count] : prices) {
            ResTransactorComponent::Price price;
            price.item = item;
            price.count = count;
            zone.prices.push_back(price);
        }
        zone.collectorNearCollider = &Trigger(holder.GetSceneObject(), "near");
        zone.collectorFarCollider = &Trigger(holder.GetSceneObject(), "far");
        Platform::SceneObject& marker = holder.GetSceneObject().AddChild("circle");
        zone.circle = &marker.AddBehaviour<Platform::SpriteView>();
        // Registered last: the id, prices, triggers and marker have to be in place, as
        // registration restores paid counts and may hide the marker.
        world->Register(holder);
        return zone;
    }
    // Calls the near trigger's handler with the collector's own collider, so the test does not
    // depend on positions or physics.
    void Enter(ResTransactorComponent& zone) { zone.collectorNearCollider->OnTriggerEnter(*body); }
    void Leave(ResTransactorComponent& zone) { zone.collectorNearCollider->OnTriggerExit(*body); }
    std::vector<int> Paid(const ResTransactorComponent& zone) const {
        std::vector<int> paid;
        for (const auto& price : zone.prices) {
            paid.push_back(price.paidCount);
        }
        return paid;
    }

private:
    static Tavrilo::ColliderTriggerProxy& Trigger(Platform::SceneObject& parent, std::string name) {
        Platform::SceneObject& object = parent.AddChild(std::move(name));
        object.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        auto& proxy = object.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        // Called by hand, as the test builds the object itself and wants the proxy ready before
        // the zone is registered.
        proxy.Awake();
        return proxy;
    }
};

} // namespace

TEST_F(ResTransactorSystemTest, PricesArePaidStrictlyInOrderAndWaitForTheItemTheFirstUnpaidPriceNeeds) {
    ResTransactorComponent& zone = Zone("hut", {{wood.get(), 3}, {stone.get(), 2}});
    Give(*stone, 5);
    Enter(zone);
    world->Updates(60, FRAME);
    EXPECT_EQ(Paid(zone), (std::vector<int>{0, 0})) << "stone waits behind the unpaid wood";
    EXPECT_EQ(Held(*stone), 5);

    Give(*wood, 1);
    world->Updates(60, FRAME);
    EXPECT_EQ(Paid(zone), (std::vector<int>{1, 0})) << "too little wood pays what there is, then waits";
    EXPECT_EQ(Held(*wood), 0);

    // The open rest is 2 wood and 2 stone. Of the 4 new wood 2 are left over, and of the 5 stone
    // 3.
    Give(*wood, 4);
    world->Updates(60, FRAME);
    EXPECT_EQ(Paid(zone), (std::vector<int>{3, 2}));
    EXPECT_EQ(Held(*wood), 2);
    EXPECT_EQ(Held(*stone), 3);
    EXPECT_EQ(world->recorder.Count("OnDecreaseCollectorItem"), 5);
    EXPECT_EQ(world->recorder.Count("onVibrate"), 5);
    // Progress counts units across both prices, 3 + 2 = 5 in total, so the first wood reports 1/5
    // = 0.2 and the last stone 5/5 = 1.
    EXPECT_EQ(world->recorder.ArgumentsOf<float>("OnBuildBuildingPartly", 1),
              (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_TRUE(world->recorder.Saw(
        {"OnBuildBuildingPartly", "OnBuildBuildingCompletely", "OnActivateStaticDotPoleShower"}));
    EXPECT_EQ(world->recorder.Count("OnBuildBuildingCompletely"), 1);
    EXPECT_FALSE(zone.circle->GetSceneObject().ActiveSelf()) << "a paid zone hides its marker";
}

TEST_F(ResTransactorSystemTest, WalkingInPaysSlowlyUntilThePadIsReleasedAndLeavingStopsAtOnce) {
    ResTransactorComponent& zone = Zone("hut", {{wood.get(), 20}});
    Give(*wood, 20);
    input->isInputting = true;
    Enter(zone);
    // 45 frames are 0.75 s, so the slow rate has come due once, at half a second, and not yet a
    // second time.
    world->Updates(45, FRAME);
    EXPECT_EQ(Paid(zone)[0], 1) << "one unit per half second while the finger moves";
    input->isInputting = false;
    // The flag and the event are both set off by hand, since no input system runs here.
    input->OnStopped.Invoke();
    // Leaves time for the change to the fast rate, so the measurement that follows starts in a
    // steady rhythm.
    world->Updates(30, FRAME);
    const int released = Paid(zone)[0];
    // A tenth of a second is 6 frames, plus one makes 7 per unit, so 70 frames hold exactly 10
    // payments wherever the rhythm stands. With 20 units carried and 20 asked, neither side runs
    // out before the end of the count.
    world->Updates(70, FRAME);
    const int afterRelease = Paid(zone)[0];
    EXPECT_EQ(afterRelease - released, 10) << "a tenth of a second per unit (plus a frame) once released";
    Leave(zone);
    world->Updates(60, FRAME);
    EXPECT_EQ(Paid(zone)[0], afterRelease);
    EXPECT_TRUE(input->OnStopped.IsEmpty()) << "leaving takes the zone's stop handler back";
}

TEST_F(ResTransactorSystemTest, TwoZonesInReachShareTheCarriedUnitsAndNeverPayMoreThanThePlayerHolds) {
    ResTransactorComponent& first = Zone("a", {{wood.get(), 4}});
    ResTransactorComponent& second = Zone("b", {{wood.get(), 4}});
    // 5 units against a combined price of 8, so the supply ends before both zones are paid. Were a
    // unit charged to both zones at once, the paid sum would exceed 5.
    Give(*wood, 5);
    Enter(first);
    Enter(second);
    world->Updates(120, FRAME);
    EXPECT_EQ(Paid(first)[0] + Paid(second)[0], 5);
    EXPECT_GE(Paid(second)[0], 1) << "both zones charge at once";
    EXPECT_EQ(Held(*wood), 0);
}

TEST_F(ResTransactorSystemTest, PaidCountsSurviveARestartAndAZoneRestoredPaidRerunsOnlyWhatIsSafeToRerun) {
    ResTransactorComponent& zone = Zone("hut", {{wood.get(), 2}, {stone.get(), 2}});
    Give(*wood, 2);
    Give(*stone, 1);
    Enter(zone);
    // The 3 units carried are used up within this second, leaving one stone unpaid, so the saved
    // zone is a partly paid one.
    world->Updates(60, FRAME);
    world->master().Save(gameData);
    ASSERT_EQ(gameData.Save().resTransactorDatas.size(), 1u);
    EXPECT_EQ(gameData.Save().resTransactorDatas[0].ResCountDatas(),
              (std::vector<Tavrilo::GameData::ResCountData>{{"wood", 2}, {"stone", 1}}));

    // Cleared so that the counts below cover the restarted zones and not the payments made above.
    world->recorder.Clear();
    ResTransactorComponent& restarted = Zone("hut", {{wood.get(), 2}, {stone.get(), 2}});
    EXPECT_EQ(Paid(restarted), (std::vector<int>{2, 1})) << "restored at set-up";
    EXPECT_TRUE(restarted.circle->GetSceneObject().ActiveSelf());

    // Edits the stored record to fully paid without loading again. The zones that follow see the
    // change because set-up reads from this same data.
    gameData.Save().resTransactorDatas[0].ResCountDatas()[1] = {"stone", 2};
    Zone("hut", {{wood.get(), 2}, {stone.get(), 2}});
    ResTransactorComponent& paid = Zone("hut", {{wood.get(), 2}, {stone.get(), 2}});
    EXPECT_EQ(world->recorder.Count("OnActivateStaticDotPoleShower"), 2) << "once per start";
    // Completion is announced when the last unit is paid, not when a paid zone is restored, so the
    // building is not completed a second time.
    EXPECT_EQ(world->recorder.Count("OnBuildBuildingCompletely"), 0) << "the building restores itself";
    EXPECT_FALSE(paid.circle->GetSceneObject().ActiveSelf());
    world->bus().OnEnableResTransactorDetectable.Raise(paid);
    EXPECT_FALSE(paid.circle->GetSceneObject().ActiveSelf()) << "a paid zone cannot be switched on again";
    Enter(paid);
    world->Updates(30, FRAME);
    EXPECT_EQ(world->recorder.Count("OnDecreaseCollectorItem"), 0);
}
