/*
 * Runs a converter that turns wood into planks through fixed time steps and checks its input
 * queue, waiting output, shelf tokens and hand-over to the hero. Tests call Start once their
 * settings are in place, then either set currentUnconvertedCount directly or let the hero feed
 * wood by entering the trigger of colliderProxy. Five units make one batch and one plank, and a
 * batch runs for 3 s, so 61 steps of 0.05 s carry it just past its end.
 */
#include "game/economy/ResConverterSystem.h"

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "framework/event/GameEvent.h"
#include "framework/pool/PoolSystem.h"
#include "game/common/GameData.h"
#include "game/economy/ResCollectorSystem.h"
#include "game/economy/ResDropSystem.h"
#include "game/player/PlayerInputComponent.h"

using Tavrilo::ResCollectorComponent;
using Tavrilo::ResConverterComponent;
using TavriloTest::ComponentOf;

namespace {

struct ResConverterSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::ResDropSystem, Tavrilo::ResCollectorSystem,
                                     Tavrilo::ResConverterSystem>();
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood");
    std::unique_ptr<Tavrilo::ResItem> plank = TavriloTest::MakeItem("plank", "Plank");
    // Tokens hold 0 units of plank, so the planks credited come from the hand-over event and not
    // from the tokens that fly along.
    const Platform::ObjectTemplate token{"token", TavriloTest::MakeDropTree(plank.get(), 0)};
    Tavrilo::GameData gameData;
    Kelbrin::EntityComponent* station = nullptr;
    ResConverterComponent* converter = nullptr;
    ResCollectorComponent* collector = nullptr;
    Platform::Collider* hero = nullptr;

    // An active converter of wood into planks with a shelf of slots, not yet registered, and the hero.
    explicit ResConverterSystemTest(int slots = 4) {
        station = &world->MakeEntityComponent<ResConverterComponent>();
        converter = &ComponentOf<ResConverterComponent>(*station);
        converter->isSaveable = true;
        converter->id = "saw";
        converter->isInitiallyActive = true;
        converter->fromItem = wood.get();
        converter->toItem = plank.get();
        converter->fakeResDropPrefab.Set(&token);
        Platform::SceneObject& zone = station->GetSceneObject().AddChild("hopper");
        zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
        converter->colliderProxy = &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        converter->endPos = &zone;
        Platform::SceneObject& shelf = station->GetSceneObject().AddChild("shelf");
        for (int i = 0; i < slots; ++i) {
            shelf.AddChild("slot").SetLocalPosition({static_cast<float>(i), 3.0f, 0.0f});
        }
        converter->fakeResDropParent = &shelf;

        // The hero is registered here, the station only in Start, so a test can still change the
        // converter's settings after construction.
        auto& player = world->MakeEntityComponent<ResCollectorComponent, Tavrilo::PlayerInputComponent>();
        collector = &ComponentOf<ResCollectorComponent>(player);
        hero = &player.GetSceneObject().AddBehaviour<Platform::SphereCollider>();
        world->Register(player);
    }
    // Loads the stored records before registering the station; the restart test finds queue,
    // clocks and tokens restored right after this returns.
    void Start(std::vector<Tavrilo::GameData::ResConverterData> stored = {}) {
        gameData.Save().resConverterDatas = std::move(stored);
        world->master().Load(gameData);
        world->Register(*station);
    }
    std::int32_t Planks() const {
        const ResCollectorComponent::ResRuntime* record = collector->Find(*plank);
        return record != nullptr ? record->count : 0;
    }
    // Counts the children of the slots, not of the shelf: a token is parented to the slot it
    // stands on.
    int Tokens() const {
        int tokens = 0;
        const Platform::SceneObject& shelf = *converter->fakeResDropParent.Get();
        for (int s = 0; s < shelf.ChildCount(); ++s) {
            tokens += shelf.Child(s)->ChildCount();
        }
        return tokens;
    }
};

struct SmallShelfTest : ResConverterSystemTest {
    SmallShelfTest() : ResConverterSystemTest(2) {}
};

} // namespace

// Each unit buys a fifth of a batch's 3 s of running time: a full batch ends past 3 s, a short queue of
// three stops the clocks at 1.8 s with the batch at 60 per cent until more input comes.
TEST_F(ResConverterSystemTest, QueuedUnitsBuyRunningTimeAndABatchEndsAfterItsWholeDuration) {
    Start();
    converter->currentUnconvertedCount = 5;
    world->Updates(59, 0.05f);
    EXPECT_EQ(converter->currentConvertedCount, 0) << "2.95 s run";
    // Two more steps bring the total to 3.05 s; five units at 0.6 s each buy exactly the 3 s the
    // batch needs.
    world->Updates(2, 0.05f);
    EXPECT_EQ(converter->currentConvertedCount, 1);
    EXPECT_EQ(converter->currentUnconvertedCount, 0);
    EXPECT_EQ(Tokens(), 1);

    converter->currentUnconvertedCount = 3;
    world->Updates(100, 0.05f);
    EXPECT_EQ(converter->currentUnconvertedCount, 0);
    // Three units buy 1.8 of 3 s, so about 1.2 s remain on convertCooldown; one step is 0.05 / 3,
    // about 0.017 of a batch, which the tolerance of 0.02 covers.
    EXPECT_NEAR(1.0f - converter->convertCooldown / converter->baseConvertDuration, 0.6f, 0.02f);
    EXPECT_EQ(converter->currentConvertedCount, 1) << "the partly run batch waits";
}

