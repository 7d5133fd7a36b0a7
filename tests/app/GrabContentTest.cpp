// The grabbables as the shipped content authors them, and check-content on a tree with broken grabbable,
// spawner, grab and debris fields.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HubMap.h"
#include "app/CommandLine.h"
#include "framework/event/GameEvent.h"
#include "game/combat/HealthComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/GrabbableSpawnerComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "tests/kit/TestHost.h"

// Checks grabbable content from two sides: a command-line content check on a deliberately broken
// tree, and a running hub game in which spawners have stocked their points. The broken tree must
// give exit code 1 and its problems as lines in a fixed order, compared one by one, so a reordered
// report fails as a missing one does. The hub tests find their objects by scene object name and
// reach components through the entity holder's owner, which is why holders without an owner are
// skipped. Frames have to run between starting the game and reading spawned objects.
TEST(GrabContent, CheckContentNamesEveryBrokenGrabbableSpawnerGrabAndDebrisField) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = Tavrilo::App::RunCommandLine(
        {"check-content", TavriloTest::RepositoryPath("tests/app/fixtures/broken_grabbables").string()}, out,
        err);
    EXPECT_EQ(code, 1);
    const std::vector<std::string> expected = {
        "assets/grabbables.json: /0/prefab: dangling reference: no template \"grab.missing\"",
        "templates/exploder.log.json: /behaviours/0/components/0/explosionForce: wrong value type: expected "
        "a "
        "number, got array",
        "templates/exploder.log.json: /behaviours/0/components/0/partTranforms/0: dangling reference: no "
        "object "
        "at \"/exploder.log/shard\"",
        "templates/grab.log.json: /behaviours/0/components/0/scales/0/scale: unknown field \"scale\" of a "
        "list "
        "element",
        "templates/grab.log.json: /behaviours/0/components/0/meshes/0/healths/0/mesh: wrong value type: "
        "expected a string, got number",
        "templates/grab.log.json: /behaviours/0/components/0/maxApplyDamageCount: wrong value type: expected "
        "an "
        "integer, got string",
        "templates/grab.log.json: /behaviours/0/components/0/attackCollider: dangling reference: no object "
        "at "
        "\"/grab.log/strike\"",
        "templates/grab.log.json: /behaviours/0/components/0/meshes/0/renderer: wrong target: "
        "\"/grab.log/model\" "
        "carries no MeshRenderer",
        "templates/grab.log.json: /behaviours/0/components/0/selfExploderPrefab: dangling reference: no "
        "template "
        "\"exploder.nowhere\"",
        "scenes/pile.json: /objects/0/behaviours/0/components/0/itemTypes/1: dangling reference: no asset "
        "\"grabbable.nothing\"",
        "scenes/pile.json: /objects/0/behaviours/0/components/0/spawnPointParent: dangling reference: no "
        "object "
        "at \"/LogPile/points\"",
        "scenes/pile.json: /objects/0/behaviours/0/components/1/ropeCoilPrefab: dangling reference: no "
        "template "
        "\"rope.coil\"",
    };
    std::istringstream lines(out.str());
    std::string line;
    for (const std::string& problem : expected) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, problem);
    }
}

