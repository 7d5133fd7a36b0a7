// Systems that keep one entity's component across frames, after that entity is removed and destroyed (a
// scene unloaded, a copy deleted): the kept reference reads as missing, so the system leaves it alone
// (nothing raised, nothing written), and the next entity registered with the component is taken instead.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/invoker/EventInvokerSystem.h"
#include "game/common/GameData.h"
#include "game/player/CameraComponent.h"
#include "game/player/CameraSystem.h"
#include "game/player/MoveComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerDataComponent.h"
#include "game/player/PlayerDataSystem.h"
#include "game/player/PlayerInputComponent.h"
#include "game/player/PlayerInputSystem.h"
#include "game/player/PlayerSkinComponent.h"
#include "game/player/PlayerSkinSwapperComponent.h"
#include "game/player/PlayerSkinSwapperSystem.h"
#include "game/player/PlayerSystem.h"
#include "game/player/VirtualPadComponent.h"
#include "game/player/VirtualPadSystem.h"
#include "tests/kit/TestWorld.h"
#include "tests/platform/ExpectVec.h"

using TavriloTest::TestWorld;
using Raised = std::vector<std::string>;

namespace {

constexpr float FRAME = 0.05f;

// A registered entity with one component of each type given, and a way to take it out of the game.
struct Kept {
    // Suits components that need no setup before registration, because the holder is created and
    // registered in one go.
    template <class... Cs> static Kept Register(TestWorld& world) {
        Kelbrin::EntityComponent& holder = world.MakeEntityComponent<Cs...>();
        return Kept{world, world.Register(holder)};
    }
    template <class T> T& Get() const { return *entity.GetComponent<T>(); }
    // Unregisters the entity and deletes its object, and with it the entity and its components.
    void Destroy() {
        // The removal is raised first, while the entity still exists, so systems can react to it.
        // The flush then carries out the deletion at once instead of leaving it for a later frame.
        // Afterwards the entity reference is dead, so Get() must not be called again on this Kept.
        world.bus().OnRemovedEntity.Raise(entity);
        world.scene().Manager().Destroy(*entity.gameObject);
        world.scene().Manager().FlushDestroyed();
    }

    // Both members are plain references: a Kept owns nothing and must not be used after its world
    // is gone.
    TestWorld& world;
    Kelbrin::Entity& entity;
};

} // namespace

TEST(KeptComponent, TheQueriedPlayerIsNoneOnceDestroyedAndTheNextOneRegisteredTakesItsPlace) {
    auto world = TestWorld::With<Tavrilo::PlayerSystem, Tavrilo::PlayerDataSystem>();
    Kept first = Kept::Register<Tavrilo::PlayerComponent, Tavrilo::PlayerDataComponent>(*world);
    ASSERT_EQ(world->bus().GetPlayer.Raise(), &first.Get<Tavrilo::PlayerComponent>());
    first.Destroy();
    // The queries must answer null rather than the old address, since the component's memory went
    // with the object.
    EXPECT_EQ(world->bus().GetPlayer.Raise(), nullptr);
    EXPECT_EQ(world->bus().GetPlayerData.Raise(), nullptr);

    // A second registration must fill the emptied place, which shows that the system does not stay
    // bound to its first player.
    Kept second = Kept::Register<Tavrilo::PlayerComponent, Tavrilo::PlayerDataComponent>(*world);
    EXPECT_EQ(world->bus().GetPlayer.Raise(), &second.Get<Tavrilo::PlayerComponent>());
    EXPECT_EQ(world->bus().GetPlayerData.Raise(), &second.Get<Tavrilo::PlayerDataComponent>());
}

TEST(KeptComponent, PlayTimeAndDeathsOfADestroyedPlayerReachNeitherItNorTheDocument) {
    auto world = TestWorld::With<Tavrilo::PlayerDataSystem>();
    Tavrilo::GameData data;
    // The document starts with a play time of 30 and one death, so anything written for the
    // destroyed player would show as a change in these two numbers.
    data.Save().playerData = Tavrilo::GameData::PlayerData(30, 1);
    world->master().Load(data);
    // The player is registered after the load and destroyed straight away, so the frames and the
    // death that follow find no live component to count on.
    Kept::Register<Tavrilo::PlayerDataComponent>(*world).Destroy();

    world->Frames(10, FRAME);
    world->bus().OnAddPlayerDiedCount.Raise();
    // Saves into the same document that was loaded. Had the death been counted, it would now hold
    // 2.
    world->master().Save(data);
    EXPECT_EQ(data.Save().playerData.PlayTime(), 30);
    EXPECT_EQ(data.Save().playerData.DiedCount(), 1);

    // Nothing has been loaded again since the start, so the new player's count of 1 comes from
    // what the system kept of the document.
    Kept next = Kept::Register<Tavrilo::PlayerDataComponent>(*world);
    EXPECT_EQ(next.Get<Tavrilo::PlayerDataComponent>().diedCount, 1) << "restored from the document";
}

