/*
 * Checks that a list of callbacks, set up as data, calls methods by name on its targets.
 * BoundMethods maps a name and a behaviour class to a function, and Invoke goes through the
 * entries in order, passing their stored arguments. Doors log their calls, so the tests can
 * compare order and arguments. Entries that cannot be resolved are passed over.
 */
#include "platform/scene/BoundCallbackList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/BoundMethods.h"
#include "platform/scene/SceneManager.h"

using Platform::BoundCallback;
using Platform::BoundCallbackList;

namespace {

// Shared by the tests in this process, so the fixture empties it before each one.
std::vector<std::string> calls;

class Door : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Door)

public:
    void Open(float speed) { calls.push_back(GetSceneObject().name + ".Open " + std::to_string(int(speed))); }
};

// Has no registration of its own: Open has to be found through its base class.
class HeavyDoor final : public Door {
    PLATFORM_BEHAVIOUR(HeavyDoor)
};

struct BoundCallbackListTest : ::testing::Test {
    BoundCallbackListTest() {
        calls.clear();
        // Runs again for each test, so registering the same name twice must not lead to a double
        // call.
        Platform::BoundMethods::Register<Door>(
            "Open", [](Door& door, const BoundCallback& callback) { door.Open(callback.floatArgument); });
    }
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("s");
};

} // namespace

TEST_F(BoundCallbackListTest, CallsEntriesInOrderWithTheirArgumentsOnSwitchedOffTargetsToo) {
    Platform::SceneObject& gate = scene.CreateObject("gate");
    Door& door = gate.AddBehaviour<Door>();
    Platform::SceneObject& vault = scene.CreateObject("vault");
    HeavyDoor& heavy = vault.AddBehaviour<HeavyDoor>();
    Platform::SceneObject& wall = scene.CreateObject("wall");
    vault.SetActive(false);

    BoundCallbackList list;
    list.callbacks = {
        {&heavy, "Open", false, 2.0f}, {&wall, "SetActive", false, 0.0f}, {&door, "Open", false, 5.0f}};
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"vault.Open 2", "gate.Open 5"}));
    EXPECT_FALSE(wall.ActiveSelf());
}

TEST_F(BoundCallbackListTest, SkipsGoneTargetsAndMethodsTheTargetDoesNotOffer) {
    Platform::SceneObject& gate = scene.CreateObject("gate");
    Door& door = gate.AddBehaviour<Door>();
    Platform::SceneObject& doomed = scene.CreateObject("doomed");
    Door& gone = doomed.AddBehaviour<Door>();

    BoundCallbackList list;
    // The first four entries fail for different reasons: a destroyed target, an object where a
    // behaviour is needed, an unregistered name, and SetActive, which belongs to objects, aimed at
    // a behaviour. The last one shows that the walk carries on past them.
    list.callbacks = {{&gone, "Open", false, 1.0f},
                      {&gate, "Open", false, 1.0f},
                      {&door, "Close", false, 0.0f},
                      {&door, "SetActive", false, 0.0f},
                      {&door, "Open", false, 3.0f}};
    scenes.Destroy(doomed);
    scenes.FlushDestroyed();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"gate.Open 3"}));
    // The SetActive entry aimed at the door must not reach the object that holds it.
    EXPECT_TRUE(gate.ActiveSelf());
    EXPECT_TRUE(Platform::BoundMethods::IsKnown("Open"));
    EXPECT_FALSE(Platform::BoundMethods::IsKnown("Close"));
}
