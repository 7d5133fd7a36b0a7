/*
 * Builds an entity on first request and links it with its scene object and components.
 */
#include "framework/ecs/EntityComponent.h"

#include "platform/scene/SceneObject.h"

namespace Kelbrin {

Entity* EntityComponent::ToEntity() {
    if (owner != nullptr) {
        return owner;
    }
    // Checking the whole list first means a failed call leaves owner null and changes nothing; an
    // empty list passes.
    for (const auto& c : components) {
        if (c == nullptr) {
            return nullptr;
        }
    }
    ownedEntity_ = std::make_unique<Entity>();
    Entity& entity = *ownedEntity_;
    entity.gameObject = &GetSceneObject();
    entity.transform = &GetSceneObject();
    owner = &entity;
    for (const auto& c : components) {
        entity.AddComponent(*c);
        c->owner = &entity;
    }
    return owner;
}

} // namespace Kelbrin
