/*
 * Tests how upgrade levels are loaded, applied, raised and saved. Stored levels go into the master
 * from a GameData document, SpawnOn then registers a player holding two upgrades, and the bonuses
 * sent at that moment are read back from the recorder through Sent. Raising a level is split:
 * TryApplyUpgrade checks the row and the carried price and sends the bonuses, while its caller
 * sets the level and takes the price. Saving writes the levels back under their upgrade ids.
 */
#include "game/progression/UpgradeHolderSystem.h"

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "framework/event/GameEvent.h"
#include "game/common/GameData.h"
#include "game/economy/ResCollectorSystem.h"
#include "game/player/PlayerSystem.h"
#include "tests/game/economy/EconomyFixture.h"

using Tavrilo::ResCount;
using Tavrilo::UpgradeHolderComponent;
using TavriloTest::ComponentOf;

namespace {

struct UpgradeHolderSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Tavrilo::PlayerSystem, Tavrilo::ResCollectorSystem,
                                     Tavrilo::UpgradeHolderSystem>();
    std::unique_ptr<Tavrilo::ResItem> wood = TavriloTest::MakeItem("wood", "Wood");
    // Attack runs 0, 2, 5 and grab 0, 1, 2 over the rows; adding the rows up would give 7 and 3,
    // so a sum could not pass for row 2.
    std::unique_ptr<Tavrilo::Upgrade_Swing> rope = TavriloTest::MakeSwingUpgrade(
        "rope",
        {{{}, 0, 0, 0}, {{ResCount(wood.get(), 10)}, 2, 1, 20}, {{ResCount(wood.get(), 30)}, 5, 2, 50}});
    std::unique_ptr<Tavrilo::Upgrade_CloseAttack> gauntlets =
        std::make_unique<Tavrilo::Upgrade_CloseAttack>();
    Tavrilo::GameData gameData;

    UpgradeHolderSystemTest() {
        gauntlets->id = "gauntlets";
        gauntlets->levels_AttackPower.resize(2);
        gauntlets->levels_AttackPower[0].attackPowerIncrement = 0;
        gauntlets->levels_AttackPower[0].healthIncrement = 0;
    }
    // The player holding both upgrades, spawned on a document that stores these levels.
    Kelbrin::EntityComponent& SpawnOn(std::vector<Tavrilo::GameData::UpgradeData> stored) {
        gameData.Save().upgradeDatas = std::move(stored);
        // Loaded before the holder is registered, because registering restores the levels and
        // sends their bonuses; with the order swapped the holder would start without them.
        world->master().Load(gameData);
        Kelbrin::EntityComponent& holder = TavriloTest::MakeHolder(*world, {rope.get(), gauntlets.get()});
        world->Register(holder);
        return holder;
    }
    std::vector<std::int32_t> Sent(std::string_view field) const {
        // Argument 1 carries the value in the events read here; for OnQuest_Upgraded, argument 0
        // is the upgrade and argument 1 its level.
        return world->recorder.ArgumentsOf<std::int32_t>(field, 1);
    }
};

} // namespace

// A stored level takes its row's whole bonus (not a sum of steps); a level beyond the table takes the last
// row and a negative one row 0, while the stored value stays as read.
TEST_F(UpgradeHolderSystemTest, StoredLevelsAreRestoredByIdAndAppliedAsTheirClampedRow) {
    struct Case {
        std::int32_t stored;
        std::int32_t attack;
        std::int32_t grab;
    };
    for (const Case c : {Case{2, 5, 2}, Case{1, 2, 1}, Case{9, 5, 2}, Case{-1, 0, 0}}) {
        // The world is shared by the cases and another holder is spawned for each, so what the
        // last one sent has to go first.
        world->recorder.Clear();
        // Another id stands in front, so that a lookup by position would take 4 instead of the
        // rope's level.
        Kelbrin::EntityComponent& holder = SpawnOn({{"other", 4}, {"rope", c.stored}});
        EXPECT_EQ(ComponentOf<UpgradeHolderComponent>(holder).upgrades[0].Level(), c.stored);
        EXPECT_EQ(Sent("OnSetSwingUpgradedAttackPower"), (std::vector<std::int32_t>{c.attack})) << c.stored;
        EXPECT_EQ(Sent("OnSetSwingUpgradedGrabWeight"), (std::vector<std::int32_t>{c.grab})) << c.stored;
    }
}

