// The enemies as the shipped content authors them: the hub's navmesh under the places raiders walk, the
// raider template's tuning, the hero's gauntlets; and check-content on a tree with a broken value in every
// authored field of the enemies, spawners, close attack and weapons.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HubMap.h"
#include "app/CommandLine.h"
#include "framework/event/GameEvent.h"
#include "game/combat/CloseAttackComponent.h"
#include "game/combat/CloseAttackWeaponSwapperComponent.h"
#include "game/combat/EnemyAttackComponent.h"
#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/EnemySpawnerComponent.h"
#include "game/player/PlayerComponent.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scene.h"
#include "tests/kit/TestHost.h"

// Takes the fixture through the command line and compares the complete output, so a lost check, a
// changed wording or a new order fails.
TEST(EnemyContent, CheckContentNamesEveryBrokenEnemySpawnerCloseAttackAndWeaponField) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = Tavrilo::App::RunCommandLine(
        {"check-content", TavriloTest::RepositoryPath("tests/app/fixtures/broken_enemies").string()}, out,
        err);
    EXPECT_EQ(code, 1);
    // Prefixes for the three places that hold the faults: the raider template, the nest and the
    // hero. The hero's stops at the object, because some of its faults lie in its own behaviours
    // and others in a child's.
    const std::string t = "templates/enemy.raider.json: /behaviours/";
    const std::string nest = "scenes/camp.json: /objects/0/behaviours/0/components/0/";
    const std::string hero = "scenes/camp.json: /objects/1/";
    // Assets, templates and scenes follow one another, and within the template and the scene wrong
    // types come first, then references, then ranges. That is why the hero's missing targets stand
    // between the nest's references and the nest's negative numbers. A path that leads to no
    // object is "dangling", while one that reaches an object without the needed behaviour is a
    // "wrong target".
    const std::vector<std::string> expected = {
        "assets/enemies.json: /1/prefab: dangling reference: no template \"enemy.nowhere\"",
        t + "0/components/1/attackDistance: wrong value type: expected a number, got string",
        t + "0/components/3/attackableType: wrong value type: expected an integer, got string",
        t + "0/components/1/walkVFX_R: wrong target: \"/enemy.raider/model\" carries no ParticleEffect",
        t + "0/components/2/animator: wrong target: \"/enemy.raider/model\" carries no AnimationController",
        t + "0/components/3/collider: dangling reference: no object at \"/enemy.raider/attack_zone\"",
        t + "0/components/1/updatePathInterval: must not be negative",
        t + "0/components/3/attackPower: must not be negative",
        t + "0/components/3/cooldownDuration: must not be negative",
        t + "1/speed: must not be negative",
        nest + "maxConcurrentEnemyCount: wrong value type: expected an integer, got number",
        nest + "spawnProperties/1/enemyType: dangling reference: no asset \"enemy.golem\"",
        nest + "startSpawningCollider: dangling reference: no object at \"/Nest/start_zone\"",
        nest + "startSpawningVFXPrefab: dangling reference: no template \"fx.nowhere\"",
        nest + "spawnPos/0/colliderProxy: dangling reference: no object at \"/Nest/sp9_zone\"",
        hero + "behaviours/0/components/0/colliderProxy: wrong target: \"/Hero/zone\" carries no "
               "ColliderTriggerProxy",
        hero + "behaviours/0/components/0/hitVFXPrefab: dangling reference: no template \"fx.hit\"",
        hero + "behaviours/0/components/1/weaponPos: dangling reference: no object at \"/Hero/hand\"",
        hero + "children/1/behaviours/0/components/0/hitVFXPos: dangling reference: no object at "
               "\"/Hero/gauntlet/tip\"",
        nest + "spawnProperties/0/probability: must not be negative",
        nest + "maxEnemyToSpawn: must not be negative",
        nest + "spawnInitialCooldownDuration: must not be negative",
        nest + "spawnCooldownDuration: must not be negative",
        nest + "upgradedMaxHealth: must not be negative",
        nest + "spawnAnimationDuration: must be above 0",
        hero + "behaviours/0/components/0/baseAttackPower: must not be negative",
        hero + "behaviours/0/components/0/swingKnockbackForce: must not be negative",
        hero + "children/1/behaviours/0/components/0/baseAttackPower: must not be negative",
    };
    // Joined into one text, so a mismatch shows the whole list and the order counts as well.
    std::string lines;
    for (const std::string& line : expected) {
        lines += line + "\n";
    }
    EXPECT_EQ(out.str(), lines + "check-content: 28 problems in " +
                             TavriloTest::RepositoryPath("tests/app/fixtures/broken_enemies").string() +
                             "\n");
}

