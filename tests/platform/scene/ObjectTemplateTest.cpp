/*
 * Checks that instantiating a stored object tree gives an independent tree whose inner references
 * lead to the copy. The fixture wires up one enemy tree with known references, moves it into a
 * template and keeps a pointer to the original Rig, so a test can hold original and copy side by
 * side. A test then instantiates the template, or copies its tree directly, and reads the result.
 * The Visit methods name the fields a copy is expected to carry; a field they leave out is
 * expected to have its default value there.
 */
#include "platform/scene/ObjectTemplate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reflect/AssetRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TreeCopy.h"

namespace {

using Platform::Handle;
using Platform::ObjectTemplate;
using Platform::SceneObject;

// Stands in for colliders, bodies and renderers: a behaviour other behaviours point at.
class Part final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Part)

public:
    // Counted per instance, so a test can tell a hook that ran on the copy from one that ran on
    // the original in the template.
    int awakes = 0;
    int enables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

class Item final : public Platform::Asset {};

struct MeshSlot {
    Handle<Part> renderer;
    float below = 0.0f;

    // The handle sits in a struct inside a vector, and is still expected to be remapped to the
    // copied Part.
    template <class V> void Visit(V& v) {
        v("renderer", renderer);
        v("below", below);
    }
};

// Only the target can lead into the tree; operation and arguments are plain text that a copy has
// to carry unchanged.
struct BoundCall {
    Handle<SceneObject> target;
    std::string operation;
    std::vector<std::string> arguments;

    template <class V> void Visit(V& v) {
        v("target", target);
        v("operation", operation);
        v("arguments", arguments);
    }
};

// A behaviour with one field of every reference shape a template carries.
class Rig final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Rig)

public:
    Handle<SceneObject> model;
    // Points at the object that carries this Rig, so the root itself has to be remapped and not
    // just its descendants.
    Handle<SceneObject> self;
    Handle<Part> body;
    std::vector<Handle<Part>> colliders;
    std::vector<MeshSlot> meshes;
    std::vector<BoundCall> onDied;
    // Its target is not part of the copied tree and so has no counterpart there; a copy keeps
    // pointing at the same object.
    Handle<SceneObject> outside;
    Platform::TemplateRef<Part> hitVFXPrefab;
    Platform::AssetRef<Item> item;
    float radius = 1.0f;

    // Run time: listeners and recordings of this object's own first use.
    std::vector<std::function<void()>> listeners;
    // The fixture sets 7 on the original. Visit does not name this field, so a copy shows 0 again.
    float recordedScale = 0.0f;

    // A new field that copies must carry has to be named here. The test on run-time state relies
    // on listeners and recordedScale being absent from this list.
    template <class V> void Visit(V& v) {
        v("model", model);
        v("self", self);
        v("body", body);
        v("colliders", colliders);
        v("meshes", meshes);
        v("onDied", onDied);
        v("outside", outside);
        v("hitVFXPrefab", hitVFXPrefab);
        v("item", item);
        v("radius", radius);
    }
};

// The Part on the root is what lets a TemplateRef<Part> accept this template. There is no Rig,
// which makes the same template the one a TemplateRef<Rig> has to refuse.
ObjectTemplate MakeEffectTemplate() {
    auto root = std::make_unique<SceneObject>("effect");
    root->AddBehaviour<Part>();
    return ObjectTemplate("effect", std::move(root));
}

// root (Rig, Part) -> model (Part, Part) -> blade
struct ObjectTemplateTest : ::testing::Test {
    // Member order matters: scene and wall are made through scenes, so it has to be constructed
    // first. Destruction runs the other way, so enemy goes before the effect, coin and wall that
    // its Rig refers to.
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("map");
    SceneObject& wall = scene.CreateObject("wall");
    Item coin;
    ObjectTemplate effect = MakeEffectTemplate();
    std::unique_ptr<ObjectTemplate> enemy;
    // Borrowed from the tree that enemy owns. Moving the unique_ptr into the template does not
    // move the objects, so the pointer stays good while enemy lives.
    Rig* rig = nullptr;

