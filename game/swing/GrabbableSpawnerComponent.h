// GrabbableSpawnerComponent: a cluster of spawn points kept stocked with grabbables. Authored in content and
// reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class GrabbableSpawnerComponent final : public Kelbrin::ComponentOf<GrabbableSpawnerComponent> {
    KELBRIN_COMPONENT(GrabbableSpawnerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class GrabbableSpawnerComponentGroup final
    : public Kelbrin::ComponentGroup<GrabbableSpawnerComponentGroup, GrabbableSpawnerComponent> {
    KELBRIN_GROUP(GrabbableSpawnerComponentGroup)
};

} // namespace Tavrilo
