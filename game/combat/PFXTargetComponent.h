// PFXTargetComponent: the attachment points at which particle effects applied to an entity show. Authored in
// content and reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class PFXTargetComponent final : public Kelbrin::ComponentOf<PFXTargetComponent> {
    KELBRIN_COMPONENT(PFXTargetComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class PFXTargetComponentGroup final
    : public Kelbrin::ComponentGroup<PFXTargetComponentGroup, PFXTargetComponent> {
    KELBRIN_GROUP(PFXTargetComponentGroup)
};

} // namespace Tavrilo