    ObjectTemplateTest() {
        auto root = std::make_unique<SceneObject>("enemy");
        root->layer = 3;
        root->SetLocalPose({1, 2, 3}, Platform::Quat::Euler({0, 45, 0}), {2, 2, 2});
        // Rig is added before the Part, which makes them behaviours 0 and 1 of the root.
        // PartAt(copy, 1) depends on this order.
        rig = &root->AddBehaviour<Rig>();
        Part& rootBody = root->AddBehaviour<Part>();
        SceneObject& model = root->AddChild("model");
        Part& first = model.AddBehaviour<Part>();
        Part& second = model.AddBehaviour<Part>();
        SceneObject& blade = model.AddChild("blade");
        blade.SetActive(false);

        rig->model = &model;
        rig->self = root.get();
        rig->body = &rootBody;
        // second comes before first, unlike the order in which they were added, so a copy that
        // picked the first Part it found on an object would fail the checks.
        rig->colliders = {&second, &first, &rootBody};
        rig->meshes = {{&second, 0.5f}, {&first, 1.5f}};
        // One target lies inside the tree and one outside, so a single list covers both the
        // remapped and the kept case.
        rig->onDied = {{&blade, "SetActive", {"true"}}, {&wall, "SetActive", {"false"}}};
        rig->outside = &wall;
        EXPECT_TRUE(rig->hitVFXPrefab.Set(&effect));
        rig->item = &coin;
        rig->radius = 4.0f;
        rig->listeners.emplace_back([] {});
        rig->recordedScale = 7.0f;
        // Has to come after the wiring above, since root is null once it has been moved from.
        enemy = std::make_unique<ObjectTemplate>("enemy", std::move(root));
    }

    // The cast is unchecked, so index must name a Part. On an enemy root index 0 is the Rig and
    // index 1 the Part.
    static Part& PartAt(SceneObject& object, int index) {
        return static_cast<Part&>(object.BehaviourAt(index));
    }
};

TEST_F(ObjectTemplateTest, CopyKeepsTheTreeNamesPoseAndFlags) {
    // Without a parent argument the copy becomes a root, here of the one scene the fixture
    // created.
    SceneObject& copy = enemy->Instantiate(scenes);
    EXPECT_EQ(copy.GetScene(), &scene);
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_EQ(copy.name, "enemy");
    EXPECT_EQ(copy.layer, 3);
    EXPECT_EQ(copy.LocalPosition(), (Platform::Vec3{1, 2, 3}));
    EXPECT_EQ(copy.LocalRotation(), Platform::Quat::Euler({0, 45, 0}));
    EXPECT_EQ(copy.LocalScale(), (Platform::Vec3{2, 2, 2}));
    ASSERT_EQ(copy.ChildCount(), 1);
    SceneObject& model = *copy.Child(0);
    EXPECT_EQ(model.name, "model");
    ASSERT_EQ(model.BehaviourCount(), 2);
    ASSERT_EQ(model.ChildCount(), 1);
    EXPECT_EQ(model.Child(0)->name, "blade");
    EXPECT_FALSE(model.Child(0)->ActiveSelf());
    // Name and shape match, so only the address shows that the child is a new object and not the
    // one in the template.
    EXPECT_NE(&model, enemy->Root().Child(0));
}

TEST_F(ObjectTemplateTest, ReferencesIntoTheTemplatePointIntoTheCopy) {
    SceneObject& copy = enemy->Instantiate(scenes);
    const Rig& c = *copy.GetBehaviour<Rig>();
    SceneObject& model = *copy.Child(0);

    EXPECT_EQ(c.self.Get(), &copy);
    EXPECT_EQ(c.model.Get(), &model);
    EXPECT_EQ(c.body.Get(), &PartAt(copy, 1));
    // Behaviour references land on the same behaviour (type and index) of the matching object.
    ASSERT_EQ(c.colliders.size(), 3u);
    // colliders[0] was set to second, behaviour 1 of model, so it has to give behaviour 1 of the
    // copied model; colliders[1] was first, so behaviour 0.
    EXPECT_EQ(c.colliders[0].Get(), &PartAt(model, 1));
    EXPECT_EQ(c.colliders[1].Get(), &PartAt(model, 0));
    EXPECT_EQ(c.colliders[2].Get(), &PartAt(copy, 1));
    ASSERT_EQ(c.meshes.size(), 2u);
    EXPECT_EQ(c.meshes[0].renderer.Get(), &PartAt(model, 1));
    EXPECT_FLOAT_EQ(c.meshes[1].below, 1.5f);
    EXPECT_EQ(c.meshes[1].renderer.Get(), &PartAt(model, 0));
}

