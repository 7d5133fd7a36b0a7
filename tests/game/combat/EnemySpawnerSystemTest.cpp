// Enemy spawners: the initial delay and cool-down, the concurrent limit and the total, spawn points the
// player stands on, the grow animation that ends with the enemy sent to the player, the weighted draw and
// the spawner's own health bonus.
#include "game/combat/EnemySpawnerSystem.h"

#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "game/combat/Enemy.h"

using Tavrilo::EnemySpawnerComponent;
using Tavrilo::EnemySpawnerSystem;

namespace {

// Puts one spawner into the enemy world. An enemy is listed in spawnedEnemies while it still grows
// on its point, but Spawned() counts it later, when it is given its move target, so the two can
// differ for the same enemy.
struct EnemySpawner : TavriloTest::EnemyFixture {
    Tavrilo::Enemy kind;
    Kelbrin::EntityComponent* holder = nullptr;
    EnemySpawnerComponent* spawner = nullptr;

    // The base class has built enemyTemplate before this body runs. get() leaves the ownership
    // with the fixture, and as a base member the template also outlives kind.
    EnemySpawner() { kind.prefab.Set(enemyTemplate.get()); }

    // A spawner with a health at (0, 0, 10), points 3 apart along x, each with a trigger beside it.
    void MakeSpawner(int points, int maxConcurrent, int maxTotal) {
        holder = &world->MakeEntityComponent<EnemySpawnerComponent, Tavrilo::HealthComponent>();
        holder->GetSceneObject().SetPosition({0.0f, 0.0f, 10.0f});
        spawner = &TavriloTest::ComponentOf<EnemySpawnerComponent>(*holder);
        // With a single kind of weight 100 the draw has one possible result, so the tests below do
        // not depend on which kind is drawn.
        spawner->spawnProperties = {{&kind, 100}};
        spawner->maxConcurrentEnemyCount = maxConcurrent;
        spawner->maxEnemyToSpawn = maxTotal;
        spawner->upgradedMaxHealth = 300;
        for (int i = 0; i < points; ++i) {
            Platform::SceneObject& point = holder->GetSceneObject().AddChild("sp");
            point.SetLocalPosition({3.0f * static_cast<float>(i), 0.0f, 0.0f});
            Platform::SceneObject& zone = holder->GetSceneObject().AddChild("sp_zone");
            // For two points the spawn points stand at (0, 0, 10) and (3, 0, 10) in the world, and
            // their triggers at (0, 0, 11.5) and (3, 0, 11.5).
            zone.SetLocalPosition({3.0f * static_cast<float>(i), 0.0f, 1.5f});
            zone.AddBehaviour<Platform::SphereCollider>().SetTrigger(true);
            spawner->spawnPos.push_back({&point, &zone.AddBehaviour<Tavrilo::ColliderTriggerProxy>()});
        }
        // Registered last, when the limits, the points and their triggers are filled in, so that
        // the systems meet a finished spawner.
        world->Register(*holder);
    }
    // Hands the player's collider straight to the trigger proxy of point i. The player itself
    // stays at the origin, so the state lasts until the opposite call, and i must be below the
    // number of points made.
    void PlayerOnPoint(std::size_t i, bool inside) {
        Tavrilo::ColliderTriggerProxy& zone = *spawner->spawnPos[i].colliderProxy.Get();
        Platform::Collider& body = *player->gameObject->GetBehaviour<Platform::Collider>();
        inside ? zone.OnTriggerEnter(body) : zone.OnTriggerExit(body);
    }
    void Start() { world->bus().OnStartEnemySpawner.Raise(*spawner); }
    int Spawned() const { return world->recorder.Count("OnSetEnemyMoveTarget"); }
};

} // namespace

TEST_F(EnemySpawner, AfterTheInitialDelayOneEveryCoolDownUpToTheConcurrentLimitAndAFreedPlaceIsFilled) {
    MakeSpawner(3, 2, 10);
    Seconds(5.0f);
    EXPECT_EQ(spawner->spawnedCount, 0) << "not spawning before it is started";
    Start();
    // The initial delay is 1 s: nothing may be out at 0.9 s, and the first enemy must be out at
    // 1.1 s.
    Seconds(0.9f);
    EXPECT_EQ(spawner->spawnedCount, 0);
    Seconds(0.2f);
    EXPECT_EQ(spawner->spawnedCount, 1) << "1 s after the start";
    Seconds(3.0f);
    EXPECT_EQ(spawner->spawnedCount, 2) << "3 s later";
    // Three more cool-downs of 3 s pass here, so the limit of 2 is what holds the count, not the
    // timing.
    Seconds(9.0f);
    EXPECT_EQ(spawner->spawnedCount, 2) << "held at the concurrent limit";
    EXPECT_EQ(spawner->spawnedEnemies.size(), 2u);

    world->bus().OnApplyDamageUntilDie.Raise(
        *spawner->spawnedEnemies.front()->owner->GetComponent<Tavrilo::HealthComponent>());
    EXPECT_EQ(spawner->spawnedEnemies.size(), 1u) << "the dead enemy is forgotten";
    // A tenth of a second is far below the 3 s cool-down, so a third enemy now shows that the
    // cool-down kept running while the limit held the spawner back.
    Seconds(0.1f);
    EXPECT_EQ(spawner->spawnedCount, 3) << "its place is taken at once: the cool-down ran out long ago";
}

