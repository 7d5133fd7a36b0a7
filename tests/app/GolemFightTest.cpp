// End to end: the fight with the stone golem of tests/e2e/golem-fight.json through the real input path. A
// stored document at the last quest of the chain (the bridge finished, both upgrades bought) loads the pine
// woods; the hero walks north across the bridge into the arena and holds there. The arena's trigger wakes
// the golem, which roars, spawns its pebbles, walks to the hero and strikes it, and falls to the hero's
// swing and close attack: its death raises the shrine, which finishes the golem quest, and the next start
// finds the arena empty and the shrine standing.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/event/GameEvent.h"
#include "game/combat/CloseAttackComponent.h"
#include "game/combat/EnemyAttackComponent.h"
#include "game/combat/EnemyComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/shell/GameManager.h"
#include "game/shell/Singleton.h"
#include "game/swing/SwingComponent.h"
#include "tests/app/GolemFightSave.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

// Each test plays the whole scripted fight on its own host and judges it afterwards from what
// listeners recorded on the way. The fixture's SetUp stores the save, starts the game, finds the
// golem and the shrine, and then attaches the listeners that fill its lists. Run steps the
// remaining frames and watches the golem's state for its waking and its death. Listeners and Run
// stamp with the same frame counter, so entries of different lists can be matched by frame number.
// The last test also saves, closes the host and starts again on the same data folder.
constexpr const char* FIGHT_SCRIPT = "tests/e2e/golem-fight.json";
// The script walks up to the shrine at 42 s and lets go at 48 s.
constexpr int RUN_FRAMES = 49 * 60;

// Googletest builds a new fixture for every test, so folder, save and records are not shared
// between tests. A failed ASSERT in SetUp keeps the test body from running, so the bodies use
// golem, spawner and shrine without checking them again.
struct GolemFightRun : ::testing::Test {
    // One request for damage as the bus raised it. A hit that falls into the target's immunity is
    // listed too, so an entry alone does not prove that health was lost.
    struct Hit {
        std::int64_t frame;
        std::int32_t damage;
        const Tavrilo::HealthComponent* health;
    };

    // Declared before host, because members are built in this order and destroyed in reverse: the
    // folder exists when host takes its path and outlasts host.
    TempDir dir;
    TavriloTest::TestHost host{{.dataDir = dir.Path(), .input = FIGHT_SCRIPT}};
    // Index of the frame being stepped. It is raised only after host.Frame() returns, so a
    // listener called inside that frame reads the frame's own number.
    std::int64_t frame = 0;
    std::vector<Hit> hits;
    std::vector<std::int64_t> golemStrikes;
    std::vector<std::int64_t> pebblesSpawned;
    std::vector<const Platform::SceneObject*> arrowTargets;
    std::vector<std::string> questsCleared;
    Tavrilo::HealthComponent* golem = nullptr;
    Tavrilo::EnemySpawnerComponent* spawner = nullptr;
    Tavrilo::BuildingBuilderComponent* shrine = nullptr;
    // Both stay empty until the state is first seen, so a test can tell "never happened" from
    // frame 0.
    std::optional<std::int64_t> woken;
    std::optional<std::int64_t> died;
    // The golem's health bonuses, in order.
    std::vector<std::int32_t> bonuses;
    // The farthest the golem stood from where it woke, before its death.
    float golemWalked = 0.0f;

    void SetUp() override {
        ASSERT_TRUE(host.IsOpen());
        // The save has to be in the preferences before StartGame for this run to begin at the last
        // quest.
        host->prefs().Set(Tavrilo::Singleton::SaveDataPath, TavriloTest::StoredAtTheLastQuest());
        host->StartGame();
        // The pine woods load after the hub, so the components are looked up only after a few
        // frames. The loop leaves frame at 3, where Run carries on.
        for (frame = 0; frame < 3; ++frame) {
            host.Frame();
        }
        golem = host.ComponentNamed<Tavrilo::HealthComponent>("Golem");
        spawner = host.ComponentNamed<Tavrilo::EnemySpawnerComponent>("Golem");
        shrine = host.ComponentNamed<Tavrilo::BuildingBuilderComponent>("Shrine");
        ASSERT_NE(golem, nullptr);
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(shrine, nullptr);
        // The listeners come after the null checks because several of them dereference golem.
        // Whatever was raised in the first three frames is therefore in none of the lists.
        Kelbrin::GameEvent& bus = host.Bus();
        bus.OnCheckImmunityThenApplyDamage.Attach(
            [this](Tavrilo::HealthComponent& health, std::int32_t damage) {
                hits.push_back({frame, damage, &health});
            });
        bus.OnEnemyAttackApplyDamage.Attach([this](Tavrilo::EnemyAttackComponent& attack) {
            if (attack.owner == golem->owner) {
                golemStrikes.push_back(frame);
            }
        });
        bus.OnSpawnedEntity.Attach([this](Kelbrin::Entity& entity) {
            // An enemy other than the golem counts as a pebble; the golem is told apart by the
            // address of its entity.
            if (entity.HasComponent<Tavrilo::EnemyComponent>() && &entity != golem->owner) {
                pebblesSpawned.push_back(frame);
            }
        });
        bus.OnSetUpgradedHealth.Attach([this](Tavrilo::HealthComponent& health, std::int32_t bonus) {
            if (&health == golem) {
                bonuses.push_back(bonus);
            }
        });
        bus.OnAnalytics_Event_QuestCleared.Attach(
            [this](const std::string& id) { questsCleared.push_back(id); });
        bus.OnSpawnTutorialArrow.Attach([this](Platform::SceneObject&, Platform::SceneObject& target) {
            arrowTargets.push_back(&target);
        });
    }

