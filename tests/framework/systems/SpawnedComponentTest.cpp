/*
 * Checks two helpers that react to a spawned entity by looking for one component type on it.
 * TakeFirstSpawned fills an empty handle with the first carrier's component, resets it and returns
 * it, and gives null in the other cases tried here. ResetSpawned keeps no handle and resets the
 * component of whichever entity it is given. The tests tell the outcomes apart by the returned
 * pointer and by resetCount.
 */
#include "framework/systems/SpawnedComponent.h"

#include <vector>

#include "TestTypes.h"

using namespace KelbrinTest;
using Kelbrin::Entity;
using Kelbrin::ResetSpawned;
using Kelbrin::TakeFirstSpawned;

namespace {

using SpawnedComponentTest = EntityFixture;

} // namespace

TEST_F(SpawnedComponentTest, TakeFirstKeepsTheFirstCarrierAndIgnoresTheRest) {
    Platform::Handle<AComponent> held;
    Entity& without = MakeEntity<BComponent>();
    Entity& first = MakeEntity<AComponent>();
    Entity& later = MakeEntity<AComponent, BComponent>();
    auto* firstA = first.GetComponent<AComponent>();

    EXPECT_EQ(TakeFirstSpawned(held, without), nullptr);
    EXPECT_FALSE(held);
    EXPECT_EQ(TakeFirstSpawned(held, first), firstA);
    EXPECT_EQ(TakeFirstSpawned(held, later), nullptr);
    // The first one coming back (from a pool) is neither taken again nor reset again.
    EXPECT_EQ(TakeFirstSpawned(held, first), nullptr);

    EXPECT_EQ(held.Get(), firstA);
    EXPECT_EQ(firstA->resetCount, 1);
    // A carrier that was not taken is left as it was, without a reset.
    EXPECT_EQ(later.GetComponent<AComponent>()->resetCount, 0);
}

TEST_F(SpawnedComponentTest, TakeFirstTakesTheNextCarrierOnceTheHeldOneIsDestroyed) {
    Platform::Handle<AComponent> held;
    auto& gone = MakeEntityComponent<AComponent>("gone");
    TakeFirstSpawned(held, *gone.ToEntity());
    // Deactivating stands for a return to the pool: the handle stays filled, so another carrier
    // could not take its place yet.
    gone.GetSceneObject().SetActive(false);
    EXPECT_TRUE(held) << "a pooled (inactive) entity keeps its component";

    scenes.Destroy(gone.GetSceneObject());
    scenes.FlushDestroyed();
    EXPECT_FALSE(held);
    Entity& next = MakeEntity<AComponent>();
    EXPECT_EQ(TakeFirstSpawned(held, next), next.GetComponent<AComponent>());
    EXPECT_EQ(held.Get(), next.GetComponent<AComponent>());
}

TEST_F(SpawnedComponentTest, ResetResetsEveryCarrierWithItsOwnResetOrTheOneGiven) {
    Entity& a = MakeEntity<AComponent>();
    Entity& b = MakeEntity<AComponent, BComponent>();
    Entity& without = MakeEntity<BComponent>();
    for (Entity* entity : {&a, &b, &without}) {
        ResetSpawned<AComponent>(*entity);
    }
    EXPECT_EQ(a.GetComponent<AComponent>()->resetCount, 1);
    EXPECT_EQ(b.GetComponent<AComponent>()->resetCount, 1);
    // An entity without the component gives null, which makes the call for it in the loop above
    // harmless.
    EXPECT_EQ(ResetSpawned<AComponent>(without), nullptr);

    std::vector<AComponent*> given;
    AComponent* returned = ResetSpawned<AComponent>(b, [&](AComponent& c) { given.push_back(&c); });
    EXPECT_EQ(returned, b.GetComponent<AComponent>());
    EXPECT_EQ(given, std::vector<AComponent*>{returned});
    // The 1 comes from the loop above; the call with a lambda added nothing to it.
    EXPECT_EQ(returned->resetCount, 1) << "a given reset replaces ResetRuntimeData";
    EXPECT_EQ(ResetSpawned<AComponent>(without, [&](AComponent& c) { given.push_back(&c); }), nullptr);
    EXPECT_EQ(given.size(), 1u);
}