TEST_F(EnemySpawner, TheGrownEnemyLeavesItsPointAtFullSizeAndWalksToThePlayer) {
    MakeSpawner(1, 5, 10);
    Start();
    // Just past the 1 s delay, which catches the enemy about 0.05 s into its growth; the 0.6 s
    // further down carry it past the end.
    Seconds(1.05f);
    ASSERT_EQ(spawner->spawnedEnemies.size(), 1u);
    Kelbrin::Entity& enemy = *spawner->spawnedEnemies.front()->owner;
    Platform::SceneObject& point = *spawner->spawnPos[0].pos.Get();
    EXPECT_EQ(enemy.gameObject->Parent(), &point) << "it grows with its point";
    EXPECT_LT(point.LocalScale().x, 1.0f);
    EXPECT_EQ(Spawned(), 0);
    Seconds(0.6f);
    EXPECT_EQ(enemy.gameObject->Parent(), nullptr);
    EXPECT_FLOAT_EQ(point.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(enemy.gameObject->LocalScale().x, 1.0f);
    ASSERT_EQ(Spawned(), 1);
    EXPECT_EQ(Of<Tavrilo::EnemyMoveComponent>(enemy).target.Get(), player->gameObject);
}

TEST_F(EnemySpawner, APointThePlayerStandsOnIsNeverChosenAndWithAllTakenSpawningWaits) {
    MakeSpawner(2, 5, 10);
    PlayerOnPoint(0, true);
    PlayerOnPoint(1, true);
    Start();
    Seconds(4.0f);
    EXPECT_EQ(spawner->spawnedCount, 0);
    PlayerOnPoint(1, false);
    // Point 1 is free from here on, and the cool-down has long run out. Spawns at about 0, 3 and 6
    // s make three in 7 s, and a fourth would need 9 s.
    Seconds(7.0f);
    ASSERT_EQ(spawner->spawnedCount, 3);
    for (const auto& enemy : spawner->spawnedEnemies) {
        EXPECT_NE(enemy->owner->gameObject->Parent(), spawner->spawnPos[0].pos.Get());
    }
}

TEST_F(EnemySpawner, TheSpawnerCarriesItsHealthBonusWhileSpawningUntilItsLastEnemyIsOut) {
    // The concurrent limit of 5 lies above the total of 2, so the total alone ends the spawning.
    MakeSpawner(3, 5, 2);
    Tavrilo::HealthComponent& health = TavriloTest::ComponentOf<Tavrilo::HealthComponent>(*holder);
    Start();
    EXPECT_EQ(health.upgradedMaxHealth, 300);
    // The bonus raises the current health together with the maximum, and both drop back once the
    // second enemy is out at about 4 s.
    EXPECT_EQ(health.currentHealth, health.baseMaxHealth + 300);
    Seconds(1.1f);
    EXPECT_EQ(health.upgradedMaxHealth, 300);
    Seconds(3.0f);
    EXPECT_EQ(spawner->spawnedCount, 2);
    EXPECT_EQ(health.upgradedMaxHealth, 0) << "the last enemy of the activation is out";
    EXPECT_EQ(health.currentHealth, health.baseMaxHealth);
    Seconds(6.0f);
    EXPECT_EQ(spawner->spawnedCount, 2) << "the total is reached";

    // Deactivating and activating again restarts the totals and forgets the enemies in play.
    world->bus().OnDeactivateEnemySpawner.Raise(*spawner);
    // Activating does not spawn by itself: the spawner has to be started again, and the 1 s delay
    // applies anew. A count of 1 afterwards, not 3, shows that the old total was dropped.
    world->bus().OnActivateEnemySpawner.Raise(*spawner);
    EXPECT_TRUE(spawner->spawnedEnemies.empty());
    Start();
    Seconds(1.1f);
    EXPECT_EQ(spawner->spawnedCount, 1);
}

TEST(EnemySpawnerKinds, TheDrawTakesTheFirstKindWhoseRunningWeightExceedsTheNumber) {
    Tavrilo::Enemy raider;
    Tavrilo::Enemy pebble;
    EnemySpawnerComponent spawner;
    spawner.spawnProperties = {{&raider, 100}, {&pebble, 300}};
    struct Case {
        int r;
        const Tavrilo::Enemy* kind;
    };
    // The running weights are 100 and 400. 99 is below 100 and gives raider; 100 is not, but is
    // below 400, so it gives pebble, as does 399, the last number in range.
    for (const Case& c : {Case{0, &raider}, Case{99, &raider}, Case{100, &pebble}, Case{399, &pebble}}) {
        EXPECT_EQ(EnemySpawnerSystem::KindFor(spawner, c.r)->EnemyType(), c.kind) << c.r;
    }
    // No running weight exceeds 0 here, so the search finds nothing and falls back to the first
    // entry. With no entries at all the result is null, which a caller must expect.
    spawner.spawnProperties = {{&raider, 0}, {&pebble, 0}};
    EXPECT_EQ(EnemySpawnerSystem::KindFor(spawner, 0)->EnemyType(), &raider) << "all weights 0: the first";
    spawner.spawnProperties.clear();
    EXPECT_EQ(EnemySpawnerSystem::KindFor(spawner, 0), nullptr);
}
