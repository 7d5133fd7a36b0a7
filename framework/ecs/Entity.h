// An entity: a scene object together with the components it carries, indexed by component id. The
// entity does not own its components (its EntityComponent does); components and bits only grow.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/ComponentBits.h"
#include "framework/ecs/ECSDefinition.h"
#include "framework/ecs/IComponent.h"
#include "platform/scene/SceneObject.h"

namespace Kelbrin {

class Entity {
public:
    // Sizes the arrays from the registry, which must be initialised.
    Entity();

    Platform::SceneObject* gameObject = nullptr;
    // The same scene object seen as the pose; systems move entities through it.
    Platform::SceneObject* transform = nullptr;
    std::vector<IComponent*> components;
    std::vector<std::int32_t> groupIds;
    ComponentBits bits;

    template <class T> T* GetComponent() const {
        return static_cast<T*>(components[static_cast<std::size_t>(ECSDefinition::GetComponentId<T>())]);
    }
    template <class T> bool TryGetComponent(T*& target) const {
        target = GetComponent<T>();
        return target != nullptr;
    }
    template <class T> bool HasComponent() const {
        return bits.test(static_cast<std::size_t>(ECSDefinition::GetComponentId<T>()));
    }
    // Stores the component at its most-derived class id, replacing what was there.
    void AddComponent(IComponent& component);
    // Whether every bit set in targetBits is set here; an empty target gives true.
    bool HasComponents(const ComponentBits& targetBits) const { return (targetBits & ~bits).none(); }
};

} // namespace Kelbrin
