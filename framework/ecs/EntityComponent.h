// The scene behaviour that holds an entity's components on its scene object and turns them into an
// Entity. It owns both the component objects and the entity.
#pragma once

#include <memory>
#include <vector>

#include "framework/ecs/ComponentListField.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/IComponent.h"
#include "platform/scene/Behaviour.h"

namespace Kelbrin {

class EntityComponent : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(EntityComponent)

public:
    // The components as authored, in authored order; each element is an object of its own class.
    ComponentList components;
    // The entity built from this behaviour; null until ToEntity runs. Never copied: a copy starts unbuilt.
    Entity* owner = nullptr;

    template <class V> void Visit(V& v) { v("components", components); }

    // Builds the entity once and returns it; later calls return the same entity. Returns null when the
    // list holds an empty element (an authoring error: the entity cannot be built).
    Entity* ToEntity();

    // The first authored component that is a T or derives from T; works before the entity exists.
    template <class T> bool TryGetComponentRaw(T*& foundComponent) const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                foundComponent = t;
                return true;
            }
        }
        foundComponent = nullptr;
        return false;
    }

    // Appends a new component of type T and returns it (building entities in code and tests).
    template <class T> T& Add() {
        components.push_back(std::make_unique<T>());
        return static_cast<T&>(*components.back());
    }

private:
    std::unique_ptr<Entity> ownedEntity_;
};

// Marker beside an EntityComponent: active objects carrying it are converted and registered at game start
// and after each map load.
class AutoInitializeEntityComponent : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(AutoInitializeEntityComponent)
};

} // namespace Kelbrin
