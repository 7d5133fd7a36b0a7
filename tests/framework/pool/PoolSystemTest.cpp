/*
 * Checks a pool that hands out built copies of a template on request over the bus. A copy whose
 * object is switched off is free to be handed out again; when none is free, a new one is made. The
 * removal event switches an entity's object off, which is what returns a copy. The list kept per
 * template holds the template's own component at index 0 and the copies after it, so its size is
 * one more than the number of copies.
 */
#include "framework/pool/PoolSystem.h"

#include <memory>
#include <vector>

#include "TestTypes.h"
#include "framework/systems/MasterSystem.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/TemplateRef.h"

using namespace KelbrinTest;
using Kelbrin::Entity;
using Kelbrin::EntityComponent;
using Kelbrin::PoolSystem;

namespace {

std::vector<std::unique_ptr<Kelbrin::AGameSystem>> PoolRoster() {
    std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems;
    systems.push_back(std::make_unique<PoolSystem>());
    return systems;
}

// The members build on one another in declaration order: the recorder on the log, the services on
// the log and scenes, the master on the services. The two references point into the master.
struct PoolSystemTest : EntityFixture {
    Platform::Log log{false};
    Platform::LogRecorder recorded{log};
    Platform::Services services{&scenes, &log};
    Kelbrin::MasterSystem master{PoolRoster(), &services};
    Kelbrin::GameEvent& bus = master.GetGameEvent();
    // The cast relies on the pool system being the first entry of the roster.
    PoolSystem& pool = static_cast<PoolSystem&>(*master.Systems()[0]);
    std::unique_ptr<Platform::ObjectTemplate> effect;
    Platform::TemplateRef<EntityComponent> hitVFXPrefab;

    PoolSystemTest() {
        // The position, the component value 4 and the child are there for the copies to reproduce.
        auto root = std::make_unique<Platform::SceneObject>("hitVFX");
        root->SetLocalPosition({0, 1, 0});
        root->AddBehaviour<EntityComponent>().Add<AComponent>().value = 4;
        root->AddChild("sparks");
        effect = std::make_unique<Platform::ObjectTemplate>("hitVFX", std::move(root));
        hitVFXPrefab.Set(effect.get());
    }

    Entity* Take() { return bus.OnSpawnEntityFromPool(hitVFXPrefab.Get()); }
    // A taker's round: take, register; later the end of its life.
    Entity* TakeAndSpawn() {
        Entity* e = Take();
        bus.OnSpawnedEntity(*e);
        return e;
    }
    // Looks up an existing list, so a request for the template has to come first.
    const auto& CopiesOfEffect() { return pool.pool.at(hitVFXPrefab.Get()); }
};

TEST_F(PoolSystemTest, FirstRequestMakesOneBuiltCopyPlacedAsTheTemplateIsStored) {
    Entity* e = Take();
    ASSERT_NE(e, nullptr);
    Platform::SceneObject& object = *e->gameObject;
    EXPECT_NE(&object, &effect->Root());
    EXPECT_EQ(object.GetScene(), &scene);
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.Position(), (Platform::Vec3{0, 1, 0}));
    EXPECT_EQ(object.ChildCount(), 1);
    EXPECT_EQ(e->GetComponent<AComponent>()->value, 4);
    // The template itself must stay unbuilt: its component has no owning entity, while the copy's
    // has.
    EXPECT_EQ(effect->Root().GetBehaviour<EntityComponent>()->owner, nullptr);

    ASSERT_EQ(CopiesOfEffect().size(), 2u);
    EXPECT_EQ(CopiesOfEffect()[0].Get(), hitVFXPrefab.Get());
    EXPECT_EQ(CopiesOfEffect()[1]->owner, e);
}

