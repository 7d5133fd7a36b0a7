/*
 * Checks the order in which a master system sets up, updates and removes the systems it owns.
 * Small recording systems append a line to one shared log from their callbacks, and the tests
 * compare that whole log, so a missing, extra or misplaced call fails. Building a master already
 * logs the SetupEvents calls of its recorders, which is why several tests clear the log after
 * construction. Systems are handed over as owning pointers in a roster, and roster order decides
 * call order.
 */
#include "framework/systems/MasterSystem.h"

#include <memory>
#include <string>
#include <vector>

#include "TestTypes.h"

using namespace KelbrinTest;
using Kelbrin::AGameSystem;
using Kelbrin::Entity;
using Kelbrin::MasterSystem;

namespace {

std::vector<std::string> calls;

class Recorder : public AGameSystem, public Kelbrin::IUpdateSystem, public Kelbrin::IFixedUpdateSystem {
    KELBRIN_SYSTEM(Recorder)

public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    // Handlers are attached here and not in the constructor because gameEvent is still null until
    // the master wires the system.
    void SetupEvents() override {
        calls.push_back(tag_ + ".SetupEvents");
        gameEvent->OnSpawnedEntity.Attach<&Recorder::OnSpawnedEntity>(this);
        gameEvent->OnRemovedEntity.Attach<&Recorder::OnRemovedEntity>(this);
    }
    void OnUpdate(float) override { calls.push_back(tag_ + ".OnUpdate"); }
    void OnFixedUpdate(float) override { calls.push_back(tag_ + ".OnFixedUpdate"); }
    // The logged number is the size of AGroup at the moment of the call, which tells whether the
    // entity manager handled the event before this system did.
    void OnSpawnedEntity(Entity&) {
        calls.push_back(tag_ + ".spawned:" + std::to_string(entityManager->GetEntityNumbers<AGroup>()));
    }
    void OnRemovedEntity(Entity&) {
        calls.push_back(tag_ + ".removed:" + std::to_string(entityManager->GetEntityNumbers<AGroup>()));
    }

private:
    std::string tag_;
};

class FixedOnly : public AGameSystem, public Kelbrin::IFixedUpdateSystem {
    KELBRIN_SYSTEM(FixedOnly)

public:
    void OnFixedUpdate(float) override { calls.push_back("fixed.OnFixedUpdate"); }
};

class QuickPre : public AGameSystem, public Kelbrin::IPreUpdateSystem {
    KELBRIN_SYSTEM(QuickPre)

public:
    void StartPreUpdate() override { calls.push_back("pre.Start"); }
    void OnPreUpdate(float) override { calls.push_back("pre.OnPreUpdate"); }
    bool IsFinishedPreUpdate() override { return true; }
};

// Needs three post-update calls before it reports finished.
class SlowPost : public AGameSystem, public Kelbrin::IPostUpdateSystem {
    KELBRIN_SYSTEM(SlowPost)

public:
    // Refills the counter at the start of a frame's post-update. Without it the counter would stay
    // at 0 and the system would count as finished straight away.
    void StarPostUpdate() override { remaining_ = 3; }
    void OnPostUpdate(float) override { --remaining_, calls.push_back("post.OnPostUpdate"); }
    bool IsFinishedPostUpdate() override { return remaining_ == 0; }

private:
    int remaining_ = 0;
};

struct MasterSystemTest : EntityFixture {
    // The log is global and outlives each fixture, so it is emptied before a test body runs.
    MasterSystemTest() { calls.clear(); }
};

// Moves the pointers in one at a time, in argument order, because a braced vector initialiser
// would have to copy them and a unique_ptr cannot be copied.
template <class... Ts> std::vector<std::unique_ptr<AGameSystem>> Roster(std::unique_ptr<Ts>... systems) {
    std::vector<std::unique_ptr<AGameSystem>> roster;
    (roster.push_back(std::move(systems)), ...);
    return roster;
}

using Calls = std::vector<std::string>;

} // namespace

