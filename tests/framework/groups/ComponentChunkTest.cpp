/*
 * Pins how the entity manager stores group members in chunks and walks them. Entities enter and
 * leave through the bus's spawn and removal events; a member keeps its index while it stays, and a
 * freed index is reused before the chunk grows. Much of the suite is about changing membership
 * during a pass, where the two forms of Foreach differ: the plain one fixes its end at the start,
 * the one with a delta time also reaches members appended on the way. The rest covers distance
 * queries, membership by component type and double registration.
 */
#include <vector>

#include "TestTypes.h"
#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "tests/DeathTestGuard.h"

using namespace KelbrinTest;
using Kelbrin::Entity;

namespace {

struct ComponentChunkTest : EntityFixture {
    Kelbrin::GameEvent bus;
    // Takes the bus on construction, so the bus must stay declared above it. It is then also
    // destroyed before the bus.
    Kelbrin::EntityManager manager{bus};

    // Raising the event is what registers the entity; MakeEntity alone leaves it unknown to the
    // manager.
    Entity& Spawn(Platform::Vec3 position = {}) {
        Entity& e = MakeEntity<AComponent>(position);
        bus.OnSpawnedEntity.Raise(e);
        return e;
    }
    // Also works on a removed entity, which still carries its last index. Tests use that to see
    // who took the index over.
    std::int32_t IndexOf(const Entity& e) const {
        return e
            .groupIds[static_cast<std::size_t>(Kelbrin::ECSDefinition::GetComponentGroupIDSlot<AGroup>())];
    }
    // The result is in index order, which differs from spawn order once freed indices are reused.
    std::vector<Entity*> Visited() {
        std::vector<Entity*> seen;
        manager.Foreach<AGroup>([&](AGroup& g) { seen.push_back(g.entity); });
        return seen;
    }
};

} // namespace

TEST_F(ComponentChunkTest, EmptiedChunkReportsNothingAndReusesTheLastFreedIndex) {
    Entity& a = Spawn();
    Entity& b = Spawn();
    bus.OnRemovedEntity.Raise(a);
    bus.OnRemovedEntity.Raise(b);
    EXPECT_EQ(manager.GetEntityNumbers<AGroup>(), 0);
    EXPECT_EQ(manager.GetFirst<AGroup>(), nullptr);
    Entity& c = Spawn();
    // b was removed last, so its index is handed out first.
    EXPECT_EQ(IndexOf(c), IndexOf(b));
}

TEST_F(ComponentChunkTest, FreedIndicesAreReusedLastInFirstOut) {
    std::vector<Entity*> members;
    for (int i = 0; i < 7; ++i) {
        members.push_back(&Spawn());
    }
    bus.OnRemovedEntity.Raise(*members[2]);
    bus.OnRemovedEntity.Raise(*members[5]);
    Entity& first = Spawn();
    Entity& second = Spawn();
    // Index 2 was freed before 5, so the newcomers get 5 first and then 2.
    EXPECT_EQ(IndexOf(first), 5);
    EXPECT_EQ(IndexOf(second), 2);
    EXPECT_EQ(manager.Chunk<AGroup>().At(5).data1, first.GetComponent<AComponent>());
}

TEST_F(ComponentChunkTest, UnpairedRemovalChangesNothing) {
    Entity& a = Spawn();
    Entity& b = Spawn();
    Entity& neverAdded = MakeEntity<AComponent>();
    bus.OnRemovedEntity.Raise(a);
    // The second removal must not free the index again. If it did, c and d would both be given
    // index 0.
    bus.OnRemovedEntity.Raise(a);
    bus.OnRemovedEntity.Raise(neverAdded);
    EXPECT_EQ(manager.GetEntityNumbers<AGroup>(), 1);
    Entity& c = Spawn();
    Entity& d = Spawn();
    EXPECT_EQ(IndexOf(c), IndexOf(a));
    EXPECT_EQ(IndexOf(d), 2);
    // c took over index 0 from a, b stayed at 1 and d was appended at 2.
    EXPECT_EQ(Visited(), (std::vector<Entity*>{&c, &b, &d}));
}

TEST_F(ComponentChunkTest, ForeachSeesTheCountAtTheStartAndTheNextPassSeesNewcomers) {
    for (int i = 0; i < 3; ++i) {
        Spawn();
    }
    int visits = 0;
    manager.Foreach<AGroup>([&](AGroup&) {
        if (visits++ == 0) {
            Spawn();
        }
    });
    // The member spawned in the first call lands at index 3, past the end that was fixed when the
    // pass began.
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(Visited().size(), 4u);
}

TEST_F(ComponentChunkTest, ForeachVisitsAFreedIndexReusedAheadAndSkipsOneRemovedAhead) {
    std::vector<Entity*> m;
    for (int i = 0; i < 4; ++i) {
        m.push_back(&Spawn());
    }
    bus.OnRemovedEntity.Raise(*m[2]);
    std::vector<Entity*> seen;
    Entity* newcomer = nullptr;
    manager.Foreach<AGroup>([&](AGroup& g) {
        seen.push_back(g.entity);
        if (g.entity == m[0]) {
            newcomer = &Spawn();              // takes index 2, ahead of the pass
            bus.OnRemovedEntity.Raise(*m[3]); // index 3, not reached yet
        }
    });
    // The pass starts with indices 0 to 3 and a gap at 2. The first call fills the gap and empties
    // index 3, so the newcomer is visited within the old range and m[3] is not.
    EXPECT_EQ(seen, (std::vector<Entity*>{m[0], m[1], newcomer}));
}

