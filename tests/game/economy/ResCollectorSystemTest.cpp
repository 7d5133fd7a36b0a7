/*
 * Checks how a collector is credited, charged, priced, loaded and saved, by raising events on the
 * world's bus and reading back the collector's records and the recorder's event log. The fixture
 * builds a player with a pickup zone and a catalogue of three items; a test first calls StartWith,
 * which fills the collector pointer that the helpers use, and then touches landed drops or raises
 * the increase and decrease events. Load and save share one gameData, so a save overwrites the
 * records the test started from.
 */
#include "game/economy/ResCollectorSystem.h"

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/pool/PoolSystem.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/GameData.h"
#include "game/economy/ResDropSystem.h"
#include "game/economy/ResItemList.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerSystem.h"
#include "game/presentation/PopUpParameter.h"
#include "platform/render/Camera.h"

using Tavrilo::ResCollectorComponent;
using Tavrilo::ResCount;
using Tavrilo::ResDropComponent;
using TavriloTest::ComponentOf;

namespace {

struct ResCollectorSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::PlayerSystem, Tavrilo::ResDropSystem,
                                     Tavrilo::ResCollectorSystem>();
    std::unique_ptr<Tavrilo::ResItem> coin = TavriloTest::MakeItem("coin", "Coin", {1.0f, 0.84f, 0.2f, 1.0f});
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood", {0.8f, 0.55f, 0.3f, 1.0f});
    std::unique_ptr<Tavrilo::ResItem> stone = TavriloTest::MakeItem("stone", "Stone");
    Tavrilo::ResItemList items;
    Tavrilo::GameData gameData;
    // Must stay below wood: members are initialised in order of declaration, and the drop tree
    // keeps the raw pointer wood.get().
    const Platform::ObjectTemplate woodDrop{"drop.wood", TavriloTest::MakeDropTree(wood.get(), 3)};
    Platform::Camera* camera = nullptr;
    ResCollectorComponent* collector = nullptr;
    Platform::SceneObject* collectPos = nullptr;

    ResCollectorSystemTest() {
        items.resItems = {coin.get(), wood.get(), stone.get()};
        Platform::SceneObject& eye = world->scene().CreateObject("camera");
        eye.SetPositionAndRotation({0.0f, 10.0f, -10.0f}, Platform::Quat::Euler(45.0f, 0.0f, 0.0f));
        camera = &eye.AddBehaviour<Platform::Camera>();
    }
    // The player with a collector loaded from the stored records; the game then starts.
    void StartWith(std::vector<Tavrilo::GameData::ResData> stored) {
        // Records are loaded before the player is registered and the game starts last; the purse
        // test reads both the restored records and the panel events of the start as soon as this
        // returns.
        gameData.Save().resDatas = std::move(stored);
        world->master().Load(gameData);
        auto& holder = world->MakeEntityComponent<Tavrilo::PlayerComponent, ResCollectorComponent>();
        collector = &ComponentOf<ResCollectorComponent>(holder);
        collector->resItemList = &items;
        Platform::SceneObject& zone = holder.GetSceneObject().AddChild("pickup_zone");
        zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        collector->collider = &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        collectPos = &holder.GetSceneObject().AddChild("collect_point");
        collector->collectPos = collectPos;
        world->Register(holder);
        world->master().StartGame();
    }
    // A wood drop of 3 units landed at a point and collectable.
    ResDropComponent& LandedDrop(Platform::Vec3 at) {
        // Start and end are the same point, and the second event marks the drop collectable
        // straight away, so no time has to pass before a touch.
        ResDropComponent* drop =
            world->bus().OnDropRes.Raise(*woodDrop.Root().GetBehaviour<Kelbrin::EntityComponent>(), at, at);
        world->bus().OnSetTrueResDropCanBeCollected.Raise(*drop);
        return *drop;
    }
    // Calls the zone's trigger handler directly with the drop's own collider, so no physics step
    // is needed.
    void Touch(ResDropComponent& drop) { collector->collider->OnTriggerEnter(*drop.collider.Get()); }
    // Returns -1 when there is no record, which keeps an item never held apart from one spent down
    // to 0.
    std::int32_t Count(const Tavrilo::ResItem& item) const {
        const ResCollectorComponent::ResRuntime* record = collector->Find(item);
        return record != nullptr ? record->count : -1;
    }
    std::vector<std::string> Shown() const {
        return world->recorder.Fields({"OnSpawnAndUpdateResCountPanel", "OnSpawnPopUpPanel",
                                       "OnSpawnPopUpPanel_Special", "OnQuest_ResItemIncreased",
                                       "OnCollectResDrop"});
    }
};

} // namespace

