#include "game/shell/GameManager.h"

#include <functional>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "game/common/AutoDisableComponent.h"
#include "tests/kit/TestHost.h"

using Tavrilo::AutoDisableComponent;
using Tavrilo::AutoDisableComponentGroup;
using Tavrilo::GameManager;

namespace {

// Scenes built by the test: "base" holds the game manager wired to the host's process and whatever the
// test adds; "hub" and "cave" are maps.
class TestScenes final : public Platform::SceneSource {
public:
    using Builder = std::function<void(Platform::Scene&)>;

    bool HasScene(std::string_view name) const override { return builders.contains(std::string(name)); }
    void BuildScene(std::string_view name, Platform::Scene& scene) override {
        builders.at(std::string(name))(scene);
    }

    std::map<std::string, Builder> builders;
};

// An entity object that registers with its scene: an auto-disable component that outlives the test.
Kelbrin::EntityComponent& AddEntity(Platform::SceneObject& object, bool autoInitialize = true) {
    auto& holder = object.AddBehaviour<Kelbrin::EntityComponent>();
    holder.Add<AutoDisableComponent>().duration = 1.0e6f;
    if (autoInitialize) {
        object.AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    }
    return holder;
}

using Names = std::vector<std::string>;

// Every entity built by an entity component in a loaded scene, active or not.
void CollectBuiltEntities(const Platform::SceneObject& object, std::set<const Kelbrin::Entity*>& built) {
    if (const auto* holder = object.GetBehaviour<Kelbrin::EntityComponent>(); holder && holder->owner) {
        built.insert(holder->owner);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectBuiltEntities(*object.Child(i), built);
    }
}

// What one save found among the auto-disable group's members: the names of those whose entity component
// is still in a loaded scene, and how many were left behind by a scene that is gone.
struct SeenAtSave {
    Names present;
    int gone = 0;
};

// A system joined to a running game that looks at its group's members at every save.
class SaveProbe final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(SaveProbe)

public:
    Platform::SceneManager* scenes = nullptr;
    std::vector<SeenAtSave>* saves = nullptr;

    void Save(Tavrilo::GameData& /*gameData*/) override {
        std::set<const Kelbrin::Entity*> built;
        for (int s = 0; s < scenes->LoadedCount(); ++s) {
            const Platform::Scene& scene = scenes->LoadedAt(s);
            for (int r = 0; r < scene.RootCount(); ++r) {
                CollectBuiltEntities(scene.RootAt(r), built);
            }
        }
        SeenAtSave seen;
        entityManager->Foreach<AutoDisableComponentGroup>([&](AutoDisableComponentGroup& group) {
            if (built.contains(group.entity)) {
                seen.present.push_back(group.entity->gameObject->name);
            } else {
                ++seen.gone;
            }
        });
        saves->push_back(seen);
    }
};

struct GameManagerTest : ::testing::Test {
    GameManagerTest() {
        scenes.builders["base"] = [this](Platform::Scene& scene) {
            auto systems = std::make_unique<Platform::SceneObject>("GameSystems");
            auto& manager = systems->AddBehaviour<GameManager>();
            Tavrilo::GameProcess& process = host->process();
            manager.gameData = &process.gameData;
            manager.mapBase = &process.mapBase;
            manager.mapHub = &process.mapHub;
            manager.singleton = &process.singleton;
            scene.AddRoot(std::move(systems));
            AddEntity(scene.CreateObject("player"));
            Platform::SceneObject& off = scene.CreateObject("switched_off");
            AddEntity(off);
            off.SetActive(false);
        };
        scenes.builders["hub"] = [](Platform::Scene& scene) {
            AddEntity(scene.CreateObject("tree"));
            AddEntity(scene.CreateObject("rock"));
            AddEntity(scene.CreateObject("decor"), false);
        };
        scenes.builders["cave"] = [](Platform::Scene& scene) { AddEntity(scene.CreateObject("bat")); };
        scenes.builders["stray"] = [](Platform::Scene& scene) { AddEntity(scene.CreateObject("left_over")); };
    }
    // The base scene replaces whatever is loaded, as at launch.
    void Launch() { host->StartGame(); }

    GameManager& Manager() { return *host->scenes().FindObjectOfType<GameManager>(); }
    Kelbrin::GameEvent& Bus() { return Manager().GetMasterSystem()->GetGameEvent(); }
    int Registered() {
        return Manager().GetMasterSystem()->GetEntityManager().GetEntityNumbers<AutoDisableComponentGroup>();
    }
    // Names of the objects registered from now on, in order.
    std::vector<std::string>& RecordRegistrations() {
        Bus().OnSpawnedEntity.Attach(
            [this](Kelbrin::Entity& e) { registered.push_back(e.gameObject->name); });
        return registered;
    }
    // Joins a save probe to the running game; what it sees lands in saves.
    void ProbeSaves() {
        auto probe = std::make_unique<SaveProbe>();
        probe->entityManager = &Manager().GetMasterSystem()->GetEntityManager();
        probe->scenes = &host->scenes();
        probe->saves = &saves;
        Manager().GetMasterSystem()->AddSystem(std::move(probe));
    }

