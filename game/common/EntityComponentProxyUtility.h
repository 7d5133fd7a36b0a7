// Finding the entity a collider (or any behaviour) belongs to: the EntityComponent on its own scene
// object, else the one an EntityComponentProxy there names. Only the object itself is searched, not its
// parents.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class EntityComponentProxyUtility {
public:
    // True only when an entity component is found and its entity has been built.
    static bool TryGetEntityComponent(const Platform::Behaviour& component, Kelbrin::EntityComponent*& ec);
    // Through a proxy on the component's object only; true only when its entity has been built.
    static bool TryGetEntityComponentProxy(const Platform::Behaviour& component,
                                           Kelbrin::EntityComponent*& ec);
    // True whenever one is found, built or not.
    static bool TryGetEntityComponent(const Platform::SceneObject& object, Kelbrin::EntityComponent*& ec);
    static bool TryGetEntityComponentProxy(const Platform::SceneObject& object,
                                           Kelbrin::EntityComponent*& ec);
};

} // namespace Tavrilo
