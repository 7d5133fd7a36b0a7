/*
 * Checks how a breakable resource object turns lost health into drops, where these land, how it
 * regrows and how the nearest one is found. The world is built with ResObjSystem alone, so the
 * tests play the part of the health system: they change the health fields themselves and then
 * raise the hit event. Results are read mostly from the recorder, which keeps the raised events
 * with their arguments. State that counts as loaded, such as low health or death, has to be set
 * before the object is registered.
 */
#include "game/economy/ResObjSystem.h"

#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/player/PlayerComponent.h"
#include "platform/physics/SphereCollider.h"

using Tavrilo::HealthComponent;
using Tavrilo::ResObjComponent;
using TavriloTest::ComponentOf;

namespace {

// The three drop templates carry the same wood item, as the tests tell drops apart by template and
// not by item. The wood member is declared ahead of them because their initialisers read it.
struct ResObjSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world = TavriloTest::TestWorld::With<Tavrilo::ResObjSystem>();
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood");
    const Platform::ObjectTemplate woodDrop{"drop.wood", TavriloTest::MakeDropTree(wood.get())};
    const Platform::ObjectTemplate stoneDrop{"drop.stone", TavriloTest::MakeDropTree(wood.get())};
    const Platform::ObjectTemplate coinDrop{"drop.coin", TavriloTest::MakeDropTree(wood.get())};

    // Gives a registered object with a single wood template. Tests that need another state at
    // set-up call MakeResObj themselves and register later.
    Kelbrin::EntityComponent& Object(std::int32_t maxHealth, std::int32_t maxDropCount) {
        Kelbrin::EntityComponent& holder =
            TavriloTest::MakeResObj(*world, maxHealth, maxDropCount, {&woodDrop});
        world->Register(holder);
        return holder;
    }
    // The health drops by damage (not below 0), then the health system's notice of the hit; the drops
    // requested by it.
    int Hit(Kelbrin::EntityComponent& holder, std::int32_t damage) {
        auto& health = ComponentOf<HealthComponent>(holder);
        // Health is lowered before the event is raised, because the number of drops follows from
        // the health left after the hit. With the old value the killing hit would not be seen as
        // one.
        health.currentHealth = std::max(0, health.currentHealth - damage);
        // The recorder counts over the whole test, so the drops of this hit are the difference
        // between two readings.
        const int before = world->recorder.Count("OnDropRes");
        world->bus().OnDropResByHealth.Raise(ComponentOf<ResObjComponent>(holder), health, damage);
        return world->recorder.Count("OnDropRes") - before;
    }
};

} // namespace