    TestScenes scenes;
    std::vector<SeenAtSave> saves;
    TavriloTest::TestHost host{{.scenes = &scenes}};
    std::vector<std::string> registered;
};

} // namespace

TEST_F(GameManagerTest, StartUpRegistersActiveMarkedEntitiesAndTheHubsOneFrameLaterEachOnce) {
    Launch();
    host->RunFrame(0.1f);
    EXPECT_EQ(Registered(), 1) << "only the active, marked entity of the base scene";
    EXPECT_EQ(host->scenes().LoadedCount(), 2);
    const auto& names = RecordRegistrations();
    host->RunFrame(0.1f);
    EXPECT_EQ(names, (Names{"tree", "rock"}));
    EXPECT_EQ(Registered(), 3);
    host->RunFrame(0.1f);
    EXPECT_EQ(Registered(), 3);
    EXPECT_EQ(host->scenes().Active()->Name(), "base") << "the active scene is restored";
}

TEST_F(GameManagerTest, LoadingAMapTwiceOrTheLoadedHubDoesNothing) {
    Launch();
    host->RunFrame(0.1f);
    host->RunFrame(0.1f);
    const auto& names = RecordRegistrations();
    Tavrilo::Map cave("map.cave", "cave");
    Bus().OnLoadMap.Raise(host->process().mapHub);
    Bus().OnLoadMap.Raise(cave);
    Bus().OnLoadMap.Raise(cave);
    EXPECT_EQ(host->scenes().LoadedCount(), 3);
    host->RunFrame(0.1f);
    EXPECT_EQ(names, (Names{"bat"}));
    EXPECT_TRUE(Manager().IsMapLoaded(cave));
}

// Quarter-second frames (the clocks cap a frame at a third of a second) count down exactly.
TEST_F(GameManagerTest, WithQuarterSecondFramesTheFirstAutosaveIsInTheFortyFirstFrame) {
    Launch();
    for (int frame = 1; frame <= 40; ++frame) {
        host->RunFrame(0.25f);
    }
    EXPECT_FALSE(host->prefs().Has("GameSave")) << "40 frames bring the count to exactly 0";
    host->RunFrame(0.25f);
    EXPECT_TRUE(host->prefs().Has("GameSave"));
    EXPECT_FLOAT_EQ(Manager().autoSaveCooldown, GameManager::AUTO_SAVE_EVERY);
}

TEST_F(GameManagerTest, CreationUnloadsEveryOtherSceneWithoutRegisteringItsEntities) {
    host->scenes().LoadSceneAdditive("stray");
    host->scenes().LoadSceneAdditive("base");
    host->RunFrame(0.1f);
    EXPECT_EQ(host->scenes().LoadedCount(), 3);
    ASSERT_NE(host->scenes().ByName("stray"), nullptr) << "the unload completes at the next frame";
    EXPECT_EQ(Registered(), 1) << "the stray scene's entity is not registered on its way out";
    host->RunFrame(0.1f);
    EXPECT_EQ(host->scenes().ByName("stray"), nullptr)
        << "a stray scene is unloaded after the manager's creation";
    EXPECT_NE(host->scenes().ByName("base"), nullptr);
    EXPECT_NE(host->scenes().ByName("hub"), nullptr);
    EXPECT_EQ(Registered(), 3) << "the base scene's and the hub's, not the stray scene's";
}

TEST_F(GameManagerTest, AManagerThatHasNotStartedDoesNotSave) {
    GameManager unstarted;
    unstarted.SaveGameData();
    EXPECT_FALSE(host->prefs().Has("GameSave"));
}

// The end save runs while every scene is still whole, whichever way the game ends: quitting, reloading
// (its own save, then the end save when the scenes are replaced) or closing the host.
TEST_F(GameManagerTest, TheEndSaveSeesEveryRegisteredEntityWithItsSceneStillLoaded) {
    struct Ending {
        const char* name;
        std::function<void()> end;
        std::size_t saves;
    };
    const Ending endings[] = {
        {"quit", [this] { host->runtime().Quit(); }, 1},
        {"reload",
         [this] {
             Bus().OnReloadGame.Raise();
             host->RunFrame(0.1f);
         },
         2},
        {"host closed", [this] { host.Close(); }, 1},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        saves.clear();
        host.Reopen();
        host->process().gameData.SetIsAutoSaveWhenDestroy(true);
        Launch();
        host->RunFrame(0.1f);
        host->RunFrame(0.1f);
        ASSERT_EQ(Registered(), 3);
        ProbeSaves();
        ending.end();
        EXPECT_EQ(saves.size(), ending.saves) << "the end saves";
        for (const SeenAtSave& seen : saves) {
            EXPECT_EQ(seen.present, (Names{"player", "tree", "rock"}));
            EXPECT_EQ(seen.gone, 0);
        }
    }
}