// Puts an agent on each listed place and asks whether it found the mesh there, so a gap in the
// walkable ground is noticed without playing the route.
TEST(EnemyContent, TheHubsNavmeshLiesUnderTheCampThePathToTheRaidersAndTheirCamp) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(3);
    // Looked up after a few frames because the hub is loaded by the starting game, and asserted
    // because the probes are created in it.
    Platform::Scene* hub = host->scenes().ByName("hub");
    ASSERT_NE(hub, nullptr);
    // Map points (x, z): the camp, the walk north past the smithy, the raider camp's entry, its spawn points
    // and the ground before the nest.
    const Platform::Vec3 places[] = {{0, 0, 0},    {-2, 0, 20},  {-1, 0, 38},  {-22, 0, 40},
                                     {-34, 0, 42}, {-27, 0, 51}, {-34, 0, 51}, {-30, 0, 42}};
    for (const Platform::Vec3& place : places) {
        Platform::SceneObject& probe = hub->CreateObject("probe");
        // The places are in map axes, which are turned by 45 degrees against the world, so they
        // are rotated before use. The probe is placed before the agent is added, so the agent
        // starts from the place under test and not from where the object was created.
        probe.SetPosition(Platform::Quat::Euler(0.0f, -45.0f, 0.0f) * place);
        Platform::NavAgent& agent = probe.AddBehaviour<Platform::NavAgent>();
        // EXPECT lets the loop go on, so one run reports all the points that are off the mesh.
        EXPECT_TRUE(agent.IsOnNavMesh()) << "map point " << place.x << ", " << place.z;
        // HubMapPoint brings the agent's position back to map axes for the comparison. Being on
        // the mesh is not enough: an agent drawn to walkable ground half a metre away or more
        // would pass the line above but fails here.
        EXPECT_LT(Platform::Vec3::Distance(TavriloTest::HubMapPoint(agent.Position()), place), 0.5f);
    }
}

TEST(EnemyContent, TheNestSpawnsTheRaidersOfTheCampAndTheHeroWearsItsGauntlets) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(3);
    const auto* nest = host.ComponentNamed<Tavrilo::EnemySpawnerComponent>("Nest");
    ASSERT_NE(nest, nullptr);
    // These numbers repeat the authored tuning on purpose: at most 3 raiders at once, 5 in all,
    // from 3 spawn points. Retuning the camp means changing them here too.
    EXPECT_FALSE(nest->isAutoStart);
    EXPECT_EQ(nest->maxEnemyToSpawn, 5);
    EXPECT_EQ(nest->maxConcurrentEnemyCount, 3);
    EXPECT_EQ(nest->spawnPos.size(), 3u);
    ASSERT_EQ(nest->spawnProperties.size(), 1u);
    // The chain goes from the nest through its only spawn entry to the enemy asset and on to its
    // prefab, so a broken link at any step ends the test before it is dereferenced.
    const Tavrilo::Enemy* raider = nest->spawnProperties[0].EnemyType();
    ASSERT_NE(raider, nullptr);
    EXPECT_EQ(raider->ID(), "enemy.raider");
    Kelbrin::EntityComponent* prefab = raider->Prefab().Get();
    ASSERT_NE(prefab, nullptr);
    // Filled in by the lookups below. They read the prefab itself, so the raider's values are
    // checked without waiting for one to spawn.
    const Tavrilo::EnemyMoveComponent* move = nullptr;
    const Tavrilo::EnemyAttackComponent* attack = nullptr;
    ASSERT_TRUE(prefab->TryGetComponentRaw(move));
    ASSERT_TRUE(prefab->TryGetComponentRaw(attack));
    EXPECT_FLOAT_EQ(move->attackDistance, 2.2f);
    EXPECT_FLOAT_EQ(move->agent->speed, 3.5f);
    EXPECT_EQ(attack->attackPower, 8);
    EXPECT_FLOAT_EQ(attack->cooldownDuration, 2.5f);
    // Equality and not a test of one flag: a raider that could hit the player and something else
    // as well would fail.
    EXPECT_EQ(attack->attackableType, Tavrilo::TargetType::Player) << "raiders do not farm trees";

    const Kelbrin::Entity& hero = *host.Bus().GetPlayer.Raise()->owner;
    const auto& closeAttack = *hero.GetComponent<Tavrilo::CloseAttackComponent>();
    const auto& swapper = *hero.GetComponent<Tavrilo::CloseAttackWeaponSwapperComponent>();
    // Asserted first, because the next lines read the weapon's fields.
    ASSERT_TRUE(swapper.currentWeapon) << "the gauntlet under the left hand";
    // Compared with the weapon and not with a fixed number, so the test shows that the hero's
    // attack has taken over power and hit point from the gauntlet, and survives a retuning of it.
    EXPECT_EQ(closeAttack.baseAttackPower, swapper.currentWeapon->baseAttackPower);
    EXPECT_EQ(closeAttack.hitVFXPos.Get(), swapper.currentWeapon->hitVFXPos.Get());
    // The attack needs both links set in the content: the trigger proxy and the animation event.
    EXPECT_TRUE(closeAttack.colliderProxy);
    EXPECT_TRUE(closeAttack.animationEvent);
}