TEST_F(ResObjSystemTest, DropsPerHitFollowTheFloorRuleAndTheKillingHitTakesTheRest) {
    struct Case {
        const char* what;
        std::int32_t maxHealth;
        std::int32_t maxDropCount;
        std::vector<std::int32_t> hits;
        // Entry i is the number of drops expected from hits[i] alone, not a running total.
        std::vector<int> drops;
    };
    // The health per drop is maxHealth / maxDropCount in whole numbers. For 10 and 5 it is 2: hits
    // of 3 leave 7, 4, 1 and 0 health, so the totals are 3/2 = 1, 6/2 = 3, 9/2 = 4 and, at the
    // kill, 5. For 10 and 4 it is also 2, so the fourth drop comes at 8 lost health and the last
    // two hits give nothing. For 3 and 5 it is 0, and the drops wait for the kill.
    const Case cases[] = {
        {"a drop per 2 health; the last point left takes the fifth", 10, 5, {3, 3, 3, 3}, {1, 2, 1, 1}},
        {"a kill from full health", 10, 5, {10}, {5}},
        {"an overkill drops no more than the rest", 30, 6, {5, 10, 50}, {1, 2, 3}},
        {"a count that does not divide the health stops at the count",
         10,
         4,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {0, 1, 0, 1, 0, 1, 0, 1, 0, 0}},
        {"a count above the health drops everything at the kill", 3, 5, {1, 1, 1}, {0, 0, 5}},
        {"no drops at all", 10, 0, {4, 6}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A new object per case, since an object remembers how many drops it has already given.
        Kelbrin::EntityComponent& holder = Object(c.maxHealth, c.maxDropCount);
        std::vector<int> drops;
        for (std::int32_t damage : c.hits) {
            drops.push_back(Hit(holder, damage));
        }
        EXPECT_EQ(drops, c.drops) << c.what;
    }
}

TEST_F(ResObjSystemTest, ADeadObjectDropsNothingUntilItRegrowsAndThenDropsAFullRound) {
    Kelbrin::EntityComponent& holder = Object(10, 5);
    auto& resObj = ComponentOf<ResObjComponent>(holder);
    resObj.regenerateCooldownDuration = 2.0f;
    EXPECT_EQ(Hit(holder, 10), 5);
    // Starting the cool-down closes the object for drops, so the hit that follows yields nothing.
    world->bus().OnStartCooldownResObjRegeneration.Raise(resObj);
    EXPECT_FALSE(resObj.canDrop);
    EXPECT_EQ(Hit(holder, 3), 0);

    // 15 updates of 0.125 s are 1.875 s, just short of the 2 s cool-down, and the sixteenth
    // reaches it. The step is a power of two, so the sum is exact.
    world->Updates(15, 0.125f);
    EXPECT_EQ(world->recorder.Count("OnResurrect"), 0);
    world->Updates(1, 0.125f);
    ASSERT_EQ(world->recorder.Count("OnResurrect"), 1);
    EXPECT_EQ(world->recorder.Argument<HealthComponent*>("OnResurrect", 0, 0),
              &ComponentOf<HealthComponent>(holder));
    EXPECT_TRUE(resObj.canDrop);

    // The resurrect event is merely recorded here, so the test refills the health itself. Five
    // drops again show that the count of drops already given was reset by the regrowth.
    ComponentOf<HealthComponent>(holder).currentHealth = 10;
    EXPECT_EQ(Hit(holder, 10), 5) << "the regrown object drops its whole count again";
}

TEST_F(ResObjSystemTest, AnObjectRestoredDamagedHasAlreadyThrownWhatItsHealthImplies) {
    Kelbrin::EntityComponent& holder = TavriloTest::MakeResObj(*world, 10, 5, {&woodDrop});
    // Set before Register, where the system works out the drops already given: 5 lost health at 2
    // per drop makes 2. The hit to 4 health raises the total to 3, so 1 is new, and the kill adds
    // the remaining 2.
    ComponentOf<HealthComponent>(holder).currentHealth = 5;
    world->Register(holder);
    EXPECT_EQ(Hit(holder, 1), 1) << "health 4: three dropped, two of them before the restart";
    EXPECT_EQ(Hit(holder, 4), 2);
}

TEST_F(ResObjSystemTest, DropsLandOnTheRingInTheAngleRangeAtTheFixedHeight) {
    Kelbrin::EntityComponent& holder = Object(100, 100);
    // A position away from the origin on every axis shows which results follow the object: the
    // start height is 3 + 2 = 5, while the landing height stays at 0.33.
    holder.GetSceneObject().SetPosition({10.0f, 3.0f, -4.0f});
    Hit(holder, 100);
    ASSERT_EQ(world->recorder.Count("OnDropRes"), 100);
    for (int n = 0; n < 100; ++n) {
        const auto start = world->recorder.Argument<Platform::Vec3>("OnDropRes", n, 1);
        const auto end = world->recorder.Argument<Platform::Vec3>("OnDropRes", n, 2);
        EXPECT_FLOAT_EQ(start.y, 5.0f);
        EXPECT_FLOAT_EQ(end.y, 0.33f);
        // Taking the object's position off leaves the offset on the ring. At both ends of the
        // angle range, 225 and 405 degrees, dx equals dz, and between them dx is the larger, so
        // the sign of dx - dz tells the two half circles apart.
        const float dx = end.x - 10.0f;
        const float dz = end.z + 4.0f;
        const float radius = std::sqrt(dx * dx + dz * dz);
        EXPECT_GE(radius, 1.75f - 1e-4f);
        EXPECT_LE(radius, 3.5f + 1e-4f);
        // 225 to 405 degrees from +x towards +z: the half circle about (1, 0, -1), towards the camera.
        EXPECT_GE(dx - dz, -1e-3f);
    }
}

TEST_F(ResObjSystemTest, ModeAllGivesEveryTemplateItsDrawInShuffledOrderAndModeOneThrowsOne) {
    Kelbrin::EntityComponent& holder =
        TavriloTest::MakeResObj(*world, 100, 100, {&woodDrop, &stoneDrop, &coinDrop});
    world->Register(holder);
    auto& resObj = ComponentOf<ResObjComponent>(holder);
    resObj.dropMode = ResObjComponent::DropMode::All;
    // At one drop per health point, 10 damage makes 10 requests, and in this mode a request throws
    // all 3 templates: 30 drops.
    EXPECT_EQ(Hit(holder, 10), 30);
    std::set<std::vector<const Kelbrin::EntityComponent*>> orders;
    for (int request = 0; request < 10; ++request) {
        std::vector<const Kelbrin::EntityComponent*> order;
        for (int i = 0; i < 3; ++i) {
            // Drops of one request are recorded one after another, so request r covers the calls
            // 3r to 3r + 2, and argument 0 is the template.
            order.push_back(
                world->recorder.Argument<Kelbrin::EntityComponent*>("OnDropRes", request * 3 + i, 0));
        }
        EXPECT_EQ(std::set<const Kelbrin::EntityComponent*>(order.begin(), order.end()).size(), 3u);
        orders.insert(order);
    }
    // With 6 orders equally likely, ten requests in the same order would have a chance of 1 in
    // 6^9, about one in ten million.
    EXPECT_GT(orders.size(), 1u) << "the templates are shuffled from request to request";

    resObj.dropMode = ResObjComponent::DropMode::One;
    EXPECT_EQ(Hit(holder, 10), 10);
}

TEST_F(ResObjSystemTest, AChanceOfOneAlwaysPassesAndAChanceOfZeroNever) {
    Kelbrin::EntityComponent& holder = Object(1000, 1000);
    EXPECT_EQ(Hit(holder, 1000), 1000) << "no drop of chance 1 is ever lost";

    Kelbrin::EntityComponent& never = Object(100, 100);
    // Changed after registration, so the chance has to be read at the time of the hit.
    ComponentOf<ResObjComponent>(never).resDropPrefabs[0].chance = 0.0f;
    EXPECT_EQ(Hit(never, 100), 0);
}

TEST_F(ResObjSystemTest, StandingInTheTriggerDelaysRegrowthByWholeSeconds) {
    Kelbrin::EntityComponent& holder = TavriloTest::MakeResObj(*world, 10, 5, {&woodDrop});
    auto& resObj = ComponentOf<ResObjComponent>(holder);
    Platform::SceneObject& zone = holder.GetSceneObject().AddChild("regen_zone");
    zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
    // The trigger proxy is attached before Register, so the system finds it at set-up. The test
    // later calls the proxy's enter and exit handlers directly, without physics.
    resObj.regenerateCollider = &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
    resObj.regenerateCooldownDuration = 3.0f;
    world->Register(holder);
    auto& player = world->MakeEntityComponent<Tavrilo::PlayerComponent>();
    auto& body = player.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
    world->Register(player);
    // An entity with health and a collider but no PlayerComponent, to show that a body in the zone
    // is not enough.
    auto& stranger = world->MakeEntityComponent<Tavrilo::HealthComponent>();
    auto& strangerBody = stranger.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
    world->Register(stranger);

    Hit(holder, 10);
    world->bus().OnStartCooldownResObjRegeneration.Raise(resObj);
    resObj.regenerateCollider->OnTriggerEnter(strangerBody);
    EXPECT_FALSE(resObj.isPlayerInRegenerateCollider) << "only the player holds the object back";
    resObj.regenerateCollider->OnTriggerEnter(body);
    // The cool-down ends at 3 s and the tries at 4 s fail too; the player leaves at 4.5 s.
    world->Updates(36, 0.125f);
    EXPECT_EQ(world->recorder.Count("OnResurrect"), 0);
    resObj.regenerateCollider->OnTriggerExit(body);
    // 36 updates reach 4.5 s, and 3 more reach 4.875 s. The tries fall on 3, 4 and 5 s, so the
    // fortieth update is the one that succeeds, although the zone has been empty since 4.5 s.
    world->Updates(3, 0.125f);
    EXPECT_EQ(world->recorder.Count("OnResurrect"), 0) << "the next try comes a whole second after the last";
    world->Updates(1, 0.125f);
    EXPECT_EQ(world->recorder.Count("OnResurrect"), 1);
}

TEST_F(ResObjSystemTest, AnObjectLoadedDeadCoolsDownAtItsRegrowthPoint) {
    Kelbrin::EntityComponent& holder = TavriloTest::MakeResObj(*world, 10, 5, {&woodDrop});
    auto& health = ComponentOf<HealthComponent>(holder);
    // Death is set before Register, which then treats the object as one that is cooling down:
    // closed for drops and moved to regeneratePos.
    health.isDead = true;
    health.currentHealth = 0;
    Platform::SceneObject& spot = world->scene().CreateObject("regrow_here");
    spot.SetPosition({5.0f, 0.0f, 7.0f});
    auto& resObj = ComponentOf<ResObjComponent>(holder);
    resObj.regeneratePos = &spot;
    world->Register(holder);
    EXPECT_FALSE(resObj.canDrop);
    EXPECT_FLOAT_EQ(holder.GetSceneObject().Position().z, 7.0f);
    EXPECT_EQ(Hit(holder, 5), 0);
}

TEST_F(ResObjSystemTest, TheNearestQueryMatchesKindsActiveObjectsAndTheHealthState) {
    // The components keep pointers to these two kinds, so they have to live as long as the
    // queries.
    Tavrilo::ResObjID oak;
    Tavrilo::ResObjID rock;
    const auto place = [&](const Tavrilo::ResObjID& kind, Platform::Vec3 at,
                           bool withHealth) -> Kelbrin::EntityComponent& {
        Kelbrin::EntityComponent& holder =
            withHealth ? world->MakeEntityComponent<HealthComponent, ResObjComponent>()
                       : world->MakeEntityComponent<ResObjComponent>();
        holder.GetSceneObject().SetPosition(at);
        ComponentOf<ResObjComponent>(holder).id = &kind;
        world->Register(holder);
        return holder;
    };
    Kelbrin::EntityComponent& bareOak = place(oak, {1.0f, 0.0f, 0.0f}, false);
    Kelbrin::EntityComponent& hiddenOak = place(oak, {2.0f, 0.0f, 0.0f}, true);
    Kelbrin::EntityComponent& oakFar = place(oak, {5.0f, 0.0f, 0.0f}, true);
    // The rock is the closest of the four, so a query that ignored the kind would return it.
    place(rock, {0.5f, 0.0f, 0.0f}, true);
    // The hidden oak has health and is nearer than the far one, so it would win the Alive query if
    // inactive objects were not skipped.
    hiddenOak.GetSceneObject().SetActive(false);

    using State = Tavrilo::GetResObjParameters::HealthComponentState;
    const auto nearest = [&](State state) {
        Tavrilo::GetResObjParameters parameters(Platform::Vec3::Zero(), {&oak}, state);
        return world->bus().GetNearestResObj.Raise(parameters);
    };
    EXPECT_EQ(nearest(State::Ignore), &ComponentOf<ResObjComponent>(bareOak));
    // The bare oak at distance 1 has no health component and therefore counts as neither alive nor
    // dead. That leaves the oak at distance 5, and no match for Dead until its flag is set.
    EXPECT_EQ(nearest(State::Alive), &ComponentOf<ResObjComponent>(oakFar));
    EXPECT_EQ(nearest(State::Dead), nullptr);
    ComponentOf<HealthComponent>(oakFar).isDead = true;
    EXPECT_EQ(nearest(State::Dead), &ComponentOf<ResObjComponent>(oakFar));
}
