// ResObjComponent: its data, authored in content and reset when its entity is registered, and the group its
// system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResObjComponent final : public Kelbrin::ComponentOf<ResObjComponent> {
    KELBRIN_COMPONENT(ResObjComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResObjComponentGroup final : public Kelbrin::ComponentGroup<ResObjComponentGroup, ResObjComponent> {
    KELBRIN_GROUP(ResObjComponentGroup)
};

} // namespace Tavrilo