TEST_F(ResCollectorSystemTest, APickupCreditsAtOnceShowsNewItemTheFirstTimeAndThePlusCountAtTheDropAfter) {
    StartWith({});
    // The handlers copy the parameters out, so their texts and positions can be checked after the
    // event has been raised.
    Tavrilo::PopUpParameter_Special special;
    world->bus().OnSpawnPopUpPanel_Special.Attach([&](Tavrilo::PopUpParameter_Special& p) { special = p; });
    Tavrilo::PopUpParameter plain;
    world->bus().OnSpawnPopUpPanel.Attach([&](Tavrilo::PopUpParameter& p) { plain = p; });

    ResDropComponent& first = LandedDrop({1.0f, 1.33f, 2.0f});
    Touch(first);
    EXPECT_EQ(Count(*wood), 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"OnSpawnAndUpdateResCountPanel", "OnSpawnPopUpPanel_Special",
                                                 "OnQuest_ResItemIncreased", "OnCollectResDrop"}));
    EXPECT_EQ(special.Text(), "WOOD");
    EXPECT_EQ(special.UpperText(), "NEW ITEM:");
    EXPECT_FLOAT_EQ(special.Pos().y, 100.0f);
    EXPECT_FLOAT_EQ(special.TitleTextColor().g, 0.55f);
    EXPECT_EQ(world->recorder.Argument<Platform::SceneObject*>("OnCollectResDrop", 0, 1), collectPos);

    world->recorder.Clear();
    ResDropComponent& second = LandedDrop({-2.0f, 1.33f, 4.0f});
    Touch(second);
    EXPECT_EQ(Count(*wood), 6);
    // The panel is told the new total, 3 + 3 = 6, while the quest event further down carries only
    // the gain of 3.
    EXPECT_EQ(world->recorder.ArgumentsOf<std::int32_t>("OnSpawnAndUpdateResCountPanel", 1),
              std::vector<std::int32_t>{6});
    EXPECT_EQ(world->recorder.Count("OnSpawnPopUpPanel_Special"), 0);
    EXPECT_EQ(plain.Text(), "+3");
    // The pop-up belongs at the drop's point as this camera projects it, shifted by 540 and 960.
    const Platform::Vec3 screen = camera->WorldToScreenPoint({-2.0f, 1.33f, 4.0f});
    EXPECT_FLOAT_EQ(plain.Pos().x, screen.x - 540.0f);
    EXPECT_FLOAT_EQ(plain.Pos().y, screen.y - 960.0f);
    EXPECT_EQ(world->recorder.ArgumentsOf<std::int32_t>("OnQuest_ResItemIncreased", 1),
              std::vector<std::int32_t>{3});
}

TEST_F(ResCollectorSystemTest, ADropThatStaysInThePickupVolumeIsCreditedOnce) {
    StartWith({});
    ResDropComponent& drop = LandedDrop({0.0f, 0.3f, 0.0f});
    // Here contact comes from ten physics steps instead of Touch; repeated credit would show as
    // more than the drop's 3 units.
    for (int step = 0; step < 10; ++step) {
        world->Step();
        world->Updates(1, 1.0f / 60.0f);
    }
    EXPECT_EQ(Count(*wood), 3);
    EXPECT_EQ(world->recorder.Count("OnCollectResDrop"), 1);
    EXPECT_TRUE(drop.isCollected);
}

TEST_F(ResCollectorSystemTest, ADropNotYetCollectableIsLeftAlone) {
    StartWith({});
    // Only the drop event is raised, not the one that makes it collectable, so the touch must
    // leave no record at all: -1, not 0.
    ResDropComponent* flying = world->bus().OnDropRes.Raise(
        *woodDrop.Root().GetBehaviour<Kelbrin::EntityComponent>(), {0.0f, 2.0f, 0.0f}, {3.0f, 0.33f, 0.0f});
    Touch(*flying);
    EXPECT_EQ(Count(*wood), -1);
    EXPECT_EQ(world->recorder.Count("OnCollectResDrop"), 0);
}