// At the start the hub's three piles fill every point with their kind; the logs and barrels weigh what the
// bare rope lifts, the boulders need the first rope upgrade; every kind carries the coil's rope points.
TEST(GrabContent, TheHubsPilesAreStockedAtTheStart) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(3);
    struct Pile {
        Platform::Vec3 at;
        int points;
        const char* kind;
        std::int32_t weight;
    };
    // Positions are map-local metres, as in the hub's layout, not world positions. The key is the
    // scene object's name, so renaming a pile in the content means renaming it here.
    const std::map<std::string, Pile> piles = {
        {"LogPile", {{-8.0f, 0.0f, 13.0f}, 3, "grab.log", 1}},
        {"BoulderPile", {{15.0f, 0.0f, 30.0f}, 2, "grab.boulder", 2}},
        {"BarrelRack", {{-16.0f, 0.0f, 34.0f}, 2, "grab.barrel", 1}},
    };
    // Counts the piles met, because the checks in the loop run only for names that match. Without
    // the count a pile missing from the scene would pass unnoticed.
    int found = 0;
    for (Kelbrin::EntityComponent* holder : host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        const auto pile = piles.find(holder->GetSceneObject().name);
        // The owner is dereferenced below to reach the spawner, so a holder with no entity behind
        // it must be passed over here.
        if (pile == piles.end() || holder->owner == nullptr) {
            continue;
        }
        ++found;
        SCOPED_TRACE(pile->first);
        const auto& spawner = *holder->owner->GetComponent<Tavrilo::GrabbableSpawnerComponent>();
        // The world position is turned back into map coordinates first. The turn by 45 degrees
        // leaves rounding in the floats, hence a distance below a millimetre and not an exact
        // match.
        EXPECT_LT(Platform::Vec3::Distance(TavriloTest::HubMapPoint(holder->GetSceneObject().Position()),
                                           pile->second.at),
                  1e-3f);
        // Compared before the loop over the points: a spawner with no points would otherwise pass
        // the loop without one check. As an ASSERT it ends the whole test, not just this pile.
        ASSERT_EQ(static_cast<int>(spawner.spawnPoints.size()), pile->second.points);
        for (const auto& point : spawner.spawnPoints) {
            const Tavrilo::GrabbableComponent* grabbable = point.Grabbable.Get();
            ASSERT_NE(grabbable, nullptr);
            EXPECT_EQ(grabbable->owner->gameObject->name, pile->second.kind);
            EXPECT_EQ(grabbable->weight, pile->second.weight);
            EXPECT_EQ(grabbable->ropePos.size(), 6u);
        }
    }
    EXPECT_EQ(found, 3);
    const auto& grab = *host.Bus().GetPlayer.Raise()->owner->GetComponent<Tavrilo::SwingGrabComponent>();
    // A starting weight of 1 matches the logs and barrels (weight 1) and stays below the boulders
    // (weight 2). Changing a weight in the table above has to keep this relation.
    EXPECT_EQ(grab.CurrentGrabWeight(), 1);
    EXPECT_TRUE(grab.ropeCoilPrefab);
    EXPECT_NE(grab.releaseTargetPosY.Get(), nullptr);
}

// A barrel taken on the rope arms its blast; worn out, it breaks into debris and explodes, hurting the oak
// it stands beside with the blast's attack.
TEST(GrabContent, AWornOutBarrelExplodesOnTheOakBesideIt) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(3);
    Tavrilo::GrabbableComponent* barrel = nullptr;
    Tavrilo::HealthComponent* oak = nullptr;
    for (Kelbrin::EntityComponent* holder : host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        if (holder->owner == nullptr) {
            continue;
        }
        if (holder->GetSceneObject().name == "BarrelRack") {
            // The rack has two points and the first one's barrel is enough. The pointer stays
            // usable after the barrel leaves the rack, since the test moves that same object.
            barrel = holder->owner->GetComponent<Tavrilo::GrabbableSpawnerComponent>()
                         ->spawnPoints[0]
                         .Grabbable.Get();
        }
        if (holder->GetSceneObject().name == "Oak_04") {
            oak = holder->owner->GetComponent<Tavrilo::HealthComponent>();
        }
    }
    ASSERT_NE(barrel, nullptr);
    ASSERT_NE(oak, nullptr);
    // Grown out of its point, the barrel is carried beside the oak and taken on the rope there.
    host.Frames(60);
    Platform::SceneObject& object = *barrel->owner->gameObject;
    // Detached from its parent before it is placed, so that the position set next is the barrel's
    // own and no longer follows the spawn point.
    object.SetParent(nullptr, true);
    // 1.5 to the side and 0.6 up from the oak's position, close enough for the blast to reach it.
    // Moving the barrel further out can make the damage check at the end fail.
    object.SetPosition(oak->owner->gameObject->Position() + Platform::Vec3{1.5f, 0.6f, 0.0f});
    host.Bus().OnSetGrabbableAsGrabbed.Raise(*barrel);
    host.Frames(2);
    // Read after the grab and its two frames, just before the wear begins, so that the difference
    // taken at the end covers only what the loop below causes.
    const std::int32_t oakHealth = oak->currentHealth;
    // Raises the count as often as the content allows, so the last pass is the one that breaks the
    // barrel. No frame runs between that raise and the checks: breaking, hiding and the damage
    // must all happen inside the raise.
    for (int i = 0; i < barrel->maxApplyDamageCount; ++i) {
        host.Bus().OnIncreaseGrabbableApplyDamageCountByOne.Raise(*barrel);
    }
    EXPECT_TRUE(barrel->isBroken);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(host.recorder.Saw({"OnEnableExplosionCollider", "OnSpawnSelfExploder", "OnExplode",
                                   "OnPassImmunityThenApplyDamage", "OnDisableExplosionCollider"}));
    // The blast takes 40, but an oak with less left can lose only what it has: 100 health must
    // drop by 40, 25 health by 25.
    EXPECT_EQ(oakHealth - oak->currentHealth, std::min(oakHealth, 40));
}
