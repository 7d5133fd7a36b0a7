// The event bus: one named slot per cross-system event. Systems attach their handlers in SetupEvents, in
// roster order, and raise slots to talk to one another; nothing unsubscribes.
#pragma once

#include "framework/event/Notification.h"
#include "framework/event/Query.h"

namespace Kelbrin {

class Entity;

struct GameEvent {
    // Registers an entity: it joins its chunks, then every system sets up the components it owns.
    Notification<Entity&> OnSpawnedEntity;
    // Unregisters an entity: it leaves its chunks; its owners switch it off or forget it.
    Notification<Entity&> OnRemovedEntity;
};

} // namespace Kelbrin
