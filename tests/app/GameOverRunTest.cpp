// End to end: a death of the player on the shipped content, its health taken to 0 through the health
// pipeline (as an enemy's blow would): the game-over screen, the reload after its delay, the death stored
// in the document, and the message one second into the scene after the reload.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/event/GameEvent.h"
#include "game/combat/HealthComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/presentation/GameOverUIShowerComponent.h"
#include "game/presentation/PopUpPanelComponent_Special.h"
#include "game/shell/GameManager.h"
#include "tests/kit/TestHost.h"

namespace {

void KillThePlayer(Kelbrin::GameEvent& bus) {
    Tavrilo::HealthComponent& health =
        *bus.GetPlayer.Raise()->owner->GetComponent<Tavrilo::HealthComponent>();
    bus.OnApplyDamageUntilDie.Raise(health);
}

int StoredDeaths(TavriloTest::TestHost& host) {
    const std::optional<std::string> stored = host->prefs().Get("GameSave");
    return stored ? nlohmann::json::parse(*stored)["gameSaveData"]["playerData"]["diedCount"].get<int>() : -1;
}

// The shown message panels: those with an upper line that are animating.
int ShownMessages(TavriloTest::TestHost& host, const std::string& upperText) {
    int shown = 0;
    for (Kelbrin::EntityComponent* holder : host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        const Tavrilo::PopUpPanelComponent_Special* panel = nullptr;
        if (holder->TryGetComponentRaw(panel) && panel->isShow && panel->upperText &&
            panel->upperText->GetText() == upperText) {
            ++shown;
        }
    }
    return shown;
}

} // namespace

TEST(GameOverRun, ADeathShowsTheScreenReloadsAfterTheDelayStoresTheDeathAndGreetsInTheNextScene) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(10);
    const auto* shower = host.ComponentNamed<Tavrilo::GameOverUIShowerComponent>("game_over");
    ASSERT_NE(shower, nullptr);
    const Platform::Handle<Platform::SceneObject> screen = shower->gameOverUI;
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->ActiveSelf());
    const Platform::Handle<Tavrilo::GameManager> before(host.Manager());
    const float delay = shower->delayReloadDuration;
    EXPECT_FLOAT_EQ(delay, 1.5f);

    KillThePlayer(host.Bus());
    EXPECT_TRUE(host.recorder.Saw(
        {"OnShowGameOverUI", "OnSetIntersceneRuntimeIsDeadRecently", "OnAddPlayerDiedCount"}));
    EXPECT_TRUE(screen->ActiveSelf());
    host.Frames(static_cast<int>(delay * 60.0f) - 5);
    EXPECT_TRUE(before) << "the screen stays until the delay is over";
    EXPECT_EQ(StoredDeaths(host), -1) << "nothing stored before the reload";
    host.Frames(10);
    EXPECT_FALSE(before) << "the game scene was reloaded";
    EXPECT_EQ(StoredDeaths(host), 1) << "the reload saves first";

    host.Frames(50);
    EXPECT_EQ(host.recorder.Count("OnSpawnPopUpPanel_Message"), 0) << "the message waits a second";
    host.Frames(15);
    EXPECT_EQ(host.recorder.Count("OnSpawnPopUpPanel_Message"), 1);
    EXPECT_EQ(ShownMessages(host, "OUCH!"), 1);

    // The next reload without a death shows nothing.
    host.Bus().OnReloadGame.Raise();
    host.Frames(120);
    EXPECT_EQ(host.recorder.Count("OnSpawnPopUpPanel_Message"), 1);
}
