// The scenes' lists of switched-on behaviours: the walks the frame loop makes instead of scanning scenes.
#include "platform/scene/LiveList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"

using Platform::SceneManager;
using Platform::SceneObject;

namespace {

std::vector<std::string> visits;

// A behaviour with no frame calls of its own.
class Marker final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Marker)
};

class Ticker : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Ticker)

public:
    void Update(float) override { visits.push_back(GetSceneObject().name + ".Update"); }
    void FixedUpdate(float) override { visits.push_back(GetSceneObject().name + ".FixedUpdate"); }
};

// Declared final without a declaration of its own: told by a cast, not by its base's class index.
class LateTicker final : public Ticker {};

struct LiveListTest : ::testing::Test {
    LiveListTest() { visits.clear(); }

    std::vector<std::string> MarkerNames() const {
        std::vector<std::string> names;
        scenes.ForEachEnabled<Marker>([&](Marker& m) { names.push_back(m.GetSceneObject().name); });
        return names;
    }
    SceneObject& WithMarker(const std::string& name) {
        SceneObject& o = scene.CreateObject(name);
        o.AddBehaviour<Marker>();
        return o;
    }

    SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(LiveListTest, AKindIsVisitedInSwitchOnOrderAndOnlyWhileOnAndEnabled) {
    SceneObject& a = WithMarker("a");
    SceneObject& b = WithMarker("b");
    SceneObject& c = WithMarker("c");
    SceneObject& holder = scene.CreateObject("holder");
    SceneObject& d = holder.AddChild("d");
    d.AddBehaviour<Marker>();
    EXPECT_EQ(MarkerNames(), (Names{"a", "b", "c", "d"}));

    a.SetActive(false);
    b.GetBehaviour<Marker>()->enabled = false;
    holder.SetActive(false);
    EXPECT_EQ(MarkerNames(), (Names{"c"}));
    // Switched on again: at the end, in the order they came back.
    holder.SetActive(true);
    a.SetActive(true);
    b.GetBehaviour<Marker>()->enabled = true;
    EXPECT_EQ(MarkerNames(), (Names{"b", "c", "d", "a"}));
    // Destroyed, or gone with a dormant tree or an unloaded scene: out at once.
    scenes.Destroy(c);
    std::unique_ptr<SceneObject> stored = holder.ReleaseChild(d);
    EXPECT_EQ(MarkerNames(), (Names{"b", "a"}));
    Platform::Scene& second = scenes.CreateScene("second");
    second.AddRoot(std::move(stored));
    EXPECT_EQ(MarkerNames(), (Names{"b", "a", "d"}));
    scenes.UnloadScene(second);
    scenes.FlushDestroyed();
    EXPECT_EQ(MarkerNames(), (Names{"b", "a"}));
    EXPECT_EQ(scenes.FirstEnabled<Marker>([](const Marker& m) { return m.GetSceneObject().name == "a"; }),
              a.GetBehaviour<Marker>());
}

TEST_F(LiveListTest, AWalkSkipsWhatLeavesDuringItAndLeavesWhatJoinsForTheNext) {
    std::vector<SceneObject*> objects;
    for (const char* name : {"a", "b", "c", "d"}) {
        objects.push_back(&WithMarker(name));
    }
    Names seen;
    scenes.ForEachEnabled<Marker>([&](Marker& m) {
        seen.push_back(m.GetSceneObject().name);
        if (seen.size() == 1) {
            // More than half of the list goes mid-walk: its gaps close only after the walk.
            objects[1]->SetActive(false);
            objects[2]->SetActive(false);
            objects[3]->SetActive(false);
            WithMarker("e");
            objects[2]->SetActive(true);
        }
    });
    EXPECT_EQ(seen, (Names{"a"}));
    EXPECT_EQ(MarkerNames(), (Names{"a", "e", "c"}));
    Names stopped;
    scenes.ForEachEnabled<Marker>([&](Marker& m) {
        stopped.push_back(m.GetSceneObject().name);
        return stopped.size() < 2;
    });
    EXPECT_EQ(stopped, (Names{"a", "e"}));
}

TEST_F(LiveListTest, FrameCallsReachStartedBehavioursOfClassesThatOverrideThem) {
    scene.CreateObject("first").AddBehaviour<Ticker>();
    WithMarker("marked");
    SceneObject& late = scene.CreateObject("late");
    late.AddBehaviour<LateTicker>();
    scenes.UpdateBehaviours(0.1f);
    EXPECT_TRUE(visits.empty()) << "nothing has started yet";
    scenes.RunPendingStarts();
    scenes.UpdateBehaviours(0.1f);
    scenes.FixedUpdateBehaviours(0.02f);
    EXPECT_EQ(visits, (Names{"first.Update", "late.Update", "first.FixedUpdate", "late.FixedUpdate"}));
    // A derived class without a declaration of its own is still found as itself and as its base.
    EXPECT_EQ(late.GetBehaviour<LateTicker>(), late.GetBehaviour<Ticker>());
    EXPECT_EQ(scenes.FindObjectsOfType<Ticker>().size(), 2u);
    EXPECT_EQ(scenes.FindObjectsOfType<LateTicker>().size(), 1u);
    EXPECT_EQ(scenes.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(scenes.FindObjectsOfType<Platform::Behaviour>().size(), 3u);
}