TEST_F(ObjectTemplateTest, BoundCallsKeepOperationAndArgumentsAndRemapOnlyInsideTargets) {
    const Rig& c = *enemy->Instantiate(scenes).GetBehaviour<Rig>();
    ASSERT_EQ(c.onDied.size(), 2u);
    EXPECT_EQ(c.onDied[0].target.Get()->name, "blade");
    // Both objects are named "blade", so the name check alone would also pass for a handle still
    // pointing into the template.
    EXPECT_NE(c.onDied[0].target.Get(), rig->onDied[0].target.Get());
    EXPECT_EQ(c.onDied[0].operation, "SetActive");
    EXPECT_EQ(c.onDied[0].arguments, std::vector<std::string>{"true"});
    EXPECT_EQ(c.onDied[1].target.Get(), &wall);
}

TEST_F(ObjectTemplateTest, OutsideObjectsTemplatesAndAssetsAreKept) {
    const Rig& c = *enemy->Instantiate(scenes).GetBehaviour<Rig>();
    EXPECT_EQ(c.outside.Get(), &wall);
    EXPECT_EQ(c.hitVFXPrefab.Template(), &effect);
    // The reference still yields the Part in the effect's own tree: copying the enemy makes no
    // copy of the effect.
    EXPECT_EQ(c.hitVFXPrefab.Get(), effect.Root().GetBehaviour<Part>());
    EXPECT_EQ(c.item.Get(), &coin);
    EXPECT_FLOAT_EQ(c.radius, 4.0f);
}

TEST_F(ObjectTemplateTest, TemplateReferencesStayWhenAPlainTemplateIsCopiedUnderAnotherCopy) {
    Rig& host = *enemy->Instantiate(scenes).GetBehaviour<Rig>();
    // The second copy goes under the model of the first. Its own model must still be its own
    // child, not the surrounding one.
    SceneObject& row = enemy->Instantiate(scenes, host.model.Get());
    EXPECT_EQ(row.Parent(), host.model.Get());
    EXPECT_EQ(row.GetBehaviour<Rig>()->hitVFXPrefab.Template(), &effect);
    EXPECT_EQ(row.GetBehaviour<Rig>()->model.Get(), row.Child(0));
}

TEST_F(ObjectTemplateTest, RunTimeStateIsNotCopied) {
    const Rig& c = *enemy->Instantiate(scenes).GetBehaviour<Rig>();
    EXPECT_TRUE(c.listeners.empty());
    EXPECT_FLOAT_EQ(c.recordedScale, 0.0f);
}

TEST_F(ObjectTemplateTest, HooksRunOnTheCopyInsideTheCallAndNeverOnTheTemplate) {
    SceneObject& copy = enemy->Instantiate(scenes);
    // Nothing runs between Instantiate and this check, so both hooks must have been called before
    // it returned.
    EXPECT_EQ(PartAt(copy, 1).awakes, 1);
    EXPECT_EQ(PartAt(copy, 1).enables, 1);
    // The inactive blade has no behaviours; the model's do awake.
    EXPECT_EQ(PartAt(*copy.Child(0), 0).awakes, 1);
    EXPECT_EQ(PartAt(enemy->Root(), 1).awakes, 0);
    EXPECT_EQ(PartAt(enemy->Root(), 1).enables, 0);
}

TEST_F(ObjectTemplateTest, TypedReferenceInstantiatesAndReturnsTheCopiedTarget) {
    Platform::TemplateRef<Rig> ref;
    // The effect's root has no Rig, so Set returns false and the reference stays empty.
    EXPECT_FALSE(ref.Set(&effect));
    EXPECT_FALSE(ref);
    ASSERT_TRUE(ref.Set(enemy.get()));
    Rig* copy = ref.Instantiate(scenes);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, rig);
    EXPECT_EQ(copy->GetSceneObject().GetScene(), &scene);
    // An empty reference gives null and makes no copy.
    EXPECT_EQ(Platform::TemplateRef<Rig>().Instantiate(scenes), nullptr);
}

TEST_F(ObjectTemplateTest, TreeCopyMapsEveryOriginalToItsCopy) {
    // Works below ObjectTemplate, without a scene. TakeRoot hands the new tree to the caller, and
    // CopyOf still answers afterwards, for objects and behaviours alike; for something outside the
    // tree it gives null.
    Platform::TreeCopy copy(enemy->Root());
    std::unique_ptr<SceneObject> root = copy.TakeRoot();
    EXPECT_EQ(copy.CopyOf(&enemy->Root()), root.get());
    EXPECT_EQ(copy.CopyOf(rig), root->GetBehaviour<Rig>());
    EXPECT_EQ(copy.CopyOf(&wall), nullptr);
    EXPECT_EQ(root->GetScene(), nullptr);
}

} // namespace
