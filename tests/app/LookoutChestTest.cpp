// End to end: the lookout's chest. A hero holding still beside it (tests/e2e/hold.json) cracks it open into
// eight drops of four coins, the autosave stores it under its own id, and it stays open for three minutes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HeldSwing.h"
#include "framework/ecs/EntityComponent.h"
#include "game/economy/ResDropComponent.h"

TEST(LookoutChest, HeldSwingsCrackTheChestIntoEightDropsOfFourCoinsAndItStaysOpenAsStored) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(5);
    Tavrilo::HealthComponent* chest = TavriloTest::HoldStillBeside(host, "Chest", {44, 0, -1.8f});
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->isDead) << "held still beside it for twelve seconds";
    EXPECT_TRUE(chest->modelAfterDied->ActiveSelf()) << "the open chest shows";
    EXPECT_EQ(host.recorder.Count("OnDropRes"), 8) << "one drop per five health";
    // The drops thrown in play (the placed pickups are saved ones) each carry four coins.
    int thrown = 0;
    for (Kelbrin::EntityComponent* holder : host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        Tavrilo::ResDropComponent* drop = nullptr;
        if (holder->TryGetComponentRaw(drop) && !drop->isSaveable) {
            ++thrown;
            EXPECT_EQ(drop->item->ID(), "item.coin");
            EXPECT_EQ(drop->itemCount, 4);
        }
    }
    EXPECT_GT(thrown, 0);

    host.Frames(8 * 60);
    EXPECT_EQ(TavriloTest::StoredHealths(host),
              nlohmann::json::array({{{"id", "hub.lookout.chest"}, {"currentHealth", 0}}}))
        << "the autosave at 20 s";
    TavriloTest::StandAt(*host.Bus().GetPlayer.Raise()->owner->gameObject, {41, 0, -8});
    host.Frames(150 * 60);
    EXPECT_TRUE(chest->isDead) << "open for three minutes";
    host.Frames(25 * 60);
    EXPECT_FALSE(chest->isDead) << "closed again after them";
}
