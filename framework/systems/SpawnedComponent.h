// The two ways a system's OnSpawnedEntity picks up its component. A system that serves one entity takes
// the first spawned entity carrying its component and ignores later ones; a system that serves many resets
// the component of every spawned entity carrying it. Both return the component for the rest of that
// OnSpawnedEntity only: a system that keeps a component across frames keeps it through the handle.
#pragma once

#include "framework/ecs/Entity.h"
#include "platform/reflect/Handle.h"

namespace Kelbrin {

// When held refers to no live component and the entity carries a T: points held at the entity's T, calls
// its ResetRuntimeData and returns it. Otherwise returns null and leaves held as it was. A held component
// that has since been destroyed counts as none, so the next spawned T is taken in its place.
template <class T> T* TakeFirstSpawned(Platform::Handle<T>& held, const Entity& entity) {
    if (held) {
        return nullptr;
    }
    T* component = entity.GetComponent<T>();
    if (component == nullptr) {
        return nullptr;
    }
    held = component;
    component->ResetRuntimeData();
    return component;
}

// When the entity carries a T: calls reset(component) and returns the component; otherwise returns null.
template <class T, class Reset> T* ResetSpawned(const Entity& entity, Reset&& reset) {
    T* component = entity.GetComponent<T>();
    if (component != nullptr) {
        reset(*component);
    }
    return component;
}

// ResetSpawned with the component's own ResetRuntimeData.
template <class T> T* ResetSpawned(const Entity& entity) {
    return ResetSpawned<T>(entity, [](T& component) { component.ResetRuntimeData(); });
}

} // namespace Kelbrin
