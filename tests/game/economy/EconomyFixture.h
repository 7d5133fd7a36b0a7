// Resource items, drop templates and entities of the economy built in code for the system tests: items
// made on the spot, a drop template with a pickup collider and a model, resource objects with health.
#pragma once

#include <memory>
#include <string>

#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResDropComponent.h"
#include "game/economy/ResItem.h"
#include "game/economy/ResObjComponent.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

namespace TavriloTest {

// An item with an id, a name and a colour.
inline std::unique_ptr<Tavrilo::ResItem> MakeItem(std::string id, std::string name,
                                                  Platform::Color color = Platform::Color::White()) {
    auto item = std::make_unique<Tavrilo::ResItem>();
    item->id = std::move(id);
    item->itemName = std::move(name);
    item->itemNameColor = color;
    return item;
}

// The root of a drop template: an entity with a ResDropComponent of itemCount units of item, a kinematic
// body with a trigger sphere as its pickup collider and a model child whose renderer glows in emission.
inline std::unique_ptr<Platform::SceneObject> MakeDropTree(const Tavrilo::ResItem* item, int itemCount = 1) {
    auto root = std::make_unique<Platform::SceneObject>("drop");
    root->AddBehaviour<Platform::PhysicsBody>().SetKinematic(true);
    auto& pickup = root->AddBehaviour<Platform::SphereCollider>();
    pickup.SetTrigger(true);
    auto& holder = root->AddBehaviour<Kelbrin::EntityComponent>();
    auto& drop = holder.Add<Tavrilo::ResDropComponent>();
    drop.item = item;
    drop.itemCount = itemCount;
    drop.collider = &pickup;
    Platform::SceneObject& model = root->AddChild("model");
    auto& renderer = model.AddBehaviour<Platform::MeshRenderer>();
    renderer.GetMaterial().SetColor("_EmissionColor", {0.1f, 0.2f, 0.3f, 1.0f});
    drop.model = &model;
    drop.meshRenderer = &renderer;
    drop.dropAnimationCurveXZ = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    drop.dropAnimationCurveY = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    drop.collectAnimationCurvePos = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    drop.hideAnimationCurve = Platform::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    return root;
}

// A resource object with health at full health of maxHealth, throwing drops of the given templates.
inline Kelbrin::EntityComponent& MakeResObj(TestWorld& world, std::int32_t maxHealth,
                                            std::int32_t maxDropCount,
                                            std::initializer_list<const Platform::ObjectTemplate*> prefabs) {
    auto& holder = world.MakeEntityComponent<Tavrilo::HealthComponent, Tavrilo::ResObjComponent>();
    ComponentOf<Tavrilo::HealthComponent>(holder).baseMaxHealth = maxHealth;
    auto& resObj = ComponentOf<Tavrilo::ResObjComponent>(holder);
    resObj.maxDropCount = maxDropCount;
    for (const Platform::ObjectTemplate* prefab : prefabs) {
        Tavrilo::ResObjComponent::ResDropProperties entry;
        entry.prefab.Set(prefab);
        resObj.resDropPrefabs.push_back(entry);
    }
    ComponentOf<Tavrilo::HealthComponent>(holder).currentHealth = maxHealth;
    return holder;
}

// Gives the collector count units of item.
inline void Carry(Tavrilo::ResCollectorComponent& collector, const Tavrilo::ResItem& item,
                  std::int32_t count) {
    collector.currentItems.push_back(
        std::make_shared<Tavrilo::ResCollectorComponent::ResRuntime>(&item, count));
}

} // namespace TavriloTest