TEST_F(ResCollectorSystemTest, SpendingToZeroKeepsTheRecordWhichIsStoredAndStillNotNewAgain) {
    StartWith({});
    world->bus().OnIncreaseCollectorItem.Raise(*collector, *stone, 4);
    // Paying the full 4 leaves a record of 0; that record, not the amount, is what decides whether
    // a later gain is new.
    world->bus().OnDecreaseCollectorItem.Raise(*collector, *stone, 4);
    EXPECT_EQ(world->recorder.ArgumentsOf<std::int32_t>("OnSpawnAndUpdateResCountPanel", 1),
              (std::vector<std::int32_t>{4, 0}));
    EXPECT_EQ(world->recorder.Count("OnQuest_ResItemIncreased"), 1) << "a payment is no gain";
    world->master().Save(gameData);
    EXPECT_EQ(gameData.Save().resDatas, (std::vector<Tavrilo::GameData::ResData>{{"stone", 0}}));

    world->bus().OnIncreaseCollectorItem.Raise(*collector, *stone, 1);
    EXPECT_EQ(world->recorder.Count("OnSpawnPopUpPanel_Special"), 1) << "only the first gain ever is new";
    // The first gain raised the special pop-up, so the single plain one comes from the last gain
    // and the payment raised none.
    EXPECT_EQ(world->recorder.Count("OnSpawnPopUpPanel"), 1);
}

TEST_F(ResCollectorSystemTest, NonPositiveChangesAndChangesOfItemsNeverHeldDoNothing) {
    StartWith({});
    world->bus().OnIncreaseCollectorItem.Raise(*collector, *wood, 0);
    world->bus().OnIncreaseCollectorItem.Raise(*collector, *wood, -2);
    // Asked before any coin is held; a record of -3 made here would leave the coins at 2 instead
    // of 5.
    world->bus().OnDecreaseCollectorItem.Raise(*collector, *coin, 3);
    world->bus().OnIncreaseCollectorItem.Raise(*collector, *coin, 5);
    world->bus().OnDecreaseCollectorItem.Raise(*collector, *coin, 0);
    EXPECT_EQ(Count(*wood), -1);
    EXPECT_EQ(Count(*coin), 5);
    EXPECT_EQ(world->recorder.Count("OnSpawnAndUpdateResCountPanel"), 1);
}

TEST_F(ResCollectorSystemTest, AffordabilityNeedsARecordOfEveryPricedItemWithEnoughUnits) {
    StartWith({{"coin", 10}, {"wood", 0}});
    struct Case {
        const char* what;
        std::vector<ResCount> prices;
        bool affordable;
    };
    // The purse holds 10 coins and a wood record of 0: a price of 0 wood passes since 0 covers 0,
    // stone fails for want of a record, and in the last case the coin entry passes but 1 wood
    // against 0 fails the whole price.
    const Case cases[] = {
        {"nothing to pay", {}, true},
        {"enough coins", {{coin.get(), 10}}, true},
        {"one coin short", {{coin.get(), 11}}, false},
        {"a spent item at no cost", {{wood.get(), 0}}, true},
        {"an item never held, even at no cost", {{stone.get(), 0}}, false},
        {"every entry must pass", {{coin.get(), 1}, {wood.get(), 1}}, false},
    };
    for (const Case& c : cases) {
        std::vector<ResCount> prices = c.prices;
        EXPECT_EQ(world->bus().DoesCollectorHaveItem.Raise(*collector, prices), c.affordable) << c.what;
    }
}

TEST_F(ResCollectorSystemTest, TheStoredPurseLoadsInOrderDropsUnknownItemsAndShowsTheCarriedOnes) {
    StartWith({{"wood", 7}, {"iron", 3}, {"coin", 0}, {"stone", 2}});
    // Stops here on a wrong size, since the next lines index the list. Iron is missing from the
    // catalogue, so four stored records become three.
    ASSERT_EQ(collector->currentItems.size(), 3u);
    EXPECT_EQ(collector->currentItems[0]->item, wood.get());
    EXPECT_EQ(collector->currentItems[1]->item, coin.get());
    EXPECT_EQ(world->recorder.ArgumentsOf<const Tavrilo::ResItem*>("OnSpawnAndUpdateResCountPanel", 0),
              (std::vector<const Tavrilo::ResItem*>{wood.get(), stone.get()}))
        << "the game start shows the items carried, not the spent one";
    world->master().Save(gameData);
    EXPECT_EQ(gameData.Save().resDatas,
              (std::vector<Tavrilo::GameData::ResData>{{"wood", 7}, {"coin", 0}, {"stone", 2}}))
        << "an id the catalogue does not know is gone from the next save";
}