TEST_F(UpgradeHolderSystemTest, AHolderWithoutStoredLevelsAppliesRowZeroOfEveryUpgradeAndReportsLevelZero) {
    Kelbrin::EntityComponent& holder = SpawnOn({});
    EXPECT_EQ(Sent("OnSetSwingUpgradedAttackPower"), (std::vector<std::int32_t>{0}));
    // Both kinds send the health bonus, rope first; the close attack has no component on this entity.
    EXPECT_EQ(Sent("OnSetUpgradedHealth"), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(world->recorder.Count("OnSetCloseAttackUpgradedAttackPower"), 0);
    EXPECT_EQ(world->recorder.ArgumentsOf<Tavrilo::Upgrade*>("OnQuest_Upgraded", 0),
              (std::vector<Tavrilo::Upgrade*>{rope.get(), gauntlets.get()}));
    EXPECT_EQ(Sent("OnQuest_Upgraded"), (std::vector<std::int32_t>{0, 0}));

    ComponentOf<UpgradeHolderComponent>(holder).upgrades[0].SetLevel(1);
    world->master().Save(gameData);
    // Both upgrades are written, the gauntlets too, at the level 0 they never left.
    EXPECT_EQ(gameData.Save().upgradeDatas,
              (std::vector<Tavrilo::GameData::UpgradeData>{{"rope", 1}, {"gauntlets", 0}}));
}

TEST_F(UpgradeHolderSystemTest, ALevelIsTakenOnlyWithinTheTableAndWithTheWholePriceCarried) {
    Kelbrin::EntityComponent& entity = SpawnOn({});
    auto& holder = ComponentOf<UpgradeHolderComponent>(entity);
    auto& collector = ComponentOf<Tavrilo::ResCollectorComponent>(entity);
    TavriloTest::Carry(collector, *wood, 9);
    world->recorder.Clear();

    EXPECT_FALSE(rope->TryApplyUpgrade(holder, 1, world->bus())) << "one wood short";
    collector.currentItems.front()->count = 10;
    EXPECT_FALSE(rope->TryApplyUpgrade(holder, 3, world->bus())) << "the table has three rows";
    EXPECT_EQ(world->recorder.Fields({"OnSetSwingUpgradedAttackPower", "OnSetSwingUpgradedGrabWeight",
                                      "OnSetUpgradedHealth", "OnQuest_Upgraded"}),
              std::vector<std::string>{})
        << "a refused level sends no bonus";
    EXPECT_TRUE(rope->TryApplyUpgrade(holder, 1, world->bus()));
    // Level 1 sends the 2 from its row even though the holder still reports level 0; a caller that
    // stops here leaves bonus and level apart.
    EXPECT_EQ(Sent("OnSetSwingUpgradedAttackPower"), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(holder.upgrades[0].Level(), 0) << "the caller takes the level and the price";
    EXPECT_EQ(collector.currentItems.front()->count, 10);
}

TEST_F(UpgradeHolderSystemTest, WithoutACollectorOrAPlayerNothingIsTakenOrStored) {
    Kelbrin::EntityComponent& bare = world->MakeEntityComponent<UpgradeHolderComponent>();
    ComponentOf<UpgradeHolderComponent>(bare).upgrades.emplace_back(rope.get(), 0);
    world->Register(bare);
    EXPECT_FALSE(rope->TryApplyUpgrade(ComponentOf<UpgradeHolderComponent>(bare), 1, world->bus()));

    // The registered bare holder has the rope at level 0, but it is no player: saving leaves the
    // stored 3 as it was instead of writing 0.
    gameData.Save().upgradeDatas = {{"rope", 3}};
    world->master().Load(gameData);
    world->master().Save(gameData);
    EXPECT_EQ(gameData.Save().upgradeDatas, (std::vector<Tavrilo::GameData::UpgradeData>{{"rope", 3}}));
}
