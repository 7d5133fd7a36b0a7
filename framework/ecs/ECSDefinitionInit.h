// ECSDefinition::Init: registers component and group classes. Include it only where the type lists are
// handed over; it needs the chunk template, which in turn needs the registry.
#pragma once

#include "framework/ecs/ECSDefinition.h"
#include "framework/groups/ComponentChunk.h"

namespace Kelbrin {

template <class... Components, class... Groups>
void ECSDefinition::Init(TypeList<Components...>, TypeList<Groups...>) {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    static_assert(sizeof...(Components) <= MAX_COMPONENT_TYPES, "raise MAX_COMPONENT_TYPES");
    (
        [] {
            TypeSlot<Components>::id = static_cast<std::int32_t>(components_.size());
            AddComponent({Components::TYPE_NAME,
                          std::type_index(typeid(Components)),
                          []() -> std::unique_ptr<IComponent> { return std::make_unique<Components>(); },
                          {}});
        }(),
        ...);
    (
        [] {
            TypeSlot<Groups>::id = static_cast<std::int32_t>(groups_.size());
            AddGroup({Groups::TYPE_NAME, std::type_index(typeid(Groups)),
                      GetComponentId<typename Groups::FirstComponent>(),
                      [](std::int32_t slot) -> std::unique_ptr<ComponentChunk> {
                          return std::make_unique<TypedComponentChunk<Groups>>(slot);
                      }});
        }(),
        ...);
}

} // namespace Kelbrin