TEST_F(ComponentChunkTest, DeltaTimeForeachVisitsAppendedMembersInTheSamePass) {
    Spawn();
    int visits = 0;
    manager.Foreach<AGroup>(
        [&](AGroup&, float dt) {
            EXPECT_FLOAT_EQ(dt, 0.25f);
            if (visits++ == 0) {
                Spawn();
            }
        },
        0.25f);
    // The end is read afresh here, so the member spawned in the first call is visited too. The
    // check on visits keeps that visit from spawning another.
    EXPECT_EQ(visits, 2);
}

TEST_F(ComponentChunkTest, ForeachIfStopsAfterTheFirstFalse) {
    for (int i = 0; i < 4; ++i) {
        Spawn();
    }
    int visits = 0;
    // Gives true on the first member and false on the second. The member that answers false has
    // been visited, hence two.
    manager.ForeachIf<AGroup>([&](AGroup&) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);
}

TEST_F(ComponentChunkTest, DistanceQueriesIncludeTheBoundaryAndBreakTiesByIndex) {
    Entity& far = Spawn({10, 0, 0});
    Entity& left = Spawn({-2, 0, 0});
    Entity& right = Spawn({2, 0, 0});
    // Both neighbours are 2 away, and left wins with the lower index.
    EXPECT_EQ(manager.GetClosestEntityToPoint<AGroup>({0, 0, 0}), &left);
    EXPECT_EQ(manager.GetEntitiesCloseToPoint<AGroup>({0, 0, 0}, 2.0f),
              (std::vector<Entity*>{&left, &right}));
    // Leaves gaps at indices 1 and 2. The search has to skip them and not offer a removed entity
    // that was nearer.
    bus.OnRemovedEntity.Raise(left);
    bus.OnRemovedEntity.Raise(right);
    EXPECT_EQ(manager.GetClosestEntityToPoint<AGroup>({0, 0, 0}), &far);
}

// The group is led by BComponent, which a member must have. AComponent is a companion and its
// pointer may be null, so code that walks the group has to check data2.
TEST_F(ComponentChunkTest, MembershipFollowsTheFirstTypeAndCompanionsMayBeMissing) {
    Entity& onlyCompanion = MakeEntity<AComponent>();
    bus.OnSpawnedEntity.Raise(onlyCompanion);
    EXPECT_EQ(manager.GetEntityNumbers<BWithAGroup>(), 0);

    Entity& bOnly = MakeEntity<BComponent>();
    bus.OnSpawnedEntity.Raise(bOnly);
    Entity& both = MakeEntity<BComponent, AComponent>();
    bus.OnSpawnedEntity.Raise(both);
    std::vector<AComponent*> companions;
    manager.Foreach<BWithAGroup>([&](BWithAGroup& g) {
        EXPECT_NE(g.data1, nullptr);
        companions.push_back(g.data2);
    });
    EXPECT_EQ(companions, (std::vector<AComponent*>{nullptr, both.GetComponent<AComponent>()}));
}

TEST_F(ComponentChunkTest, DerivedComponentJoinsOnlyItsOwnGroup) {
    bus.OnSpawnedEntity.Raise(MakeEntity<DerivedAComponent>());
    EXPECT_EQ(manager.GetEntityNumbers<DerivedAGroup>(), 1);
    // Deriving from AComponent does not make the entity a member of the base's group.
    EXPECT_EQ(manager.GetEntityNumbers<AGroup>(), 0);
}

TEST_F(ComponentChunkTest, AnEntityRemovedThenRegisteredAgainIsOneMemberAgain) {
    Entity& a = MakeEntity<BComponent, AComponent>();
    Entity& b = Spawn();
    bus.OnSpawnedEntity.Raise(a);
    bus.OnRemovedEntity.Raise(a);
    bus.OnSpawnedEntity.Raise(a);
    // b was registered first and holds index 0. a had index 1, freed it and got it back, so it
    // appears once and in second place.
    EXPECT_EQ(Visited(), (std::vector<Entity*>{&b, &a}));
    EXPECT_EQ(manager.GetEntityNumbers<BWithAGroup>(), 1);
}

using ComponentChunkDeathTest = ComponentChunkTest;

TEST_F(ComponentChunkDeathTest, AnEntityRegisteredTwiceWithoutARemovalBetweenIsCaught) {
    TAVRILO_SKIP_DEATH_TEST_UNDER_EMULATOR();
    Entity& a = Spawn();
    Spawn();
    // The statement runs in a child process, so the abort leaves this process and its manager as
    // they were and the test can go on.
    EXPECT_DEATH(bus.OnSpawnedEntity.Raise(a), "registered twice");
    // At a later index too, and with the entity in two groups.
    Entity& both = MakeEntity<BComponent, AComponent>();
    bus.OnSpawnedEntity.Raise(both);
    EXPECT_DEATH(bus.OnSpawnedEntity.Raise(both), "registered twice");
}