TEST_F(ResConverterSystemTest, TheHeroFeedsWhatItCarriesAndIsCreditedTheWaitingOutputOnlyInThePayZone) {
    Start();
    TavriloTest::Carry(*collector, *wood, 2);
    converter->colliderProxy->OnTriggerEnter(*hero);
    world->Updates(10, 0.05f);
    EXPECT_EQ(world->recorder.Count("OnDecreaseCollectorItem"), 2) << "one unit per interval";
    EXPECT_EQ(collector->Find(*wood)->count, 0) << "feeding stops when the wood is gone";
    converter->colliderProxy->OnTriggerExit(*hero);
    // Ten units are two batches, 6 s of work, and 130 steps give 6.5 s.
    converter->currentUnconvertedCount = 10;
    world->Updates(130, 0.05f);
    EXPECT_EQ(converter->currentConvertedCount, 2);
    EXPECT_EQ(Planks(), 0) << "nothing is credited while the hero is away";

    world->recorder.Clear();
    converter->colliderProxy->OnTriggerEnter(*hero);
    // A single update hands everything over: one event for both planks, but one flight for each
    // token.
    world->Updates(1, 0.05f);
    EXPECT_EQ(Planks(), 2);
    EXPECT_EQ(world->recorder.Count("OnIncreaseCollectorItem"), 1) << "in one hand-over";
    EXPECT_EQ(world->recorder.Count("OnCollectResDrop"), 2) << "every token flies to the hero";
    EXPECT_EQ(converter->currentConvertedCount, 0);
}

TEST_F(SmallShelfTest, AFullShelfTakesNoMoreTokensButTheOutputIsStillCountedAndHandedOver) {
    Start();
    // Fifteen units are three batches, 9 s of the 9.5 s run, for a shelf with two slots; the third
    // plank is counted without a token.
    converter->currentUnconvertedCount = 15;
    world->Updates(190, 0.05f);
    EXPECT_EQ(converter->currentConvertedCount, 3);
    EXPECT_EQ(Tokens(), 2);
    converter->colliderProxy->OnTriggerEnter(*hero);
    world->Updates(1, 0.05f);
    EXPECT_EQ(Planks(), 3);
    EXPECT_EQ(world->recorder.Count("OnCollectResDrop"), 2);
}

TEST_F(ResConverterSystemTest, ARestartRestoresTheQueueAndTheClocksAndShelvesATokenPerWaitingOutput) {
    // The record is found by its id, so the converter takes the values of the second entry.
    Start({{"other", 1, 1, 0.1f, 0.1f}, {"saw", 3, 4, 0.25f, 1.5f}});
    EXPECT_EQ(converter->currentUnconvertedCount, 3);
    EXPECT_EQ(converter->currentConvertedCount, 4);
    EXPECT_FLOAT_EQ(converter->decreaseCooldown, 0.25f);
    EXPECT_FLOAT_EQ(converter->convertCooldown, 1.5f);
    EXPECT_EQ(Tokens(), 4);
    EXPECT_EQ(converter->fakeResDrops.size(), 4u);

    // No update runs between load and save, so the clocks come back unchanged, and the record
    // keeps its place in the list.
    world->master().Save(gameData);
    EXPECT_EQ(gameData.Save().resConverterDatas.size(), 2u) << "the converter's own record is overwritten";
    EXPECT_EQ(gameData.Save().resConverterDatas[1],
              (Tavrilo::GameData::ResConverterData{"saw", 3, 4, 0.25f, 1.5f}));
}

TEST_F(ResConverterSystemTest, WithATokenEveryTwoOutputsOnlyEverySecondBatchShelvesOne) {
    converter->spawnFakeResDropEveryCount = 2;
    Start();
    converter->currentUnconvertedCount = 15;
    // Steps 61 and 121 lie at 3.05 s and 6.05 s, just past the first and second batch; only the
    // second output completes a pair.
    world->Updates(61, 0.05f);
    EXPECT_EQ(Tokens(), 0);
    world->Updates(60, 0.05f);
    EXPECT_EQ(converter->currentConvertedCount, 2);
    EXPECT_EQ(Tokens(), 1);
}
