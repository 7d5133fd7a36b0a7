// The player entity's own systems: which entity is the player, its play time and deaths in the save
// document, and the tutorial flag that shows the swipe hint until the first walk.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "game/common/GameData.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerDataComponent.h"
#include "game/player/PlayerDataSystem.h"
#include "game/player/PlayerSystem.h"
#include "game/player/PlayerTutorialComponent.h"
#include "game/player/PlayerTutorialSystem.h"
#include "game/player/SwipeToMoveCanvas.h"
#include "tests/kit/TestWorld.h"

using TavriloTest::TestWorld;

namespace {

// The reference is taken from the entity that Register returns, not from the holder, so a test
// compares against the component as it is reached through the registered entity.
template <class T> T& RegisterWith(TestWorld& world) {
    auto& holder = world.MakeEntityComponent<T>();
    return *world.Register(holder).template GetComponent<T>();
}

// A world with the tutorial system, its swipe hint (an animation controller beside it), a document and
// a registered player, started.
struct TutorialRun {
    // The document is loaded before the tutorial component is registered, and StartGame comes
    // last, so by the start the system has both the saved flag and the hint to act on.
    explicit TutorialRun(Tavrilo::GameData& data) {
        auto hintObject = std::make_unique<Platform::SceneObject>("swipe_hint");
        hintObject->AddBehaviour<Platform::AnimationController>();
        hint = &hintObject->AddBehaviour<Tavrilo::SwipeToMoveCanvas>();
        world->scene().AddRoot(std::move(hintObject));
        world->master().Load(data);
        // The raw pointer can't tell whether the hint still exists, but the handle tests false
        // once it is destroyed. HintShown therefore asks the handle before it touches the object.
        handle = hint;
        auto& holder = world->MakeEntityComponent<>();
        holder.Add<Tavrilo::PlayerTutorialComponent>().swipeToMoveCanvas = hint;
        world->Register(holder);
        world->master().StartGame();
    }
    bool HintShown() const { return handle && handle->GetSceneObject().ActiveSelf(); }

    std::unique_ptr<TestWorld> world = TestWorld::With<Tavrilo::PlayerTutorialSystem>();
    Tavrilo::SwipeToMoveCanvas* hint = nullptr;
    Platform::Handle<Tavrilo::SwipeToMoveCanvas> handle;
};

} // namespace

TEST(PlayerSystem, TheFirstPlayerRegisteredStaysThePlayer) {
    auto world = TestWorld::With<Tavrilo::PlayerSystem>();
    EXPECT_EQ(world->bus().GetPlayer.Raise(), nullptr);
    Tavrilo::PlayerComponent& first = RegisterWith<Tavrilo::PlayerComponent>(*world);
    RegisterWith<Tavrilo::PlayerComponent>(*world);
    EXPECT_EQ(world->bus().GetPlayer.Raise(), &first);
}

TEST(PlayerDataSystem, PlayTimeCarriesOverAndIsStoredInWholeSeconds) {
    auto world = TestWorld::With<Tavrilo::PlayerDataSystem>();
    Tavrilo::GameData data;
    data.Save().playerData = Tavrilo::GameData::PlayerData(125, 2);
    world->master().Load(data);
    Tavrilo::PlayerDataComponent& player = RegisterWith<Tavrilo::PlayerDataComponent>(*world);
    EXPECT_EQ(world->bus().GetPlayerData.Raise(), &player);
    EXPECT_EQ(player.playTime, 125.0f);
    // 37 frames of 0.1 s add 3.7 s to the loaded 125 s. The stored 128 shows that the fraction of
    // 128.7 is dropped, as rounding would give 129.
    world->Frames(37, 0.1f);
    world->master().Save(data);
    EXPECT_EQ(data.Save().playerData.PlayTime(), 128);
}

// The clock is a float: a play time at the int32 limit reads back as 2^31 seconds, which used to be written
// as a negative time.
TEST(PlayerDataSystem, APlayTimeAtTheInt32LimitStaysThere) {
    auto world = TestWorld::With<Tavrilo::PlayerDataSystem>();
    Tavrilo::GameData data;
    data.Save().playerData = Tavrilo::GameData::PlayerData(std::numeric_limits<std::int32_t>::max(), 0);
    world->master().Load(data);
    RegisterWith<Tavrilo::PlayerDataComponent>(*world);
    // Neighbouring floats around 2^31 are 128 or more apart, so adding 0.1 s three times leaves
    // the clock where it was. What is tested is the conversion back to int32.
    world->Frames(3, 0.1f);
    world->master().Save(data);
    EXPECT_EQ(data.Save().playerData.PlayTime(), std::numeric_limits<std::int32_t>::max());
}

TEST(PlayerDataSystem, ADeathIsWrittenToTheDocumentAtOnce) {
    auto world = TestWorld::With<Tavrilo::PlayerDataSystem>();
    Tavrilo::GameData data;
    data.Save().playerData = Tavrilo::GameData::PlayerData(10, 4);
    world->master().Load(data);
    Tavrilo::PlayerDataComponent& player = RegisterWith<Tavrilo::PlayerDataComponent>(*world);
    // The loaded count of 4 becomes 5 in the component and, with no Save call in between, also in
    // the document that was passed to Load.
    world->bus().OnAddPlayerDiedCount.Raise();
    EXPECT_EQ(player.diedCount, 5);
    EXPECT_EQ(data.Save().playerData.DiedCount(), 5) << "before any save";
}

TEST(PlayerTutorialSystem, AFreshGameShowsTheHintUntilTheFirstWalkAndARestartKeepsItOff) {
    Tavrilo::GameData data;
    {
        // The first run lives in its own scope, so its world is gone before the restart is built
        // and the document alone carries the flag across.
        TutorialRun run(data);
        EXPECT_TRUE(run.HintShown());
        run.world->bus().OnTutorial_SetHasSwipedToMove.Raise();
        // The animator flag drops during the raise itself, while the object stays for the time the
        // hide animation needs.
        EXPECT_FALSE(run.hint->animator->GetBool(Tavrilo::SwipeToMoveCanvas::show_parameter));
        // 19 frames reach 1.9 s and the two after them 2.1 s, which puts the removal on either
        // side of the 2 second mark.
        run.world->Frames(19, 0.1f);
        EXPECT_TRUE(run.handle) << "still there before 2 seconds";
        run.world->Frames(2, 0.1f);
        EXPECT_FALSE(run.handle) << "removed 2 seconds after HideUI";
        // This second walk arrives when the hint is already destroyed, so the system has to cope
        // with a hint that no longer exists.
        run.world->bus().OnTutorial_SetHasSwipedToMove.Raise();
        run.world->master().Save(data);
    }
    EXPECT_TRUE(data.Save().tutorialData.HasSwipedToMove());
    TutorialRun restart(data);
    EXPECT_FALSE(restart.HintShown());
}