    // Steps frames 3 to 2939 and notes the first frame after which the golem can be damaged and
    // the first after which it is dead. Call it once per test: the counter is not reset, so a
    // second call would step nothing.
    void Run() {
        const Platform::Vec3 start = golem->owner->gameObject->Position();
        for (; frame < RUN_FRAMES; ++frame) {
            host.Frame();
            if (!woken && golem->canBeDamaged) {
                woken = frame;
            }
            if (!died && golem->isDead) {
                died = frame;
            }
            if (!died) {
                // This is the greatest straight distance from the start, not the length of the
                // path: 4 units out and 4 back give 4, not 8.
                golemWalked =
                    std::max(golemWalked, (golem->owner->gameObject->Position() - start).Magnitude());
            }
        }
    }

    bool HitsPlayer(const Hit& hit) const {
        return hit.health->owner->HasComponent<Tavrilo::PlayerComponent>();
    }
};

TEST_F(GolemFightRun, TheWokenGolemSpawnsPebblesWalksToTheHeroAndStrikesIt) {
    // Checked before Run, since a golem that could already be damaged would be noted as woken at
    // frame 3.
    EXPECT_FALSE(golem->canBeDamaged) << "stoned until the hero walks into the arena";
    Run();
    ASSERT_TRUE(woken.has_value()) << "the arena's trigger woke the golem";
    EXPECT_TRUE(host.recorder.Saw({"OnPlayCameraVFXShakeBig", "OnSetHealthCanBeDamaged", "OnAllowEnemyMove",
                                   "OnSetEnemyMoveTarget", "OnStartEnemySpawner", "OnSetUpgradedHealth",
                                   "OnPlayEnemyAnimationAttack", "OnEnemyAttackApplyDamage",
                                   "OnPlayCameraVFXShakeSmall"}));
    // The expected number is read from the spawner, so the test follows a change of the content.
    EXPECT_EQ(pebblesSpawned.size(), static_cast<std::size_t>(spawner->maxEnemyToSpawn))
        << "every pebble grew out of its point";
    ASSERT_FALSE(pebblesSpawned.empty());
    EXPECT_GT(pebblesSpawned.front(), *woken);
    // The whole list is compared: one raise to the upgraded maximum, then one return to 0, with no
    // further change between or after.
    EXPECT_EQ(bonuses, (std::vector<std::int32_t>{spawner->upgradedMaxHealth, 0}))
        << "the golem is tougher until its last pebble is out";
    EXPECT_GT(golemWalked, 3.0f) << "the golem walked after the hero";
    EXPECT_TRUE(host.recorder.Saw({"OnPlayCameraVFXShakeGiantStep"})) << "its steps shake the camera";

    ASSERT_FALSE(golemStrikes.empty()) << "the golem's attack clip struck";
    // A hit does not name its attacker, so the golem's blow is found by time: damage to the player
    // in a frame in which the golem also struck.
    const auto blow = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) {
        return HitsPlayer(h) &&
               std::find(golemStrikes.begin(), golemStrikes.end(), h.frame) != golemStrikes.end();
    });
    ASSERT_NE(blow, hits.end()) << "a golem strike landed on the hero";
    EXPECT_EQ(blow->damage, 20);
    EXPECT_EQ(host.recorder.Count("OnAddPlayerDiedCount"), 0) << "the upgraded hero outlasts the fight";
}

