/*
 * Checks which lifecycle calls a behaviour gets, and in what order, as objects are created,
 * switched on and off, stored, destroyed or unloaded. Recorder appends its tag and the hook's name
 * to one shared list, which a test compares with the expected sequence. The fixture empties that
 * list first because it outlives a single test. Start, Update and the removal of destroyed objects
 * wait until the test asks the manager for them, while Awake, OnEnable and OnDisable arrive within
 * the call that causes them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"

using Platform::SceneManager;
using Platform::SceneObject;

namespace {

std::vector<std::string> calls;

class Recorder : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Recorder)

public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update(float) override { calls.push_back(tag_ + ".Update"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// Records nothing, so tests of finds and handles can use it without touching the list.
class Other : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Other)
};

struct SceneLifecycleTest : ::testing::Test {
    SceneLifecycleTest() { calls.clear(); }
    SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(SceneLifecycleTest, LiveObjectRunsAwakeEnableStartUpdateDisableDestroyInOrder) {
    SceneObject& o = scene.CreateObject("o");
    o.AddBehaviour<Recorder>();
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    scenes.RunPendingStarts();
    scenes.UpdateBehaviours(0.1f);
    o.SetActive(false);
    // The object is inactive now, so this pass adds no second r.Update to the list.
    scenes.UpdateBehaviours(0.1f);
    scenes.Destroy(o);
    scenes.FlushDestroyed();
    // OnDisable appears once: the object was already disabled when it was destroyed, so only
    // OnDestroy follows.
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(SceneLifecycleTest, InactiveObjectAwakesAtItsFirstActivation) {
    SceneObject& o = scene.CreateObject("o");
    o.SetActive(false);
    // Added while the object is off, so even Awake is held back until the first activation.
    o.AddBehaviour<Recorder>();
    EXPECT_TRUE(calls.empty());
    o.SetActive(true);
    o.SetActive(false);
    o.SetActive(true);
    // Two activations give two OnEnable calls but a single Awake.
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(SceneLifecycleTest, SwitchingAParentOffDisablesTheActiveSubtreeOnly) {
    SceneObject& parent = scene.CreateObject("p");
    SceneObject& on = parent.AddChild("on");
    SceneObject& off = parent.AddChild("off");
    off.SetActive(false);
    on.AddBehaviour<Recorder>("on");
    off.AddBehaviour<Recorder>("off");
    // Drops the Awake and OnEnable that "on" recorded when it was added to an active object.
    calls.clear();
    // Turns off the effective state of "on" but not its own flag, which is why it comes back with
    // the parent. "off" was inactive before, so nothing changes for it and it records nothing.
    parent.SetActive(false);
    EXPECT_FALSE(on.ActiveInHierarchy());
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_EQ(calls, (Calls{"on.OnDisable"}));
    calls.clear();
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"on.OnEnable"}));
    EXPECT_FALSE(off.ActiveInHierarchy());
}

TEST_F(SceneLifecycleTest, DormantTreeGetsCallsOnlyWhenItEntersAScene) {
    auto tree = std::make_unique<SceneObject>("stored");
    tree->AddBehaviour<Recorder>("root");
    tree->AddChild("child").AddBehaviour<Recorder>("child");
    EXPECT_TRUE(calls.empty());
    SceneObject& placed = scene.AddRoot(std::move(tree));
    // The root gets both of its calls before the child gets its first.
    EXPECT_EQ(calls, (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(placed.Child(0)->GetScene(), &scene);
}

TEST_F(SceneLifecycleTest, DestroyedObjectLeavesFindsAtOnceAndHandlesAtTheFlush) {
    SceneObject& o = scene.CreateObject("o");
    o.AddBehaviour<Other>();
    Platform::Handle<SceneObject> handle = &o;
    // Only marks the object: finds skip it at once, but the handle stays valid until the flush.
    scenes.Destroy(o);
    EXPECT_TRUE(scenes.FindObjectsOfType<Other>().empty());
    EXPECT_TRUE(handle);
    scenes.FlushDestroyed();
    EXPECT_FALSE(handle);
}

TEST_F(SceneLifecycleTest, FindObjectsOfTypeSeesActiveObjectsOfAllScenesOnce) {
    Platform::Scene& second = scenes.CreateScene("second");
    scene.CreateObject("a").AddBehaviour<Other>();
    second.CreateObject("b").AddChild("c").AddBehaviour<Other>();
    SceneObject& hidden = second.CreateObject("hidden");
    hidden.AddBehaviour<Other>();
    hidden.SetActive(false);
    // Three were added, on "a", on the nested "c" and on "hidden"; the inactive one is left out,
    // which makes 2.
    EXPECT_EQ(scenes.FindObjectsOfType<Other>().size(), 2u);
    EXPECT_NE(scenes.FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(scenes.FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(SceneLifecycleTest, UnloadingASceneDisablesThenDestroys) {
    scene.CreateObject("o").AddBehaviour<Recorder>();
    calls.clear();
    scenes.UnloadScene(scene);
    // Both calls are in the list when UnloadScene returns; no flush is needed.
    EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(scenes.LoadedCount(), 0);
}
