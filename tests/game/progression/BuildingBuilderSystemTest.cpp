/*
 * Takes buildings through their stages in a world that also runs the pool and the event invoker,
 * since showing a new stage spawns an effect and grows the model over several frames. Building
 * makes and registers a building in one go; a test then raises payments or completion on the bus
 * and reads the result from the models, the recorder and the saved records. The constructor loads
 * gameData and the saves write to it, and a building made later under the same id is expected to
 * continue from its record.
 */
#include "game/progression/BuildingBuilderSystem.h"

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/pool/PoolSystem.h"
#include "game/common/GameData.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::BuildingBuilderComponent;
using TavriloTest::ComponentOf;

namespace {

struct BuildingBuilderSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Kelbrin::EventInvokerSystem,
                                     Tavrilo::BuildingBuilderSystem>();
    Tavrilo::GameData gameData;
    Tavrilo::BuildingTag workshop;
    const Platform::ObjectTemplate effect{"fx.build", MakeEffect()};

    // Loaded before any building exists, because a building takes up its record when it is
    // registered.
    BuildingBuilderSystemTest() { world->master().Load(gameData); }

    // A saveable building with stages at the given thresholds (top first), a built and a not-built object;
    // registered.
    BuildingBuilderComponent& Building(std::string id, std::initializer_list<float> thresholds,
                                       Platform::Vec3 at = {}) {
        auto& holder = world->MakeEntityComponent<BuildingBuilderComponent>();
        holder.GetSceneObject().SetPosition(at);
        auto& building = ComponentOf<BuildingBuilderComponent>(holder);
        building.isSaveable = true;
        building.id = std::move(id);
        building.buildingTag = &workshop;
        building.buildVFXPrefab.Set(&effect);
        // The order given is kept, and it matters: the first part whose threshold lies below the
        // ratio is the one shown, so the highest must come first.
        for (float threshold : thresholds) {
            BuildingBuilderComponent::BuildingPart part;
            part.model = &holder.GetSceneObject().AddChild("stage");
            part.buildRatioAbove = threshold;
            building.buildingParts.push_back(part);
        }
        building.objectsWhenBuilt.emplace_back(&holder.GetSceneObject().AddChild("lantern"));
        building.objectsWhenNotBuilt.emplace_back(&holder.GetSceneObject().AddChild("scaffold"));
        // Comes after the parts and objects are added, as registration already shows a stage.
        world->Register(holder);
        return building;
    }
    // The indexes of the stages whose models are on.
    static std::vector<int> Shown(const BuildingBuilderComponent& building) {
        // Collects every active stage instead of stopping at the first, so a comparison with a
        // single index also proves that the others are off.
        std::vector<int> shown;
        for (std::size_t i = 0; i < building.buildingParts.size(); ++i) {
            if (building.buildingParts[i].Model()->ActiveSelf()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }
    static bool Built(const BuildingBuilderComponent& building) {
        // Index 0 exists in both lists because Building adds one object to each.
        return building.objectsWhenBuilt[0]->ActiveSelf() && !building.objectsWhenNotBuilt[0]->ActiveSelf();
    }

private:
    static std::unique_ptr<Platform::SceneObject> MakeEffect() {
        auto root = std::make_unique<Platform::SceneObject>("fx");
        // The effect is spawned from the pool as an entity, so its root carries an
        // EntityComponent.
        root->AddBehaviour<Kelbrin::EntityComponent>();
        return root;
    }
};

} // namespace

TEST_F(BuildingBuilderSystemTest, APaymentShowsTheFirstStageStrictlyBelowItsRatioAndGrowsItOnce) {
    BuildingBuilderComponent& building = Building("hut", {0.75f, 0.5f, 0.25f, 0.0f});
    EXPECT_EQ(Shown(building), (std::vector<int>{3})) << "a building without a record shows its first stage";
    // 0.1 is above only the last threshold, 0, so it selects stage 3, which is on already.
    world->bus().OnBuildBuildingPartly.Raise(building, 0.1f);
    EXPECT_EQ(world->recorder.Count("OnUpdateInvoke"), 0) << "the stage shown already: no grow, no effect";
    // 0.3 is above 0.25 and gives stage 2. 0.25 is not strictly above 0.25, so it falls through to
    // stage 3, which also shows that a lower ratio steps back. 0.76 is above 0.75 and gives stage
    // 0.
    const struct {
        float ratio;
        int stage;
    } cases[] = {{0.3f, 2}, {0.25f, 3}, {0.76f, 0}};
    for (const auto& c : cases) {
        world->bus().OnBuildBuildingPartly.Raise(building, c.ratio);
        EXPECT_EQ(Shown(building), (std::vector<int>{c.stage})) << "ratio " << c.ratio;
    }
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 3) << "an effect per stage shown";
    // Three grows were started within no time at all; the first had none to stop, the other two
    // each removed the one still running.
    EXPECT_EQ(world->recorder.Count("OnRemoveInvoke"), 2) << "each stage cut short the grow before it";
    EXPECT_FLOAT_EQ(building.buildingParts[0].Model()->LocalScale().x, 1.0f) << "not grown a frame yet";

