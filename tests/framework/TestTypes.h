// Component and group classes for the framework's own tests, and a fixture that builds entities on scene
// objects in a couple of lines.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ecs/EntityComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/scene/SceneManager.h"

namespace KelbrinTest {

class AComponent : public Kelbrin::ComponentOf<AComponent> {
    KELBRIN_COMPONENT(AComponent)

public:
    int value = 0;
    // Run time: how often ResetRuntimeData ran.
    int resetCount = 0;

    template <class V> void Visit(V& v) { v("value", value); }
    void ResetRuntimeData() { ++resetCount; }
};

class BComponent final : public Kelbrin::ComponentOf<BComponent> {
    KELBRIN_COMPONENT(BComponent)

public:
    float speed = 0.0f;

    template <class V> void Visit(V& v) { v("speed", speed); }
};

class DerivedAComponent final : public Kelbrin::ComponentOf<DerivedAComponent, AComponent> {
    KELBRIN_COMPONENT(DerivedAComponent)
};

// Points into its own entity's tree: a child object, a sibling component and the entity's holder.
class LinkComponent final : public Kelbrin::ComponentOf<LinkComponent> {
    KELBRIN_COMPONENT(LinkComponent)

public:
    Platform::Handle<Platform::SceneObject> model;
    Platform::Handle<BComponent> sibling;
    Platform::Handle<Kelbrin::EntityComponent> holder;
    std::vector<Platform::Handle<Platform::SceneObject>> points;
    // Run time: callbacks wired by systems at set-up.
    std::vector<std::function<void()>> OnDied;

    template <class V> void Visit(V& v) {
        v("model", model);
        v("sibling", sibling);
        v("holder", holder);
        v("points", points);
    }
};

class AGroup final : public Kelbrin::ComponentGroup<AGroup, AComponent> {
    KELBRIN_GROUP(AGroup)
};

// B first, A as a companion.
class BWithAGroup final : public Kelbrin::ComponentGroup<BWithAGroup, BComponent, AComponent> {
    KELBRIN_GROUP(BWithAGroup)
};

class DerivedAGroup final : public Kelbrin::ComponentGroup<DerivedAGroup, DerivedAComponent> {
    KELBRIN_GROUP(DerivedAGroup)
};

// Registers the test types once for the process.
void InitTestRegistry();

// A scene to put entities on.
struct EntityFixture : ::testing::Test {
    EntityFixture() { InitTestRegistry(); }

    // A new scene object with an EntityComponent holding one component per type given.
    template <class... Cs> Kelbrin::EntityComponent& MakeEntityComponent(const char* name = "e") {
        auto& holder = scene.CreateObject(name).AddBehaviour<Kelbrin::EntityComponent>();
        (holder.Add<Cs>(), ...);
        return holder;
    }
    template <class... Cs> Kelbrin::Entity& MakeEntity(Platform::Vec3 position = {}) {
        auto& holder = MakeEntityComponent<Cs...>();
        holder.GetSceneObject().SetPosition(position);
        return *holder.ToEntity();
    }

    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
};

} // namespace KelbrinTest
