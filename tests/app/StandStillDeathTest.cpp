// End to end: the hero walks into the raider camp (tests/e2e/camp-stand.json) and stands there with its
// close attack switched off (the gauntlets' trigger out of the world: with it the hero beats the raiders
// standing still), so the raiders' blows take its health to 0: the game-over screen, the reload, and the
// death stored in the document at once, one more each time.
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/event/GameEvent.h"
#include "game/combat/CloseAttackComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerDataComponent.h"
#include "game/presentation/GameOverUIShowerComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* STAND_SCRIPT = "tests/e2e/camp-stand.json";
// Longer than the raiders need: three at a time, 8 health every 2.5 s each.
constexpr int MAX_FRAMES = 90 * 60;
// The script has the hero in the camp, beside the ward totem, by 7 s.
constexpr int WALK_IN_FRAMES = 7 * 60;

int StoredDeaths(TavriloTest::TestHost& host) {
    const std::optional<std::string> stored = host->prefs().Get("GameSave");
    return stored ? nlohmann::json::parse(*stored)["gameSaveData"]["playerData"]["diedCount"].get<int>() : -1;
}

struct StandStillDeath : ::testing::Test {
    TavriloTest::TestHost host;

    // The frames the hero stood in the camp until its health ran out, or -1.
    int StandUntilDeath() {
        host.PlayInput(STAND_SCRIPT);
        // The walk in, with the close attack on, as the raid's.
        host.Frames(WALK_IN_FRAMES);
        Tavrilo::PlayerComponent* player = host.Bus().GetPlayer.Raise();
        if (player == nullptr) {
            return -1;
        }
        const Tavrilo::CloseAttackComponent& closeAttack =
            *player->owner->GetComponent<Tavrilo::CloseAttackComponent>();
        closeAttack.colliderProxy->GetSceneObject().SetActive(false);
        const Platform::Handle<Tavrilo::HealthComponent> health(
            player->owner->GetComponent<Tavrilo::HealthComponent>());
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            host.Frame();
            if (health->isDead) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(StandStillDeath, TheRaidersKillTheHeroTheGameReloadsAndEachDeathIsStoredAtOnce) {
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    ASSERT_GE(StandUntilDeath(), 0) << "the raiders killed the hero";
    EXPECT_TRUE(host.recorder.Saw(
        {"OnStartEnemySpawner", "OnEnemyAttackApplyDamage", "OnShowGameOverUI", "OnAddPlayerDiedCount"}));
    const auto* shower = host.ComponentNamed<Tavrilo::GameOverUIShowerComponent>("game_over");
    ASSERT_NE(shower, nullptr);
    EXPECT_TRUE(shower->gameOverUI->ActiveSelf()) << "the game-over screen shows";
    EXPECT_EQ(StoredDeaths(host), 0) << "the autosave before the death";
    const Platform::Handle<Tavrilo::GameManager> before(host.Manager());
    const int reloadFrames = static_cast<int>(shower->delayReloadDuration * 60.0f) + 10;
    host.Frames(reloadFrames);
    EXPECT_FALSE(before) << "the game scene was reloaded";
    EXPECT_EQ(StoredDeaths(host), 1) << "the reload saves first";

    // The next run of the game starts from the stored count, and its death adds one to it.
    host.Reopen();
    host->StartGame();
    ASSERT_GE(StandUntilDeath(), 0);
    host.Frames(reloadFrames);
    EXPECT_EQ(StoredDeaths(host), 2);
}

} // namespace
