/*
 * Drives a PointerDevice by hand and checks what comes out of the actions of an InputActionMap,
 * out of a raw listener and out of the touch list. The fixture's listeners turn each phase they
 * hear into a string in one shared log, so a test compares order and position together. Calls such
 * as Press log before they return, so the tests check the log without running a frame. Tests clear
 * the log after setup steps whose entries they don't compare. The last test uses a bare device,
 * where each ReadTouches stands for one frame.
 */
#include "platform/input/PointerDevice.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/InputActionMap.h"

using Platform::InputAction;
using Platform::InputContext;
using Platform::InputPhase;
using Platform::PointerDevice;
using Platform::Vec2;

namespace {

std::string PhaseName(InputPhase p) {
    switch (p) {
    case InputPhase::Started:
        return "started";
    case InputPhase::Performed:
        return "performed";
    case InputPhase::Canceled:
        return "canceled";
    }
    // Reached only by a value outside the three enumerators, so an unexpected phase shows in the
    // log as "?".
    return "?";
}

// The two actions the game binds, with every phase of both recorded as "Action.phase(x,y)".
struct PointerDeviceTest : ::testing::Test {
    // The map is built from a reference to the device, so the device must be declared first; it is
    // then also destroyed last.
    PointerDevice device;
    Platform::InputActionMap map{device, "Player"};
    InputAction& tap = map.AddAction("Tap", InputAction::Type::Button, InputAction::Control::PointerPress);
    InputAction& tapPos =
        map.AddAction("TapPos", InputAction::Type::Value, InputAction::Control::PointerPosition);
    std::vector<std::string> log;

