// End to end: the raid on the raider camp of tests/e2e/raid-camp.json through the real input path. The hero
// walks north past the smithy, then west into the camp's start zone and holds beside the ward totem: the
// nest starts spawning, raiders grow out of its spawn points and walk to the hero, attack it, and fall to
// its close attack and swing, dropping coins; the broken totem opens the nest, and once its fifth raider is
// out the hero steps up to the nest and breaks it, which leaves the camp in ruins from the next start.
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
#include "game/economy/StaticDotPoleShowerComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/shell/GameManager.h"
#include "game/shell/Singleton.h"
#include "game/swing/SwingComponent.h"
#include "tests/app/ScenePath.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* RAID_SCRIPT = "tests/e2e/raid-camp.json";
// The script's last hold ends at 52 s.
constexpr int RUN_FRAMES = 53 * 60;

struct RaidCampRun : ::testing::Test {
    struct Hit {
        std::int64_t frame;
        std::int32_t damage;
        bool onPlayer;
        bool onRaider;
    };

    TavriloTest::TestHost host{{.input = RAID_SCRIPT}};
    std::int64_t frame = 0;
    std::vector<Hit> hits;
    std::vector<std::int64_t> raiderDrops;
    // Frames of the raiders' attack events and of their deaths (back to the pool).
    std::vector<std::int64_t> attackEvents;
    std::vector<std::int64_t> raiderDeaths;
    Tavrilo::EnemySpawnerComponent* nest = nullptr;
    Tavrilo::HealthComponent* nestHealth = nullptr;
    Tavrilo::HealthComponent* totem = nullptr;
    std::optional<std::int64_t> nestOpened;
    std::optional<std::int64_t> nestDied;
    // The health bonuses the nest was given, in order.
    std::vector<std::int32_t> nestBonuses;

    void SetUp() override {
        ASSERT_TRUE(host.IsOpen());
        host->StartGame();
        for (frame = 0; frame < 3; ++frame) {
            host.Frame();
        }
        nest = host.ComponentNamed<Tavrilo::EnemySpawnerComponent>("Nest");
        nestHealth = host.ComponentNamed<Tavrilo::HealthComponent>("Nest");
        totem = host.ComponentNamed<Tavrilo::HealthComponent>("Totem");
        ASSERT_NE(nest, nullptr);
        ASSERT_NE(nestHealth, nullptr);
        ASSERT_NE(totem, nullptr);
        Kelbrin::GameEvent& bus = host.Bus();
        bus.OnCheckImmunityThenApplyDamage.Attach(
            [this](Tavrilo::HealthComponent& health, std::int32_t damage) {
                hits.push_back({frame, damage, health.owner->HasComponent<Tavrilo::PlayerComponent>(),
                                IsRaider(health)});
            });
        bus.OnEnemyAttackApplyDamage.Attach(
            [this](Tavrilo::EnemyAttackComponent&) { attackEvents.push_back(frame); });
        bus.OnRemovedEntity.Attach([this](Kelbrin::Entity& entity) {
            if (entity.HasComponent<Tavrilo::EnemyComponent>()) {
                raiderDeaths.push_back(frame);
            }
        });
        bus.OnSetUpgradedHealth.Attach([this](Tavrilo::HealthComponent& health, std::int32_t bonus) {
            if (&health == nestHealth) {
                nestBonuses.push_back(bonus);
            }
        });
        bus.OnDropResByHealth.Attach(
            [this](Tavrilo::ResObjComponent&, Tavrilo::HealthComponent& health, std::int32_t) {
                if (IsRaider(health)) {
                    raiderDrops.push_back(frame);
                }
            });
    }

    bool IsRaider(const Tavrilo::HealthComponent& health) const {
        return health.owner->HasComponent<Tavrilo::EnemyComponent>() && &health != totem;
    }

    void Run() {
        EXPECT_FALSE(nestHealth->canBeDamaged) << "sealed while the totem stands";
        for (; frame < RUN_FRAMES; ++frame) {
            host.Frame();
            if (!nestOpened && nestHealth->canBeDamaged) {
                nestOpened = frame;
            }
            if (!nestDied && nestHealth->isDead) {
                nestDied = frame;
            }
        }
    }
};

TEST_F(RaidCampRun, TheNestSpawnsRaidersThatWalkToTheHeroAndAttackIt) {
    Run();
    EXPECT_TRUE(host.recorder.Saw(
        {"OnStartEnemySpawner", "OnSetUpgradedHealth", "OnSpawnEntityFromPool", "OnSetEnemyMoveTarget",
         "OnPlayEnemyAnimationWalk", "OnEnemyMovePlayWalkVFX_R", "OnStartEnemyAttack",
         "OnPlayEnemyAnimationAttack", "OnDisallowEnemyMove", "OnEnemyAttackApplyDamage",
         "OnCheckImmunityThenApplyDamage", "OnAllowEnemyMove"}));
    EXPECT_EQ(host.recorder.Count("OnStartEnemySpawner"), 1) << "the start zone starts it once";
    EXPECT_EQ(host.recorder.Count("OnSetEnemyMoveTarget"), nest->maxEnemyToSpawn) << "every raider walks";
    EXPECT_EQ(nest->spawnedCount, nest->maxEnemyToSpawn);

    // The raiders' blows land on the hero with their attack power.
    const auto blow = std::find_if(hits.begin(), hits.end(), [](const Hit& h) { return h.onPlayer; });
    ASSERT_NE(blow, hits.end()) << "a raider hit the hero ";
    EXPECT_EQ(blow->damage, 8);
    EXPECT_NE(std::find(attackEvents.begin(), attackEvents.end(), blow->frame), attackEvents.end())
        << "from the attack clip's event";
    // Attacks start at most once per cool-down of 2.5 s on each raider, so far fewer than the frames asked.
    EXPECT_LT(host.recorder.Count("OnPlayEnemyAnimationAttack"), host.recorder.Count("OnStartEnemyAttack"));
}

