// Which chunks the entity manager registers an entity with: the manager remembers the chunks per component
// set, so these cases change an entity's set between registrations, mix sets, and build managers after
// another one has already filled its memory.
#include <vector>

#include "TestTypes.h"
#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "tests/DeathTestGuard.h"

using namespace KelbrinTest;
using Kelbrin::Entity;

namespace {

// The bus is declared above the manager because members are initialised in declaration order and
// the manager is built from it. Spawn and removal events raised on the bus are how the cases
// register and unregister entities.
struct EntityRegistrationTest : EntityFixture {
    Kelbrin::GameEvent bus;
    Kelbrin::EntityManager manager{bus};

    // The member counts of AGroup, BWithAGroup and DerivedAGroup.
    static std::vector<std::int32_t> Counts(const Kelbrin::EntityManager& m) {
        // Expectations compare these by position: {1, 1, 0} means one member in AGroup, one in
        // BWithAGroup and none in DerivedAGroup.
        return {m.GetEntityNumbers<AGroup>(), m.GetEntityNumbers<BWithAGroup>(),
                m.GetEntityNumbers<DerivedAGroup>()};
    }
    // Gives a built entity a new component of type T, as a component added after conversion would be.
    template <class T> static T& Grow(Entity& entity, Kelbrin::EntityComponent& holder) {
        // The holder creates the component, the entity lists it, and the owner pointer is then set
        // by hand to link back. Nothing is raised on the bus, so a manager gets no event about the
        // change until the entity is next spawned or removed.
        T& added = holder.Add<T>();
        entity.AddComponent(added);
        added.owner = &entity;
        return added;
    }
    // Keeps the order in which Foreach visits the members, so comparing the result checks order as
    // well as membership.
    std::vector<Entity*> MembersOfBWithA() {
        std::vector<Entity*> seen;
        manager.Foreach<BWithAGroup>([&](BWithAGroup& g) { seen.push_back(g.entity); });
        return seen;
    }
};

} // namespace

TEST_F(EntityRegistrationTest, EveryComponentSetJoinsExactlyTheGroupsOfItsTypesWhateverCameBefore) {
    struct Case {
        const char* name;
        Entity* entity;
        std::vector<std::int32_t> counts;
    };
    // Membership goes by exact type: a derived A counts for DerivedAGroup and not for AGroup.
    // BWithAGroup needs a B but takes an entity without an A, as the "B" row shows, and the empty
    // set joins none of the three.
    const std::vector<Case> cases = {
        {"A", &MakeEntity<AComponent>(), {1, 0, 0}},
        {"B", &MakeEntity<BComponent>(), {0, 1, 0}},
        {"A+B", &MakeEntity<AComponent, BComponent>(), {1, 1, 0}},
        {"derived A", &MakeEntity<DerivedAComponent>(), {0, 0, 1}},
        {"derived A+B", &MakeEntity<DerivedAComponent, BComponent>(), {0, 1, 1}},
        {"nothing", &MakeEntity<>(), {0, 0, 0}},
    };
    // Every set twice: the second round meets the chunks remembered for each set in the first.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            // Entities of earlier cases stay registered during a round, so the difference is
            // compared and not the total. For "A+B" the AGroup count goes from 1 to 2, which gives
            // the expected 1.
            const std::vector<std::int32_t> before = Counts(manager);
            bus.OnSpawnedEntity.Raise(*c.entity);
            const std::vector<std::int32_t> after = Counts(manager);
            for (std::size_t g = 0; g < after.size(); ++g) {
                EXPECT_EQ(after[g] - before[g], c.counts[g])
                    << c.name << ", group " << g << ", round " << round;
            }
        }
        // Empties the groups while keeping the entities, so the second round registers the same
        // objects from a clean start.
        for (const Case& c : cases) {
            bus.OnRemovedEntity.Raise(*c.entity);
        }
        EXPECT_EQ(Counts(manager), (std::vector<std::int32_t>{0, 0, 0})) << "round " << round;
    }
}

// A spawn and a removal with the set {A} come first, so that set has been met before the entity
// changes. On its return the groups must follow from the set it has now, {A, B}.
TEST_F(EntityRegistrationTest, APooledEntityThatGainedAComponentJoinsItsNewGroupOnReturn) {
    auto& holder = MakeEntityComponent<AComponent>();
    Entity& pooled = *holder.ToEntity();
    Entity& plain = MakeEntity<AComponent>();
    bus.OnSpawnedEntity.Raise(pooled);
    bus.OnRemovedEntity.Raise(pooled);

    Grow<BComponent>(pooled, holder);
    bus.OnSpawnedEntity.Raise(pooled);
    EXPECT_EQ(Counts(manager), (std::vector<std::int32_t>{1, 1, 0}));
    // The A that the entity had from the start must be paired with the new B in the same group
    // entry.
    manager.Foreach<BWithAGroup>([&](BWithAGroup& g) {
        EXPECT_EQ(g.entity, &pooled);
        EXPECT_EQ(g.data2, pooled.GetComponent<AComponent>());
    });

    // Another entity with the first set still joins the first set's groups only.
    bus.OnSpawnedEntity.Raise(plain);
    // AGroup goes from 1 to 2 and BWithAGroup stays at 1: what is remembered for {A} must not
    // change because one entity outgrew it.
    EXPECT_EQ(Counts(manager), (std::vector<std::int32_t>{2, 1, 0}));
}

