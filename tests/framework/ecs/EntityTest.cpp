/*
 * Pins how an entity is built from the component list of its holder: ToEntity hands back the same
 * entity on a repeated call, files the components under their registered ids and sets their owner.
 * The ids and counts rest on the registry that is already filled when a test body starts, so a
 * change to the listed test types must be followed by the numbers in the first test. The later
 * tests build a holder through the fixture, call ToEntity where they need an entity, and read it
 * back by typed lookup, by bits or through the raw list.
 */
#include "TestTypes.h"
#include "tests/DeathTestGuard.h"

using namespace KelbrinTest;
using Kelbrin::ComponentBits;
using Kelbrin::ECSDefinition;

using EntityTest = EntityFixture;

TEST_F(EntityTest, RegistryGivesDenseIdsInOrderAndInitTwiceChangesNothing) {
    EXPECT_EQ(ECSDefinition::ComponentCount, 5);
    EXPECT_EQ(ECSDefinition::GetComponentId<BComponent>(), 1);
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot<DerivedAGroup>(), 2);
    // The registry is full at this point, so this is a repeated call. A count of 10 afterwards
    // would mean the five types had been added again.
    InitTestRegistry();
    EXPECT_EQ(ECSDefinition::ComponentCount, 5);
    EXPECT_EQ(ECSDefinition::ComponentGroupCount, 3);
    EXPECT_EQ(ECSDefinition::GetComponentBit<BComponent>().count(), 1u);
    EXPECT_TRUE(ECSDefinition::GetComponentBit<BComponent>().test(1));
}

TEST_F(EntityTest, ToEntityIsIdempotent) {
    auto& holder = MakeEntityComponent<AComponent>();
    Kelbrin::Entity* first = holder.ToEntity();
    Kelbrin::Entity* second = holder.ToEntity();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->gameObject, &holder.GetSceneObject());
    EXPECT_EQ(first->GetComponent<AComponent>()->owner, first);
}

TEST_F(EntityTest, EmptyListYieldsAnEntityWithNoBits) {
    auto& holder = MakeEntityComponent<>();
    Kelbrin::Entity* entity = holder.ToEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->bits.none());
    // An empty requirement is met even without components, because nothing asked for is missing.
    EXPECT_TRUE(entity->HasComponents(ComponentBits{}));
}

TEST_F(EntityTest, LaterComponentOfTheSameClassWinsAndBothGetTheOwner) {
    auto& holder = MakeEntityComponent<AComponent, AComponent>();
    auto* earlier = static_cast<AComponent*>(holder.components[0].get());
    auto* later = static_cast<AComponent*>(holder.components[1].get());
    Kelbrin::Entity* entity = holder.ToEntity();
    // Both elements share one id, so the typed lookup can give one answer. The earlier element
    // stays in the list and still needs its owner.
    EXPECT_EQ(entity->GetComponent<AComponent>(), later);
    EXPECT_EQ(earlier->owner, entity);
    EXPECT_EQ(later->owner, entity);
}

TEST_F(EntityTest, DerivedComponentHasItsOwnIdAndRawLookupFindsItAsItsBase) {
    auto& holder = MakeEntityComponent<DerivedAComponent>();
    Kelbrin::Entity* entity = holder.ToEntity();
    EXPECT_TRUE(entity->HasComponent<DerivedAComponent>());
    // The bit belongs to the exact class, so the base's bit stays clear and the typed lookup of
    // the base gives null. The raw lookup accepts the same object as its base.
    EXPECT_FALSE(entity->HasComponent<AComponent>());
    EXPECT_EQ(entity->GetComponent<AComponent>(), nullptr);
    AComponent* raw = nullptr;
    EXPECT_TRUE(holder.TryGetComponentRaw(raw));
    EXPECT_EQ(raw, holder.components[0].get());
    BComponent* missing = nullptr;
    EXPECT_FALSE(holder.TryGetComponentRaw(missing));
    EXPECT_EQ(missing, nullptr);
}

TEST_F(EntityTest, EmptyElementMeansTheEntityCannotBeBuilt) {
    auto& holder = MakeEntityComponent<AComponent>();
    holder.components.push_back(nullptr);
    // One null element fails the whole build, although the other element is valid.
    EXPECT_EQ(holder.ToEntity(), nullptr);
    EXPECT_EQ(holder.owner, nullptr);
}

TEST_F(EntityTest, ComponentCopiesHaveNoOwnerAndKeepTheirFields) {
    auto& holder = MakeEntityComponent<BComponent>();
    holder.ToEntity()->GetComponent<BComponent>()->speed = 3.5f;
    // The clone is taken after ToEntity has set the owner and after speed was changed, so the null
    // owner shows that copying drops it while the field value is kept.
    auto copy = holder.components[0]->Clone();
    EXPECT_EQ(copy->owner, nullptr);
    EXPECT_FLOAT_EQ(static_cast<BComponent&>(*copy).speed, 3.5f);
    EXPECT_EQ(copy->ComponentTypeId(), ECSDefinition::GetComponentId<BComponent>());
}

namespace {

// A complete component type that has no place in the registry, so looking up its id must fail.
class UnlistedComponent final : public Kelbrin::ComponentOf<UnlistedComponent> {
    KELBRIN_COMPONENT(UnlistedComponent)
};

} // namespace

using EntityDeathTest = EntityFixture;

TEST_F(EntityDeathTest, LookingUpATypeMissingFromTheRegistryAbortsInEveryBuildType) {
    TAVRILO_SKIP_DEATH_TEST_UNDER_EMULATOR();
    EXPECT_DEATH(ECSDefinition::GetComponentId<UnlistedComponent>(), "UnlistedComponent is not registered");
}