    // Both actions register under the fixture's address. That one key is what RemoveListeners and
    // HasListeners take later, and a single removal drops all three phases of an action.
    PointerDeviceTest() {
        for (InputPhase phase : {InputPhase::Started, InputPhase::Performed, InputPhase::Canceled}) {
            tap.AddListener(this, phase,
                            [this](const InputContext& c) { log.push_back("Tap." + PhaseName(c.phase)); });
            tapPos.AddListener(this, phase, [this](const InputContext& c) {
                // Coordinates are cut to whole numbers so that entries compare as exact text: 10.0
                // is logged as "10", not "10.000000".
                log.push_back("TapPos." + PhaseName(c.phase) + "(" + std::to_string(int(c.ReadVec2().x)) +
                              "," + std::to_string(int(c.ReadVec2().y)) + ")");
            });
        }
    }
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(PointerDeviceTest, PressReportsTapThenThePositionEvenWhenItDidNotMove) {
    map.Enable();
    device.Move(PointerDevice::MOUSE_ID, {10, 20});
    // Drops what the move logged, leaving only the press and release. The position entry expected
    // below therefore comes from the press, although the pointer was already at (10, 20).
    log.clear();
    device.Press(PointerDevice::MOUSE_ID, {10, 20});
    device.Release(PointerDevice::MOUSE_ID, {10, 20});
    EXPECT_EQ(log, (Log{"Tap.started", "Tap.performed", "TapPos.performed(10,20)", "Tap.canceled"}));
}

TEST_F(PointerDeviceTest, EnablingReportsTheCurrentPositionAndDisablingCancelsWhatIsHeld) {
    // The move comes before Enable, so nothing is logged yet. The device keeps the position, and
    // Enable then reports it as started and performed.
    device.Move(PointerDevice::MOUSE_ID, {5, 6});
    map.Enable();
    EXPECT_EQ(log, (Log{"TapPos.started(5,6)", "TapPos.performed(5,6)"}));
    log.clear();
    device.Press(PointerDevice::MOUSE_ID, {5, 6});
    log.clear();
    map.Disable();
    EXPECT_EQ(log, (Log{"Tap.canceled", "TapPos.canceled(5,6)"}));
    log.clear();
    // Disable has already canceled the tap, so the real release must not produce a second
    // Tap.canceled.
    device.Release(PointerDevice::MOUSE_ID, {5, 6});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerDeviceTest, OnlyThePrimaryFingerCounts) {
    map.Enable();
    // Finger 7 goes down first and holds the primary slot, so nothing finger 8 does reaches the
    // log. No pointer input came before Enable, which is why the expected list opens with the tap
    // and not with a position.
    device.Press(7, {100, 100});
    device.Press(8, {300, 300});
    device.Move(8, {310, 310});
    device.Release(8, {310, 310});
    device.Move(7, {120, 90});
    device.Release(7, {120, 90});
    EXPECT_EQ(log, (Log{"Tap.started", "Tap.performed", "TapPos.performed(100,100)",
                        "TapPos.performed(120,90)", "Tap.canceled"}));
    // A finger that is not down does not move the pointer; a lifted finger frees the primary slot.
    log.clear();
    device.Move(7, {1, 1});
    // Finger 8 was ignored before, but 7 has been lifted, so this new press makes 8 the primary
    // one.
    device.Press(8, {40, 50});
    EXPECT_EQ(log, (Log{"Tap.started", "Tap.performed", "TapPos.performed(40,50)"}));
}

TEST_F(PointerDeviceTest, RemovedListenersAndCancelledPressesAreQuiet) {
    map.Enable();
    device.Press(PointerDevice::MOUSE_ID, {1, 2});
    device.CancelPress();
    EXPECT_EQ(log.back(), "Tap.canceled");
    EXPECT_TRUE(tap.HasListeners(this));
    tap.RemoveListeners(this);
    tapPos.RemoveListeners(this);
    EXPECT_FALSE(tap.HasListeners(this));
    log.clear();
    device.Press(PointerDevice::MOUSE_ID, {3, 4});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerDeviceTest, RawListenersSeeEveryPressAfterTheActions) {
    map.Enable();
    device.AddListener(this, [this](const Platform::PointerEvent& e) {
        // Writes into the same log as the actions, which makes the order visible: the action entry
        // is at the front and this one at the back.
        log.push_back(e.kind == Platform::PointerEvent::Kind::Down ? "ui.down" : "ui.other");
    });
    device.Press(PointerDevice::MOUSE_ID, {9, 9});
    EXPECT_EQ(log.back(), "ui.down");
    EXPECT_EQ(log.front(), "Tap.started");
}

TEST_F(PointerDeviceTest, AMapDestroyedWhileEnabledLeavesTheDevice) {
    {
        // Shares the device and the action name with the fixture's map but goes out of scope
        // without Disable. If it stayed registered, the press below would reach a destroyed map.
        Platform::InputActionMap other{device, "Other"};
        other.AddAction("Tap", InputAction::Type::Button, InputAction::Control::PointerPress);
        other.Enable();
    }
    map.Enable();
    device.Press(PointerDevice::MOUSE_ID, {1, 1});
    EXPECT_EQ(log.front(), "Tap.started");
    EXPECT_EQ(map.FindAction("TapPos"), &tapPos);
    // Adding a name that exists returns the existing action, so references already held, such as
    // tap, stay the right ones.
    EXPECT_EQ(&map.AddAction("Tap", InputAction::Type::Button, InputAction::Control::PointerPress), &tap);
}

TEST(PointerDeviceTouches, EveryFingerIsReadOnceAFrameWithThePhaseItReachedSinceTheLastRead) {
    using Phase = Platform::TouchSample::Phase;
    PointerDevice device;
    // Reading changes state: each call uses up the phases reached since the call before, so the
    // number and order of calls matter below.
    const auto phases = [&device] {
        std::vector<std::pair<long long, Phase>> read;
        for (const Platform::TouchSample& t : device.ReadTouches()) {
            read.emplace_back(t.id, t.phase);
        }
        return read;
    };
    using Read = std::vector<std::pair<long long, Phase>>;
    device.Press(7, {10, 10});
    device.Press(8, {50, 10});
    EXPECT_EQ(phases(), (Read{{7, Phase::Began}, {8, Phase::Began}})) << "the second finger is kept too";
    device.Move(8, {60, 10});
    // A move to the same spot is no movement, so finger 7 reads Stationary while 8, which went
    // from x = 50 to 60, reads Moved.
    device.Move(7, {10, 10});
    EXPECT_EQ(phases(), (Read{{7, Phase::Stationary}, {8, Phase::Moved}}));
    // The finger lifts at x = 12 instead of 10, and Ended wins over Moved.
    device.Release(7, {12, 10});
    EXPECT_EQ(phases(), (Read{{7, Phase::Ended}, {8, Phase::Stationary}}));
    EXPECT_EQ(phases(), (Read{{8, Phase::Stationary}})) << "an ended touch is read once";
    // A tap within one frame begins at this read and ends at the next.
    device.Press(9, {5, 5});
    device.Release(9, {5, 5});
    EXPECT_EQ(phases(), (Read{{8, Phase::Stationary}, {9, Phase::Began}}));
    EXPECT_EQ(phases(), (Read{{8, Phase::Stationary}, {9, Phase::Ended}}));
    // Only finger 8 is still held, as 9 was already read as Ended. It is reported once as Canceled
    // and is then gone from the list.
    device.CancelPress();
    EXPECT_EQ(phases(), (Read{{8, Phase::Canceled}}));
    EXPECT_TRUE(device.ReadTouches().empty());
}
