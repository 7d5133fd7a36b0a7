// Branches switched on and off as a whole, restored from the stored record, and stored with their future
// states for the next start.
#include "game/progression/BranchActivatorSystem.h"

#include <gtest/gtest.h>

#include "game/common/GameData.h"
#include "game/economy/ResObjComponent.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::BranchActivatorComponent;
using Tavrilo::GameData;
using State = Tavrilo::BranchActivatorFutureActiveState;
using TavriloTest::ComponentOf;

namespace {

// Runs the branch activator system on one activator with two branches. SetUpActivator loads the
// record and registers the activator; a test then raises bus events on it and checks the objects'
// active flags, the size of the entity group and the recorder's counts. Saved writes the state
// back into the same gameData the record was loaded from, so a second set-up can begin with what
// the first one stored. The pointers are null until SetUpActivator has run.
struct BranchActivatorSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Tavrilo::BranchActivatorSystem>();
    GameData gameData;
    BranchActivatorComponent* activator = nullptr;
    Kelbrin::EntityComponent* campEntity = nullptr;
    Platform::SceneObject* tents = nullptr;
    Platform::SceneObject* ruins = nullptr;

    // An activator with the branches "camp" (an entity and an object, initially active) and "ruins" (an
    // object), both authored off; its stored record, if any, is loaded first.
    void SetUpActivator(std::vector<GameData::BranchActivatorData> stored, bool isSaveable = true) {
        // The record has to be loaded before the activator is registered, since registration is
        // when the branches are opened or left closed.
        gameData.Save().branchActivatorDatas = std::move(stored);
        world->master().Load(gameData);
        // Made but not registered: unless a test registers it itself, it joins its group only when
        // its branch opens.
        campEntity = &world->MakeEntityComponent<Tavrilo::ResObjComponent>();
        campEntity->GetSceneObject().SetActive(false);
        tents = &world->scene().CreateObject("tents");
        tents->SetActive(false);
        ruins = &world->scene().CreateObject("ruins");
        ruins->SetActive(false);
        auto& holder = world->MakeEntityComponent<BranchActivatorComponent>();
        activator = &ComponentOf<BranchActivatorComponent>(holder);
        activator->isSaveable = isSaveable;
        // The key by which the activator finds its own record among the stored ones.
        activator->id = "hub.branches";
        activator->branches.resize(2);
        activator->branches[0].id = "camp";
        activator->branches[0].isInitiallyActive = true;
        activator->branches[0].ecs = {campEntity};
        activator->branches[0].gos = {tents};
        activator->branches[1].id = "ruins";
        activator->branches[1].gos = {ruins};
        world->Register(holder);
    }
    // Includes whatever the set-up announced, so tests compare it with an earlier reading instead
    // of a fixed number.
    int Registered() const { return world->recorder.Count("OnSpawnedEntity"); }
    std::vector<GameData::BranchActivatorData> Saved() {
        world->master().Save(gameData);
        return gameData.Save().branchActivatorDatas;
    }
};

} // namespace

TEST_F(BranchActivatorSystemTest, WithoutARecordTheInitiallyActiveBranchesOpenAndAreStored) {
    SetUpActivator({});
    EXPECT_TRUE(campEntity->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(tents->ActiveSelf());
    EXPECT_FALSE(ruins->ActiveSelf());
    EXPECT_EQ(world->entities().GetEntityNumbers<Tavrilo::ResObjComponentGroup>(), 1);
    // A record lists only the branches that are on; "ruins" is stored as off by being absent.
    EXPECT_EQ(Saved(), (std::vector<GameData::BranchActivatorData>{{"hub.branches", {"camp"}}}));
}

TEST_F(BranchActivatorSystemTest, TheStoredRecordDecidesAndIdsOfGoneBranchesAreIgnored) {
    // The first record also names "camp" but belongs to another activator, so it must not open the
    // branch here. The activator's own record leaves "camp" out, which outweighs its initially
    // active flag, and "gone" matches no branch.
    SetUpActivator({{"other", {"camp"}}, {"hub.branches", {"ruins", "gone"}}});
    EXPECT_FALSE(campEntity->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(ruins->ActiveSelf());
    EXPECT_EQ(world->entities().GetEntityNumbers<Tavrilo::ResObjComponentGroup>(), 0);
}

TEST_F(BranchActivatorSystemTest, ActivationAndDeactivationAreIdempotentAndMoveTheEntityInAndOut) {
    SetUpActivator({});
    // Read after the set-up, which has already opened "camp" and registered its entity.
    const int registered = Registered();
    world->bus().OnActivateBranch.Raise(*activator, "camp");
    EXPECT_EQ(Registered(), registered) << "an active branch is not announced again";
    world->bus().OnDeactivateBranch.Raise(*activator, "camp");
    world->bus().OnDeactivateBranch.Raise(*activator, "camp");
    // Two events but one removal: the second finds the branch already off.
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
    EXPECT_FALSE(campEntity->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(tents->ActiveSelf());
    EXPECT_EQ(world->entities().GetEntityNumbers<Tavrilo::ResObjComponentGroup>(), 0);
    // No branch has this id, so the event must change nothing and leave the next one to work as
    // usual.
    world->bus().OnActivateBranch.Raise(*activator, "nothing");
    world->bus().OnActivateBranch.Raise(*activator, "camp");
    EXPECT_EQ(world->entities().GetEntityNumbers<Tavrilo::ResObjComponentGroup>(), 1);
}

TEST_F(BranchActivatorSystemTest, AnEntityAlreadyRegisteredIsNotAnnouncedTwice) {
    // A record with an empty list is not the same as no record: it keeps "camp" closed although
    // the branch is initially active.
    SetUpActivator({{"hub.branches", {}}});
    // Registered by someone else first (a map load or a pool), then its branch opens.
    world->Register(*campEntity);
    // Read after the manual registration, so a second announcement by the opening branch would
    // show as a difference.
    const int registered = Registered();
    world->bus().OnActivateBranch.Raise(*activator, "camp");
    EXPECT_EQ(Registered(), registered);
    EXPECT_EQ(world->entities().GetEntityNumbers<Tavrilo::ResObjComponentGroup>(), 1);
}

TEST_F(BranchActivatorSystemTest,
       FutureStatesChangeWhatIsStoredNotTheSceneAndUnsaveableActivatorsStoreNothing) {
    SetUpActivator({});
    world->bus().OnSetBranchFutureState.Raise(*activator, "camp", State::Deactive);
    world->bus().OnSetBranchFutureState.Raise(*activator, "ruins", State::Active);
    EXPECT_TRUE(tents->ActiveSelf());
    EXPECT_FALSE(ruins->ActiveSelf());
    // The reverse of the scene: "camp" is on but stored as off, and "ruins" is off but stored as
    // on.
    EXPECT_EQ(Saved(), (std::vector<GameData::BranchActivatorData>{{"hub.branches", {"ruins"}}}));

    auto second = TavriloTest::TestWorld::With<Tavrilo::BranchActivatorSystem>();
    // Replacing the world destroys the old one with its entities, so the pointers into it are
    // stale until SetUpActivator sets them again.
    world = std::move(second);
    // The record passed in lists only "ruins", so open tents can come only from the initially
    // active flag.
    SetUpActivator(gameData.Save().branchActivatorDatas, false);
    EXPECT_TRUE(tents->ActiveSelf()) << "an unsaveable activator ignores the record";
    // Emptied first, because the old record would otherwise still be there and hide whether Save
    // added one.
    gameData.Save().branchActivatorDatas.clear();
    EXPECT_TRUE(Saved().empty());
}
