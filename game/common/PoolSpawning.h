// Taking a short-lived entity from the pool the way every spawner does: ask the pool for a copy of the
// template, place the copy, then announce it with OnSpawnedEntity, so that its systems set it up where it
// stands.
#pragma once

#include <utility>

#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "platform/math/Vec3.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

// The announced copy of the template whose root holds source, after place(entity) ran on it; null (nothing
// announced) without a template or when the pool gives nothing.
template <class Place>
Kelbrin::Entity* SpawnFromPool(Kelbrin::GameEvent& bus, Kelbrin::EntityComponent* source, Place&& place) {
    if (source == nullptr) {
        return nullptr;
    }
    Kelbrin::Entity* entity = bus.OnSpawnEntityFromPool.Raise(source);
    if (entity == nullptr) {
        return nullptr;
    }
    place(*entity);
    bus.OnSpawnedEntity.Raise(*entity);
    return entity;
}

template <class Place>
Kelbrin::Entity* SpawnFromPool(Kelbrin::GameEvent& bus,
                               const Platform::TemplateRef<Kelbrin::EntityComponent>& prefab, Place&& place) {
    return SpawnFromPool(bus, prefab.Get(), std::forward<Place>(place));
}

// The same, placed at a world position.
inline Kelbrin::Entity* SpawnFromPoolAt(Kelbrin::GameEvent& bus,
                                        const Platform::TemplateRef<Kelbrin::EntityComponent>& prefab,
                                        Platform::Vec3 position) {
    return SpawnFromPool(bus, prefab,
                         [position](Kelbrin::Entity& entity) { entity.gameObject->SetPosition(position); });
}

} // namespace Tavrilo