TEST_F(PoolSystemTest, TwoRequestsWithoutARemovalGiveTwoCopies) {
    Entity* first = TakeAndSpawn();
    Entity* second = TakeAndSpawn();
    EXPECT_NE(first, second);
    EXPECT_NE(first->gameObject, second->gameObject);
    // The template's entry plus two copies make 3.
    EXPECT_EQ(CopiesOfEffect().size(), 3u);
}

TEST_F(PoolSystemTest, ARemovedCopyIsHandedOutAgainSwitchedOnWithItsLastValues) {
    Entity* first = TakeAndSpawn();
    // Changed from the template's 4 to show that reuse does not reset components: whoever takes a
    // copy must set the values it relies on.
    first->GetComponent<AComponent>()->value = 9;
    bus.OnRemovedEntity(*first);
    EXPECT_FALSE(first->gameObject->ActiveSelf());
    EXPECT_EQ(master.GetEntityManager().GetEntityNumbers<AGroup>(), 0);

    Entity* again = Take();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject->ActiveSelf());
    EXPECT_EQ(again->GetComponent<AComponent>()->value, 9);
    EXPECT_EQ(CopiesOfEffect().size(), 2u);
}

TEST_F(PoolSystemTest, TheFirstFreeCopyInCreationOrderIsTaken) {
    Entity* a = TakeAndSpawn();
    Entity* b = TakeAndSpawn();
    Entity* c = TakeAndSpawn();
    // Freed in the opposite order to their creation, so a pool that went by the order or recency
    // of removal would give c first.
    bus.OnRemovedEntity(*c);
    bus.OnRemovedEntity(*b);
    EXPECT_EQ(Take(), b);
    EXPECT_EQ(Take(), c);
    // The first copy is still in use and the other two have just been taken, so a fourth copy is
    // made: with the template's entry that is 5.
    EXPECT_NE(Take(), a);
    EXPECT_EQ(CopiesOfEffect().size(), 5u);
}

TEST_F(PoolSystemTest, MissingTemplateLogsOnceAndGivesNoEntity) {
    EXPECT_EQ(bus.OnSpawnEntityFromPool(nullptr), nullptr);
    ASSERT_EQ(recorded.entries.size(), 1u);
    EXPECT_EQ(recorded.entries[0].type, Platform::LogType::Log);
    EXPECT_EQ(recorded.entries[0].message, "生成するprefabの割り当てがありません");
    // A null request must not leave an empty list behind.
    EXPECT_TRUE(pool.pool.empty());
}

// The removal handler works for an entity the pool did not make, so unpooled objects are switched
// off as well.
TEST_F(PoolSystemTest, RemovalSwitchesOffEntitiesThatWereNeverPooled) {
    Entity& placed = MakeEntity<AComponent>();
    bus.OnSpawnedEntity(placed);
    bus.OnRemovedEntity(placed);
    EXPECT_FALSE(placed.gameObject->ActiveSelf());
}

// Copies must be switched on explicitly, without touching the stored state of the template.
TEST_F(PoolSystemTest, ATemplateStoredSwitchedOffStillGivesCopiesThatStartSwitchedOn) {
    effect->Root().SetActive(false);
    Entity* e = Take();
    EXPECT_TRUE(e->gameObject->ActiveSelf());
    EXPECT_FALSE(effect->Root().ActiveSelf());
}

TEST_F(PoolSystemTest, CopiesThatWentWithAnUnloadedSceneAreDroppedNotHandedOut) {
    Platform::Scene& map = scenes.CreateScene("map");
    scenes.SetActive(map);
    Entity* onMap = TakeAndSpawn();
    // Freed before the unload, so this copy would be the next one handed out if its object still
    // existed.
    bus.OnRemovedEntity(*onMap);
    scenes.UnloadScene(map);
    scenes.SetActive(scene);

    Entity* fresh = Take();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject->GetScene(), &scene);
    // The template's entry and the fresh copy: the entry of the vanished one has been removed from
    // the list.
    EXPECT_EQ(CopiesOfEffect().size(), 2u);
}

} // namespace