    world->Updates(1, 0.1f);
    EXPECT_LT(building.buildingParts[0].Model()->LocalScale().x, 0.5f) << "grows from the curve's start";
    // 0.9 lies above 0.75 like 0.76 before it, so the stage stays 0 and the running grow goes on.
    world->bus().OnBuildBuildingPartly.Raise(building, 0.9f);
    EXPECT_EQ(world->recorder.Count("OnUpdateInvoke"), 3) << "the same stage again restarts nothing";
    // One more second in all, enough for the grow to end at full size and clear its handle.
    world->Updates(10, 0.1f);
    EXPECT_FLOAT_EQ(building.buildingParts[0].Model()->LocalScale().x, 1.0f);
    EXPECT_EQ(building.handleAnimationEvent, nullptr);
}

TEST_F(BuildingBuilderSystemTest,
       ProgressIsStoredAsTheNextStagesThresholdAndAFinishedBuildingComesBackFinished) {
    BuildingBuilderComponent& building = Building("hut", {0.99f, 0.66f, 0.33f, 0.0f});
    world->master().Save(gameData);
    ASSERT_EQ(gameData.Save().buildingBuilderDatas.size(), 1u);
    // The building shows index 3, and the threshold of the next stage up, index 2, is 0.33.
    EXPECT_FLOAT_EQ(gameData.Save().buildingBuilderDatas[0].Ratio(), 0.33f);
    world->bus().OnBuildBuildingPartly.Raise(building, 0.5f);
    world->master().Save(gameData);
    // 0.5 shows index 2, so 0.66 is stored, the threshold of index 1, and not the ratio paid.
    EXPECT_FLOAT_EQ(gameData.Save().buildingBuilderDatas[0].Ratio(), 0.66f);
    const BuildingBuilderComponent& restarted = Building("hut", {0.99f, 0.66f, 0.33f, 0.0f});
    // The stored 0.66 is not strictly above the threshold 0.66, so the stage chosen is index 2,
    // the same as before the restart.
    EXPECT_EQ(Shown(restarted), (std::vector<int>{2})) << "after a restart";
    // Removed so that the saves below deal with a single building called "hut".
    world->bus().OnRemovedEntity.Raise(*restarted.owner);

    world->bus().OnBuildBuildingPartly.Raise(building, 1.0f);
    world->bus().OnBuildBuildingCompletely.Raise(building);
    EXPECT_TRUE(Built(building));
    // The full payment and the completion together announce the building once.
    EXPECT_EQ(world->recorder.Count("OnQuest_BuildingBuilt"), 1);
    world->master().Save(gameData);
    EXPECT_EQ(gameData.Save().buildingBuilderDatas,
              (std::vector<Tavrilo::GameData::BuildingBuilderData>{{"hut", 1.0f}}));

    // Emptied so that the events checked below come only from the restored building.
    world->recorder.Clear();
    const BuildingBuilderComponent& restored = Building("hut", {0.99f, 0.66f, 0.33f, 0.0f});
    EXPECT_TRUE(restored.isBuilt);
    EXPECT_TRUE(Built(restored));
    EXPECT_EQ(Shown(restored), (std::vector<int>{0}));
    EXPECT_EQ(world->recorder.Fields({"OnQuest_BuildingBuilt", "OnSpawnEntityFromPool", "OnUpdateInvoke"}),
              (std::vector<std::string>{"OnQuest_BuildingBuilt"}))
        << "announced once, without grow or effect";
}

TEST_F(BuildingBuilderSystemTest,
       TheNearestBuildingQuerySkipsOtherKindsTheWrongStateAndSwitchedOffBuildings) {
    BuildingBuilderComponent& finished = Building("a", {0.0f}, {1.0f, 0.0f, 0.0f});
    world->bus().OnBuildBuildingCompletely.Raise(finished);
    BuildingBuilderComponent& hidden = Building("b", {0.0f}, {2.0f, 0.0f, 0.0f});
    // Unfinished and nearer than the one at 9, so the NotBuilt query would return it if
    // switched-off buildings counted.
    hidden.owner->gameObject->SetActive(false);
    BuildingBuilderComponent& far = Building("c", {0.0f}, {9.0f, 0.0f, 0.0f});
    Tavrilo::BuildingTag other;
    // At 0.5 this is the nearest of all, so a query that ignored the tag would pick it for Ignore
    // and NotBuilt.
    Building("d", {0.0f}, {0.5f, 0.0f, 0.0f}).buildingTag = &other;

    using State = Tavrilo::GetBuildingParameters::BuildingComponentState;
    const auto nearest = [&](State state) {
        Tavrilo::GetBuildingParameters parameters({0.0f, 0.0f, 0.0f}, {&workshop}, state);
        return world->bus().GetNearestBuilding.Raise(parameters);
    };
    // Ignore accepts either state, so distance decides among the buildings left: 1 beats 9.
    EXPECT_EQ(nearest(State::Ignore), &finished);
    EXPECT_EQ(nearest(State::Built), &finished);
    EXPECT_EQ(nearest(State::NotBuilt), &far);
}