// Here the set changes between a spawn and its removal, so the groups found at removal are not the
// ones that were joined.
TEST_F(EntityRegistrationTest, AComponentGainedWhileRegisteredLeavesOtherMembersOfItsGroupAlone) {
    auto& holder = MakeEntityComponent<AComponent>();
    Entity& grown = *holder.ToEntity();
    Entity& bMember = MakeEntity<BComponent>();
    bus.OnSpawnedEntity.Raise(grown);
    bus.OnSpawnedEntity.Raise(bMember);

    // The removal now finds BWithAGroup too, where grown was never added: it stays unpaired there.
    Grow<BComponent>(grown, holder);
    // AGroup drops from 1 to 0, while BWithAGroup keeps its single member. A removal that took out
    // some entry without checking whose it is would lose bMember here.
    bus.OnRemovedEntity.Raise(grown);
    EXPECT_EQ(Counts(manager), (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(MembersOfBWithA(), (std::vector<Entity*>{&bMember}));

    // The return registers grown with both groups, and it lands behind bMember, which kept its
    // place through the failed pairing.
    bus.OnSpawnedEntity.Raise(grown);
    EXPECT_EQ(Counts(manager), (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(MembersOfBWithA(), (std::vector<Entity*>{&bMember, &grown}));
}

// Both managers meet the same component set, {A, B}, on separate buses. Chunks remembered by the
// first must not receive entities that the second registers.
TEST_F(EntityRegistrationTest, AManagerBuiltLaterRegistersWithItsOwnChunks) {
    Entity& first = MakeEntity<AComponent, BComponent>();
    bus.OnSpawnedEntity.Raise(first);

    Kelbrin::GameEvent laterBus;
    Kelbrin::EntityManager later(laterBus);
    Entity& second = MakeEntity<AComponent, BComponent>();
    laterBus.OnSpawnedEntity.Raise(second);
    EXPECT_EQ(Counts(later), (std::vector<std::int32_t>{1, 1, 0}));
    EXPECT_EQ(later.GetFirst<BWithAGroup>(), &second);
    // The first manager still counts one member, and its first entry is still its own entity, so
    // nothing of the later registration reached it.
    EXPECT_EQ(Counts(manager), (std::vector<std::int32_t>{1, 1, 0}));
    EXPECT_EQ(manager.GetFirst<BWithAGroup>(), &first);

    // Removal has to find the right chunks too: the later manager goes back to zero while the
    // earlier one keeps its member.
    laterBus.OnRemovedEntity.Raise(second);
    EXPECT_EQ(Counts(later), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(Counts(manager), (std::vector<std::int32_t>{1, 1, 0}));
}

// The full manager registers the set {A, B} first, with both its groups. The partial manager then
// meets the same set but has a chunk for BWithAGroup alone.
TEST_F(EntityRegistrationTest, AManagerWithSomeChunksRegistersWithThoseOnly) {
    Entity& both = MakeEntity<AComponent, BComponent>();
    bus.OnSpawnedEntity.Raise(both);

    Kelbrin::GameEvent partBus;
    Kelbrin::EntityManager part(partBus, {Kelbrin::ECSDefinition::GetComponentGroupIDSlot<BWithAGroup>()});
    Entity& other = MakeEntity<AComponent, BComponent>();
    partBus.OnSpawnedEntity.Raise(other);
    EXPECT_EQ(part.GetEntityNumbers<BWithAGroup>(), 1);
    // The A is still paired into the entry although this manager was built without a chunk for
    // AGroup.
    EXPECT_EQ(part.Chunk<BWithAGroup>().At(0).data2, other.GetComponent<AComponent>());
    partBus.OnRemovedEntity.Raise(other);
    EXPECT_EQ(part.GetEntityNumbers<BWithAGroup>(), 0);
    EXPECT_EQ(Counts(manager), (std::vector<std::int32_t>{1, 1, 0}));
}

using EntityRegistrationDeathTest = EntityRegistrationTest;

// The suite alias ends in DeathTest, which makes GoogleTest run it ahead of the ordinary suites.
TEST_F(EntityRegistrationDeathTest, AskingForAGroupTheManagerWasBuiltWithoutIsCaught) {
    TAVRILO_SKIP_DEATH_TEST_UNDER_EMULATOR();
    Kelbrin::GameEvent partBus;
    Kelbrin::EntityManager part(partBus, {Kelbrin::ECSDefinition::GetComponentGroupIDSlot<BWithAGroup>()});
    // The statement runs in a child process, which must die with this text in its error output;
    // the test process itself carries on.
    EXPECT_DEATH(part.GetEntityNumbers<AGroup>(), "without the group's chunk");
}
