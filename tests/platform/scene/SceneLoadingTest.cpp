/*
 * Checks that scene loads and unloads are requested first and carried out at the next
 * CompletePendingLoads. TwoScenes plays the source that knows two scene names and fills a scene on
 * demand, and the recorder on each root logs when it awakes and is destroyed. Tests look at the
 * manager before and after the completion to tell the two stages apart.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"

using Platform::Scene;
using Platform::SceneManager;

namespace {

std::vector<std::string> calls;

class Recorder : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Recorder)

public:
    void Awake() override { calls.push_back(GetSceneObject().name + ".Awake"); }
    void OnDestroy() override { calls.push_back(GetSceneObject().name + ".OnDestroy"); }
};

// Scenes "a" and "b", each one root named after the scene with a recorder on it.
class TwoScenes final : public Platform::SceneSource {
public:
    // Any other name is unknown, which is what makes a load of "nowhere" fail.
    bool HasScene(std::string_view name) const override { return name == "a" || name == "b"; }
    void BuildScene(std::string_view name, Scene& scene) override {
        scene.CreateObject(std::string(name)).AddBehaviour<Recorder>();
    }
};

struct SceneLoadingTest : ::testing::Test {
    SceneLoadingTest() {
        calls.clear();
        scenes.SetSceneSource(&source);
    }
    // Declared before scenes, so it is destroyed after the manager that was given its address.
    TwoScenes source;
    SceneManager scenes;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(SceneLoadingTest, AdditiveLoadIsListedAtOnceAndFilledAtTheNextCompletion) {
    Scene* a = scenes.LoadSceneAdditive("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(scenes.ByName("a"), a);
    EXPECT_EQ(a->RootCount(), 0);
    scenes.CompletePendingLoads();
    EXPECT_EQ(a->RootCount(), 1);
    EXPECT_EQ(calls, (Calls{"a.Awake"}));
    // An unknown name gives null and leaves no empty scene behind: the count stays 1.
    EXPECT_EQ(scenes.LoadSceneAdditive("nowhere"), nullptr);
    EXPECT_EQ(scenes.LoadedCount(), 1);
}

TEST_F(SceneLoadingTest, ReplacingLoadDestroysEveryLoadedSceneThenLoadsAFreshActiveOne) {
    scenes.OnUnloadingAll.Add(this, [this] {
        calls.push_back("unloading " + std::to_string(scenes.LoadedCount()) + " whole scenes");
    });
    scenes.LoadSceneAdditive("a");
    scenes.LoadSceneAdditive("b");
    scenes.CompletePendingLoads();
    ASSERT_TRUE(scenes.LoadScene("a"));
    // The request alone removes nothing; both old scenes are still loaded.
    EXPECT_EQ(scenes.LoadedCount(), 2);
    scenes.CompletePendingLoads();
    // The handler sees both scenes still whole, before the first OnDestroy. Then the scenes go in
    // reverse order of loading, b before a, and the new "a" awakes last.
    EXPECT_EQ(calls, (Calls{"a.Awake", "b.Awake", "unloading 2 whole scenes", "b.OnDestroy", "a.OnDestroy",
                            "a.Awake"}));
    ASSERT_EQ(scenes.LoadedCount(), 1);
    EXPECT_EQ(scenes.Active(), scenes.ByName("a"));
    EXPECT_FALSE(scenes.LoadScene("nowhere"));
}

TEST_F(SceneLoadingTest, AsyncUnloadCompletesLaterAndAnUnloadOfAGoneSceneDoesNothing) {
    Scene* a = scenes.LoadSceneAdditive("a");
    Scene* b = scenes.LoadSceneAdditive("b");
    scenes.CompletePendingLoads();
    scenes.UnloadSceneAsync(*b);
    // The repeated request must not unload twice: the count goes from 2 to 1 and b.OnDestroy
    // appears once.
    scenes.UnloadSceneAsync(*b);
    EXPECT_EQ(scenes.LoadedCount(), 2);
    scenes.CompletePendingLoads();
    EXPECT_EQ(scenes.LoadedCount(), 1);
    EXPECT_EQ(&scenes.LoadedAt(0), a);
    EXPECT_EQ(calls, (Calls{"a.Awake", "b.Awake", "b.OnDestroy"}));
}