TEST_F(MasterSystemTest, WiresAndSetsUpInRosterOrderAndRunsBothLoops) {
    MasterSystem master(Roster(std::make_unique<Recorder>("a"), std::make_unique<Recorder>("b")));
    EXPECT_EQ(calls, (Calls{"a.SetupEvents", "b.SetupEvents"}));
    EXPECT_EQ(master.updateSystemCount, 2);
    EXPECT_EQ(master.fixedUpdateSystemCount, 2);
    calls.clear();
    master.OnUpdate(0.016f);
    master.OnFixedUpdate(0.02f);
    EXPECT_EQ(calls, (Calls{"a.OnUpdate", "b.OnUpdate", "a.OnFixedUpdate", "b.OnFixedUpdate"}));
}

TEST_F(MasterSystemTest, EntityManagerServesTheEntityEventsBeforeAnySystem) {
    MasterSystem master(Roster(std::make_unique<Recorder>("a"), std::make_unique<Recorder>("b")));
    calls.clear();
    auto& holder = MakeEntityComponent<AComponent>();
    master.InitializeEntity({&holder});
    // The handlers see 0 although the event is raised directly, so the entity manager drops the
    // entity in its own handler, ahead of those of a and b.
    master.GetGameEvent().OnRemovedEntity.Raise(*holder.owner);
    EXPECT_EQ(calls, (Calls{"a.spawned:1", "b.spawned:1", "a.removed:0", "b.removed:0"}));
}

TEST_F(MasterSystemTest, PreUpdateFinishedAtOnceGetsNoCallAndPostUpdateRunsToCompletion) {
    MasterSystem master(Roster(std::make_unique<QuickPre>(), std::make_unique<SlowPost>()));
    master.OnUpdate(0.016f);
    // QuickPre reports finished right after its start, so OnPreUpdate is not reached. SlowPost
    // counts 3, 2, 1, 0 and gets its three calls within a single OnUpdate.
    EXPECT_EQ(calls, (Calls{"pre.Start", "post.OnPostUpdate", "post.OnPostUpdate", "post.OnPostUpdate"}));
}

TEST_F(MasterSystemTest, RemovedFixedStepSystemStopsFromTheNextStep) {
    auto fixed = std::make_unique<FixedOnly>();
    // Taken before ownership moves into the master. Removal outside a pass deletes the system, so
    // ref must not be used after RemoveSystem.
    FixedOnly& ref = *fixed;
    MasterSystem master(Roster(std::move(fixed)));
    master.OnFixedUpdate(0.02f);
    master.RemoveSystem(ref);
    master.OnFixedUpdate(0.02f);
    EXPECT_EQ(calls, (Calls{"fixed.OnFixedUpdate"}));
    EXPECT_EQ(master.systemsCount, 0);
    EXPECT_EQ(master.fixedUpdateSystemCount, 0);
}

TEST_F(MasterSystemTest, AddSystemNeitherWiresNorSetsUp) {
    MasterSystem master(Roster());
    auto added = std::make_unique<Recorder>("late");
    Recorder& ref = *added;
    master.AddSystem(std::move(added));
    EXPECT_TRUE(calls.empty());
    // A system added this way has no event bus yet, so it must not touch gameEvent until something
    // wires it.
    EXPECT_EQ(ref.gameEvent, nullptr);
    EXPECT_EQ(master.updateSystemCount, 1);
    // A system that is both lands only in the update list when added later.
    EXPECT_EQ(master.fixedUpdateSystemCount, 0);
}

TEST_F(MasterSystemTest, GameMainUpdaterWithoutMasterDoesNothing) {
    auto& updater = scene.CreateObject("u").AddBehaviour<Kelbrin::GameMainUpdater>();
    updater.Update(0.016f);
    MasterSystem master(Roster(std::make_unique<Recorder>("a")));
    calls.clear();
    updater.masterSystem = &master;
    updater.Update(0.016f);
    updater.FixedUpdate(0.02f);
    EXPECT_EQ(calls, (Calls{"a.OnUpdate", "a.OnFixedUpdate"}));
}