TEST_F(GolemFightRun, TheHerosSwingAndCloseAttackFellTheGolemAndTheShrineRises) {
    Run();
    ASSERT_TRUE(died.has_value()) << "the golem fell";
    const Tavrilo::PlayerComponent& player = *host.Bus().GetPlayer.Raise();
    // Both powers are read after the fight and compared with the recorded damage, which relies on
    // them not changing during the run; the save already holds both upgrades at their top level.
    const std::int32_t closePower =
        player.owner->GetComponent<Tavrilo::CloseAttackComponent>()->CurrentAttackPower();
    const std::int32_t swingPower = player.owner->GetComponent<Tavrilo::SwingComponent>()->currentAttackPower;
    bool closeHit = false;
    bool swingHit = false;
    for (const Hit& h : hits) {
        // The frame of the death is included, so the blow that fells the golem counts as well.
        if (h.health == golem && h.frame <= *died) {
            closeHit = closeHit || h.damage == closePower;
            swingHit = swingHit || h.damage >= swingPower;
        }
    }
    EXPECT_TRUE(closeHit) << "the close attack struck the golem";
    EXPECT_TRUE(swingHit) << "the swing struck the golem";
    EXPECT_EQ(host.recorder.Count("OnDeactivateEnemySpawner"), 1) << "its death stops its spawning";
    EXPECT_TRUE(host.recorder.Saw({"OnDropResByHealth", "OnBuildBuildingCompletely", "OnSetBranchFutureState",
                                   "OnAnalytics_Event_QuestCleared"}));
    EXPECT_TRUE(shrine->isBuilt);
    const Platform::SceneObject* glow = shrine->objectsWhenBuilt.front().Get();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->ActiveInHierarchy()) << "the built shrine glows";
    const auto* shrineObject = shrine->owner->gameObject;
    // Only addresses are compared here; the recorded targets are not dereferenced.
    EXPECT_NE(std::find(arrowTargets.begin(), arrowTargets.end(), shrineObject), arrowTargets.end())
        << "the quest's arrow pointed at the shrine";
    // Exact equality also shows that none of the thirteen quests stored as done was cleared a
    // second time while the listener was attached.
    EXPECT_EQ(questsCleared, (std::vector<std::string>{"q14_golem"}));
}

TEST_F(GolemFightRun, TheStoredDocumentKeepsTheShrineAndTheNextStartHasNoGolem) {
    Run();
    ASSERT_TRUE(died.has_value());
    // Saving by hand makes the document hold the end of the run, whenever the last autosave came.
    host.Manager()->SaveGameData();
    const std::optional<std::string> stored = host->prefs().Get(Tavrilo::Singleton::SaveDataPath);
    ASSERT_TRUE(stored.has_value());
    const nlohmann::json game = nlohmann::json::parse(*stored)["gameSaveData"];
    // Returns a copy of the first entry with this id, or a null value if there is none. Null
    // equals no object, so a missing record fails the comparison below. An entry without an id is
    // read as having an empty one and is passed over.
    const auto withId = [](const nlohmann::json& list, const std::string& id) {
        for (const nlohmann::json& entry : list) {
            if (entry.value("id", "") == id) {
                return entry;
            }
        }
        return nlohmann::json();
    };
    EXPECT_EQ(withId(game["buildingBuilderDatas"], "pine.shrine"),
              (nlohmann::json{{"id", "pine.shrine"}, {"ratio", 1.0}}));
    EXPECT_EQ(withId(game["branchActivatorDatas"], "pine.branches"),
              (nlohmann::json{{"id", "pine.branches"}, {"activeBranchesIDs", nlohmann::json::array()}}))
        << "the golem branch stays off from the next start";
    EXPECT_EQ(withId(game["questDatas"], "q14_golem"),
              (nlohmann::json{{"id", "q14_golem"}, {"currentCount", 1}, {"isRewardApplied", true}}));

    host.Close();
    host.Reopen();
    host->StartGame();
    host.Frames(5);
    // Looked up anew, because the fixture's golem and shrine pointers belong to the run that was
    // closed.
    const auto* again = host.ComponentNamed<Tavrilo::HealthComponent>("Golem");
    ASSERT_NE(again, nullptr);
    // Either state counts as no golem: a component without an owner, or an object that is inactive
    // itself or under an inactive parent. The owner is tested first because the second half
    // dereferences it.
    EXPECT_TRUE(again->owner == nullptr || !again->owner->gameObject->ActiveInHierarchy())
        << "no golem in the arena";
    const auto* shrineAgain = host.ComponentNamed<Tavrilo::BuildingBuilderComponent>("Shrine");
    ASSERT_NE(shrineAgain, nullptr);
    EXPECT_TRUE(shrineAgain->isBuilt);
}

} // namespace
