/*
 * Checks what a copy of an entity template takes over and what it leaves behind. The fixture
 * builds one object tree by hand, with references between its parts, and wraps it in a template
 * that each copying test instantiates. Classes and authored values have to carry over, references
 * inside the tree have to point into the copy, and the built entity and the listeners have to stay
 * with the source. The last test leaves the template aside and creates behaviours and components
 * by name.
 */
#include <memory>

#include "TestTypes.h"
#include "framework/FrameworkBehaviours.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/TemplateRef.h"

using namespace KelbrinTest;
using Kelbrin::EntityComponent;
using Platform::Handle;
using Platform::SceneObject;

namespace {

// Points at an entity component from a collider's object, like the proxies of the scene glue.
class HolderProxy final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(HolderProxy)

public:
    Handle<EntityComponent> entityComponent;

    template <class V> void Visit(V& v) { v("entityComponent", entityComponent); }
};

// root (EntityComponent: B, Link, DerivedA) -> collider (HolderProxy), point
struct EntityComponentCopyTest : EntityFixture {
    std::unique_ptr<Platform::ObjectTemplate> prefab;
    // Points into the tree that prefab owns. It stays valid when the root is moved into the
    // template, since only the owning pointer changes hands.
    EntityComponent* source = nullptr;

    EntityComponentCopyTest() {
        auto root = std::make_unique<SceneObject>("drop");
        source = &root->AddBehaviour<EntityComponent>();
        auto& b = source->Add<BComponent>();
        b.speed = 2.0f;
        auto& link = source->Add<LinkComponent>();
        // The value is a field of the base class AComponent, so the copy has to carry inherited
        // fields as well.
        source->Add<DerivedAComponent>().value = 5;
        SceneObject& collider = root->AddChild("collider");
        SceneObject& point = root->AddChild("point");
        collider.AddBehaviour<HolderProxy>().entityComponent = source;
        link.model = &collider;
        link.sibling = &b;
        link.holder = source;
        // The reverse of the child order, in which collider is 0 and point is 1. A copy that
        // merely listed its children would fail.
        link.points = {&point, &collider};
        // A listener on the source, so that an empty list in the copy proves something.
        link.OnDied.emplace_back([] {});
        prefab = std::make_unique<Platform::ObjectTemplate>("drop", std::move(root));
    }
};

TEST_F(EntityComponentCopyTest, ComponentsAreCopiedWithTheirClassesAndAuthoredValues) {
    Platform::TemplateRef<EntityComponent> ref;
    ASSERT_TRUE(ref.Set(prefab.get()));
    EntityComponent& copy = *ref.Instantiate(scenes);

    ASSERT_EQ(copy.components.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The component has to be a new object of the same class, not one shared with the
        // template.
        EXPECT_NE(copy.components[i].get(), source->components[i].get());
        EXPECT_EQ(copy.components[i]->ComponentTypeId(), source->components[i]->ComponentTypeId());
    }
    EXPECT_FLOAT_EQ(static_cast<BComponent&>(*copy.components[0]).speed, 2.0f);
    EXPECT_EQ(static_cast<DerivedAComponent&>(*copy.components[2]).value, 5);
}

TEST_F(EntityComponentCopyTest, ReferencesToTheEntitysOwnTreeAndComponentsAreRemapped) {
    EntityComponent& copy = *prefab->Instantiate(scenes).GetBehaviour<EntityComponent>();
    SceneObject& root = copy.GetSceneObject();
    const auto& link = static_cast<LinkComponent&>(*copy.components[1]);

    EXPECT_EQ(link.model.Get(), root.Child(0));
    EXPECT_EQ(link.sibling.Get(), copy.components[0].get());
    EXPECT_EQ(link.holder.Get(), &copy);
    ASSERT_EQ(link.points.size(), 2u);
    EXPECT_EQ(link.points[0].Get(), root.Child(1));
    EXPECT_EQ(link.points[1].Get(), root.Child(0));
    // A reference from a child's behaviour back up to the root's holder is remapped too.
    EXPECT_EQ(root.Child(0)->GetBehaviour<HolderProxy>()->entityComponent.Get(), &copy);
}

TEST_F(EntityComponentCopyTest, ACopyStartsUnbuiltWithoutListeners) {
    // Builds the source's entity first, so that a copy which took over the owner would show up as
    // non-null below.
    source->ToEntity();
    EntityComponent& copy = *prefab->Instantiate(scenes).GetBehaviour<EntityComponent>();
    EXPECT_EQ(copy.owner, nullptr);
    for (const auto& c : copy.components) {
        EXPECT_EQ(c->owner, nullptr);
    }
    EXPECT_TRUE(static_cast<LinkComponent&>(*copy.components[1]).OnDied.empty());
    Kelbrin::Entity* entity = copy.ToEntity();
    ASSERT_NE(entity, nullptr);
    // Building the copy gives it an entity apart from the source's, made from the copy's own
    // components.
    EXPECT_NE(entity, source->owner);
    EXPECT_EQ(entity->GetComponent<BComponent>(), copy.components[0].get());
}

TEST_F(EntityComponentCopyTest, ContentCreatesFrameworkBehavioursAndComponentsByName) {
    Kelbrin::RegisterFrameworkBehaviours();
    std::unique_ptr<Platform::Behaviour> created = Platform::BehaviourRegistry::Create("EntityComponent");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->TypeName(), "EntityComponent");
    EXPECT_TRUE(Platform::BehaviourRegistry::IsRegistered("AutoInitializeEntityComponent"));
    EXPECT_EQ(Platform::BehaviourRegistry::Create("NoSuchBehaviour"), nullptr);

    struct ListGrower final : Platform::FieldVisitor {
        // The two flags start at the values that need a visit to come out right together: if the
        // list were not visited, added would stay false and the test would fail.
        bool added = false;
        bool refused = true;
        void VisitPolymorphicList(std::string_view name,
                                  const Platform::PolymorphicListField& list) override {
            EXPECT_EQ(name, "components");
            added = list.AppendNew("LinkComponent");
            refused = !list.AppendNew("NoSuchComponent");
        }
    } grower;
    created->Accept(grower);
    EXPECT_TRUE(grower.added);
    EXPECT_TRUE(grower.refused);
    auto& holder = static_cast<EntityComponent&>(*created);
    // The refused name must not leave an empty entry behind, so just the one accepted component is
    // in the list.
    ASSERT_EQ(holder.components.size(), 1u);
    EXPECT_EQ(holder.components[0]->ComponentTypeName(), "LinkComponent");
}

} // namespace
