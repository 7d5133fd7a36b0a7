/*
 * Checks that raising OnShowGameOverUI switches the game over screen on at once and runs the given
 * callback once, after a delay. The fixture registers a component that points at a screen switched
 * off beforehand, and the tests then advance frames to let the delay pass.
 */
#include "game/presentation/GameOverUIShowerSystem.h"

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "tests/kit/TestWorld.h"

using TavriloTest::ComponentOf;

namespace {

struct GameOverUIShowerSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::EventInvokerSystem, Tavrilo::GameOverUIShowerSystem>();
    Platform::SceneObject* screen = nullptr;
    Tavrilo::GameOverUIShowerComponent* shower = nullptr;

    GameOverUIShowerSystemTest() {
        auto& holder = world->MakeEntityComponent<Tavrilo::GameOverUIShowerComponent>();
        shower = &ComponentOf<Tavrilo::GameOverUIShowerComponent>(holder);
        screen = &world->scene().CreateObject("game_over");
        screen->SetActive(false);
        shower->gameOverUI = screen;
        world->Register(holder);
    }
};

} // namespace

TEST_F(GameOverUIShowerSystemTest, TheScreenShowsAtOnceAndTheCallbackRunsAfterTheDelay) {
    int reloads = 0;
    world->bus().OnShowGameOverUI.Raise([&reloads] { ++reloads; });
    EXPECT_TRUE(screen->ActiveSelf());
    // 0.0625 is an exact binary fraction, so the frame times add up without rounding error.
    world->Frames(7, 0.0625f);
    EXPECT_EQ(reloads, 0) << "0.4375 s";
    world->Frames(2, 0.0625f);
    EXPECT_EQ(reloads, 1) << "past the default 0.5 s";
    world->Frames(20, 0.0625f);
    EXPECT_EQ(reloads, 1);
}

TEST_F(GameOverUIShowerSystemTest, AnAuthoredDelayAndAMissingCallbackAreHonoured) {
    shower->delayReloadDuration = 1.5f;
    int reloads = 0;
    // The empty callback's delay runs out alongside the counting one, so reaching it must do
    // nothing. 23 frames are 1.4375 s and 25 are 1.5625 s, either side of 1.5 s.
    world->bus().OnShowGameOverUI.Raise(Kelbrin::Callback{});
    world->bus().OnShowGameOverUI.Raise([&reloads] { ++reloads; });
    world->Frames(23, 0.0625f);
    EXPECT_EQ(reloads, 0);
    world->Frames(2, 0.0625f);
    EXPECT_EQ(reloads, 1);
}
