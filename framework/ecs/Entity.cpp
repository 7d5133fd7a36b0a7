/*
 * Sizes an entity's arrays from the registry's counts and files each component under its type id,
 * setting pointer and bit together so that GetComponent and HasComponent agree.
 */
#include "framework/ecs/Entity.h"

#include "framework/FrameworkConfig.h"

namespace Kelbrin {

Entity::Entity()
    : components(static_cast<std::size_t>(ECSDefinition::ComponentCount), nullptr),
      groupIds(static_cast<std::size_t>(ECSDefinition::ComponentGroupCount), 0) {
    KELBRIN_ASSERT(ECSDefinition::IsInitialized(), "ECSDefinition::Init must run before the first entity");
}

void Entity::AddComponent(IComponent& component) {
    const std::int32_t id = component.ComponentTypeId();
    components[static_cast<std::size_t>(id)] = &component;
    bits.set(static_cast<std::size_t>(id));
}

} // namespace Kelbrin