TEST_F(RaidCampRun, TheHeroKillsTheRaidersWithItsCloseAttackAndSwingAndTheyDropCoins) {
    Run();
    const Tavrilo::PlayerComponent& player = *host.Bus().GetPlayer.Raise();
    const std::int32_t closePower =
        player.owner->GetComponent<Tavrilo::CloseAttackComponent>()->CurrentAttackPower();
    const std::int32_t swingPower = player.owner->GetComponent<Tavrilo::SwingComponent>()->currentAttackPower;
    ASSERT_NE(closePower, swingPower);
    bool closeHit = false;
    bool swingHit = false;
    for (const Hit& h : hits) {
        if (!h.onRaider) {
            continue;
        }
        closeHit = closeHit || h.damage == closePower;
        swingHit = swingHit || h.damage == swingPower;
    }
    EXPECT_EQ(raiderDeaths.size(), static_cast<std::size_t>(nest->maxEnemyToSpawn)) << "every raider fell";
    EXPECT_TRUE(closeHit) << "the close attack struck raiders";
    EXPECT_TRUE(swingHit) << "the swing struck raiders";
    EXPECT_TRUE(host.recorder.Saw({"OnPlayerAnimationCloseAttack", "OnStopPlayerAnimationCloseAttack"}));
    EXPECT_GE(raiderDrops.size(), 3u * static_cast<std::size_t>(nest->maxEnemyToSpawn))
        << "three coin drops per raider";
    EXPECT_TRUE(nest->spawnedEnemies.empty()) << "the dead raiders are forgotten";
}

TEST_F(RaidCampRun, TheBrokenTotemOpensTheNestWhichFallsAfterItsRaiders) {
    Run();
    ASSERT_TRUE(nestOpened.has_value()) << "the totem's death made the nest damageable";
    ASSERT_TRUE(nestDied.has_value()) << "the hero broke the nest";
    EXPECT_LT(*nestOpened, *nestDied);
    EXPECT_EQ(nestBonuses, (std::vector<std::int32_t>{nest->upgradedMaxHealth, 0}))
        << "the bonus at the start and its end with the fifth raider";
    EXPECT_EQ(nestHealth->upgradedMaxHealth, 0);
    EXPECT_EQ(host.recorder.Count("OnDeactivateEnemySpawner"), 1) << "the nest's death stops it";
    EXPECT_FALSE(nest->isActive);
    ASSERT_EQ(raiderDeaths.size(), static_cast<std::size_t>(nest->maxEnemyToSpawn));
    EXPECT_LT(raiderDeaths.back(), *nestDied) << "the nest falls after its raiders";
    EXPECT_TRUE(host.recorder.Saw({"OnSetHealthCanBeDamaged", "OnDeactivateEnemySpawner"}));
    EXPECT_EQ(host.recorder.Count("OnStartResurrecting"), 1) << "the totem stands again later";
}

// The broken nest marks the camp's future: the stored document keeps the ruins' branch instead of the camp's,
// and the next start finds the ruins and their sign where the camp stood, with no nest, totem or crates.
TEST_F(RaidCampRun, TheBrokenNestLeavesTheCampInRuinsFromTheNextStart) {
    Run();
    ASSERT_TRUE(nestDied.has_value());
    EXPECT_TRUE(TavriloTest::ShownAt(host->scenes(), "hub", "/RaiderCamp/Nest"))
        << "its ruin model, in session";
    host.Manager()->SaveGameData();
    const std::optional<std::string> stored = host->prefs().Get(Tavrilo::Singleton::SaveDataPath);
    ASSERT_TRUE(stored.has_value());
    const nlohmann::json records = nlohmann::json::parse(*stored)["gameSaveData"]["branchActivatorDatas"];
    const nlohmann::json ruins{{"id", "hub.branches"}, {"activeBranchesIDs", {"camp_ruins"}}};
    EXPECT_NE(std::find(records.begin(), records.end(), ruins), records.end()) << records;

    host.Close();
    host.Reopen();
    host->StartGame();
    host.Frames(5);
    EXPECT_EQ(host.ComponentNamed<Tavrilo::EnemySpawnerComponent>("Nest"), nullptr) << "no nest";
    for (const char* gone :
         {"/RaiderCamp/Nest", "/RaiderCamp/Totem", "/RaiderCamp/CampCrate_1", "/Branches/RaiderCamp/tents"}) {
        EXPECT_FALSE(TavriloTest::ShownAt(host->scenes(), "hub", gone)) << gone;
    }
    EXPECT_TRUE(TavriloTest::ShownAt(host->scenes(), "hub", "/Branches/CampRuins/ruins"));
    const auto* sign = host.ComponentNamed<Tavrilo::StaticDotPoleShowerComponent>("RuinsSign");
    ASSERT_NE(sign, nullptr) << "the ruins' sign stands, registered";
    EXPECT_EQ(sign->text, "The raiders are gone");
}

} // namespace