TEST(KeptComponent, APadDestroyedWhileItsShowAnimationRunsIsLeftAloneByTheAnimationAndLaterTaps) {
    auto world = TestWorld::With<Kelbrin::EventInvokerSystem, Tavrilo::VirtualPadSystem>();
    Kept pad = Kept::Register<Tavrilo::VirtualPadComponent>(*world);
    // The panel hangs under the pad's own object, so destroying the pad takes away the very
    // rectangle the animation is moving.
    Platform::SceneObject& base = pad.entity.gameObject->AddChild("base");
    pad.Get<Tavrilo::VirtualPadComponent>().panel = &base.AddBehaviour<Platform::LayoutRect>();

    world->bus().OnInputTapPos.Raise({50.0f, 50.0f});
    // A single frame of 0.05 s gets the show animation under way; the pad is then destroyed in the
    // middle of it.
    world->Frame(FRAME);
    pad.Destroy();
    world->Frames(10, FRAME);
    world->bus().OnInputTapPos.Raise({60.0f, 60.0f});
    world->bus().OnInputReleaseTap.Raise();
    world->Frames(10, FRAME);
    // The one event belongs to the first tap. The second tap and the release, both after the
    // destruction, must add neither a show nor a hide.
    EXPECT_EQ(world->recorder.Fields({"OnVirtualPadShowed", "OnVirtualPadHidden"}),
              (Raised{"OnVirtualPadShowed"}));

    // Shows that the system still works after losing a pad in mid-animation: a new pad reacts to
    // the next tap.
    Kept next = Kept::Register<Tavrilo::VirtualPadComponent>(*world);
    world->bus().OnInputTapPos.Raise({70.0f, 70.0f});
    EXPECT_TRUE(next.Get<Tavrilo::VirtualPadComponent>().isShowing);
}

TEST(KeptComponent, ADestroyedPlayerInputTurnsPadEventsIntoNothing) {
    auto world = TestWorld::With<Tavrilo::PlayerInputSystem>();
    Kept::Register<Tavrilo::PlayerInputComponent, Tavrilo::MoveComponent>(*world).Destroy();

    // A whole gesture of show, direction and release is played, because each of the three would
    // otherwise raise its own movement request.
    world->bus().OnVirtualPadShowed.Raise();
    world->bus().OnVirtualPadPos.Raise({1.0f, 0.0f});
    world->bus().OnVirtualPadHidden.Raise();
    EXPECT_TRUE(world->recorder.Fields({"OnStartMoving", "OnMove", "OnStopMoving"}).empty());
}

TEST(KeptComponent, ADestroyedCameraRigStopsFollowingAndTheNextRigFollowsThePlayer) {
    auto world = TestWorld::With<Tavrilo::PlayerSystem, Tavrilo::CameraSystem>();
    // This rig is gone before the player exists, so the two steps below run with a player to
    // follow but no rig to move.
    Kept::Register<Tavrilo::CameraComponent>(*world).Destroy();
    Kept player = Kept::Register<Tavrilo::PlayerComponent>(*world);
    player.entity.gameObject->SetPosition({3.0f, 0.0f, 4.0f});
    world->Steps(2);

    // The new rig arrives after the player, the opposite order to the camera test with the offset.
    // It has to find a player who is already registered.
    Kept rig = Kept::Register<Tavrilo::CameraComponent>(*world);
    world->master().StartGame();
    world->Steps(1);
    // The offset and follow speed are left at their defaults, so the rig is expected on the
    // player's own position after this single step.
    ExpectNear(rig.entity.gameObject->Position(), Platform::Vec3(3.0f, 0.0f, 4.0f), 1e-5f);
}

TEST(KeptComponent, TheSkinInPlaceReadsAsNoneOnceItsModelIsDestroyedAndStaysSoWhenThePlayerReturns) {
    auto world = TestWorld::With<Tavrilo::PlayerSkinSwapperSystem>();
    // The model is an object of its own, not a child of the player, so it can be destroyed while
    // the player lives on.
    Kelbrin::EntityComponent& model = world->MakeEntityComponent<Tavrilo::PlayerSkinComponent>();
    Kelbrin::EntityComponent& holder = world->MakeEntityComponent<Tavrilo::PlayerSkinSwapperComponent>();
    Tavrilo::PlayerSkinSwapperComponent* swapper = nullptr;
    holder.TryGetComponentRaw(swapper);
    // Must be set before Register, because registration is when the swapper looks up the skin
    // component of the model in place.
    swapper->currentSkinEC = &model;
    // Assembled by hand, since Kept::Register would leave no moment to set currentSkinEC before
    // registering.
    Kept player{*world, world->Register(holder)};
    ASSERT_TRUE(swapper->currentSkinComponent);

    world->scene().Manager().Destroy(model.GetSceneObject());
    world->scene().Manager().FlushDestroyed();
    EXPECT_FALSE(swapper->currentSkinComponent);
    // Removes and spawns the same entity without deleting it, as a pool does. This repeats the
    // skin lookup, which must cope with a model that no longer exists.
    world->bus().OnRemovedEntity.Raise(player.entity);
    world->bus().OnSpawnedEntity.Raise(player.entity);
    EXPECT_FALSE(swapper->currentSkinComponent) << "a pooled player back without its model";
}
