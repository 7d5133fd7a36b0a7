// The input chain: the pointer through the "Player" actions and the broadcaster to the bus, and the pad
// events turned into the player's movement and swing.
#include "game/player/PlayerInputSystem.h"

#include <gtest/gtest.h>

#include "game/player/InputBroadcasterComponent.h"
#include "game/player/InputBroadcasterSystem.h"
#include "game/player/MoveComponent.h"
#include "game/player/PlayerInputComponent.h"
#include "game/swing/SwingComponent.h"
#include "platform/input/PointerDevice.h"
#include "tests/kit/TestWorld.h"

using Platform::Vec2;

namespace {

struct PlayerInputTest : ::testing::Test {
    // Registers another player at each call, so calling it twice gives a test two competing
    // players. The movement and swing components are included because the pad events are turned
    // into requests for them.
    Tavrilo::PlayerInputComponent& Player() {
        auto& holder = world->MakeEntityComponent<Tavrilo::PlayerInputComponent, Tavrilo::MoveComponent,
                                                  Tavrilo::SwingComponent>();
        return *world->Register(holder).GetComponent<Tavrilo::PlayerInputComponent>();
    }

    // The movement and swing requests raised, in order.
    std::vector<std::string> Requests() const {
        // The result follows the order in which the events were raised, not the order of the names
        // listed here, so tests can check the sequence.
        return world->recorder.Fields(
            {"OnStartMoving", "OnStopMoving", "OnStartSwinging", "OnStopSwinging", "OnMove"});
    }

    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Tavrilo::PlayerInputSystem>();
};

using Raised = std::vector<std::string>;

} // namespace

TEST_F(PlayerInputTest, PadDirectionsAreTurnedByTheCameraAngleIntoWorldDirections) {
    // The rotation runs counterclockwise: x' = x·cos − y·sin and y' = x·sin + y·cos. At 45 degrees
    // (1, 0) becomes (0.707, 0.707), while (0, 1) becomes (-0.707, 0.707).
    EXPECT_NEAR(Tavrilo::PlayerInputSystem::RotateVector({1.0f, 0.0f}, 45.0f).x, 0.70710678f, 1e-6f);
    EXPECT_NEAR(Tavrilo::PlayerInputSystem::RotateVector({1.0f, 0.0f}, 45.0f).y, 0.70710678f, 1e-6f);
    const Vec2 up = Tavrilo::PlayerInputSystem::RotateVector({0.0f, 1.0f}, 45.0f);
    EXPECT_NEAR(up.x, -0.70710678f, 1e-6f);
    EXPECT_NEAR(up.y, 0.70710678f, 1e-6f);

    Player();
    // The pad is shown before it reports a position, as in a real gesture, so the start requests
    // come ahead of the move.
    world->bus().OnVirtualPadShowed.Raise();
    world->bus().OnVirtualPadPos.Raise({1.0f, 0.0f});
    const std::vector<Vec2> moves = world->recorder.ArgumentsOf<Vec2>("OnMove", 1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].x, 0.70710678f, 1e-6f);
    EXPECT_NEAR(moves[0].y, 0.70710678f, 1e-6f);
    // Showing the pad raises the first two requests; the position raises the move and then asks
    // for swinging once more.
    EXPECT_EQ(Requests(), (Raised{"OnStartMoving", "OnStartSwinging", "OnMove", "OnStartSwinging"}));
}

TEST_F(PlayerInputTest, AReleaseWithoutAnyMovementStillStopsMovingAndSwinging) {
    Tavrilo::PlayerInputComponent& input = Player();
    int started = 0;
    int stopped = 0;
    // The component's own callbacks are counted beside the bus requests, since other code may
    // listen to either one.
    input.OnStarted.Add(this, [&] { ++started; });
    input.OnStopped.Add(this, [&] { ++stopped; });
    world->bus().OnVirtualPadShowed.Raise();
    EXPECT_TRUE(input.isInputting);
    // No position is raised in between, so the stop must not depend on a move having happened.
    world->bus().OnVirtualPadHidden.Raise();
    EXPECT_FALSE(input.isInputting);
    EXPECT_EQ(Requests(), (Raised{"OnStartMoving", "OnStartSwinging", "OnStopMoving", "OnStopSwinging"}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
}

TEST_F(PlayerInputTest, PadEventsBeforeThePlayerIsRegisteredDoNothingAndASecondPlayerIsIgnored) {
    // No player is registered yet, so the system has no component to act on and must raise
    // nothing.
    world->bus().OnVirtualPadShowed.Raise();
    world->bus().OnVirtualPadPos.Raise({0.0f, 1.0f});
    world->bus().OnVirtualPadHidden.Raise();
    EXPECT_TRUE(Requests().empty());

    // The first player registered keeps the input. Later registrations do not replace it while it
    // is alive.
    Tavrilo::PlayerInputComponent& first = Player();
    Tavrilo::PlayerInputComponent& second = Player();
    world->bus().OnVirtualPadShowed.Raise();
    EXPECT_TRUE(first.isInputting);
    EXPECT_FALSE(second.isInputting);
}

TEST(InputBroadcaster, PointerPressesBecomeTapEventsAndPositionsCountOnlyWhilePressed) {
    // The device outlives the scene, whose broadcaster disables its actions on the way out.
    Platform::PointerDevice pointer;
    auto world = TavriloTest::TestWorld::With<Tavrilo::InputBroadcasterSystem>();
    // The pointer is put into the services before the broadcaster joins the scene and before
    // SetupEvents, so it is there when the input actions are connected.
    world->services().pointer = &pointer;
    auto object = std::make_unique<Platform::SceneObject>("GameSystems");
    auto& broadcaster = object->AddBehaviour<Tavrilo::InputBroadcasterComponent>();
    world->scene().AddRoot(std::move(object));
    // The broadcaster is not registered as an entity here, so the system is picked out of the
    // master's list by its type, given the component by hand and then told to connect its events.
    for (const auto& system : world->master().Systems()) {
        if (auto* input = dynamic_cast<Tavrilo::InputBroadcasterSystem*>(system.get())) {
            input->component = &broadcaster;
            input->SetupEvents();
        }
    }

    // A move with no button down, so its position (10, 10) must not appear in the tap positions.
    pointer.Move(Platform::PointerDevice::MOUSE_ID, {10.0f, 10.0f});
    pointer.Press(Platform::PointerDevice::MOUSE_ID, {20.0f, 30.0f});
    // While the pointer is pressed, a move does count as a tap position.
    pointer.Move(Platform::PointerDevice::MOUSE_ID, {60.0f, 30.0f});
    // Released where the last move ended. The release raises its own event but does not report
    // (60, 30) a second time.
    pointer.Release(Platform::PointerDevice::MOUSE_ID, {60.0f, 30.0f});
    // After the release moves are ignored again, so (90, 90) is missing from the list.
    pointer.Move(Platform::PointerDevice::MOUSE_ID, {90.0f, 90.0f});

    EXPECT_EQ(world->recorder.Fields({"OnInputTap", "OnInputReleaseTap"}),
              (Raised{"OnInputTap", "OnInputReleaseTap"}));
    // Of the five pointer calls only the press and the move during it leave a position, in that
    // order.
    EXPECT_EQ(world->recorder.ArgumentsOf<Vec2>("OnInputTapPos", 0),
              (std::vector<Vec2>{{20.0f, 30.0f}, {60.0f, 30.0f}}));
}
