// ResConverterComponent: its data, authored in content and reset when its entity is registered, and the group
// its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"

namespace Tavrilo {

class ResConverterComponent final : public Kelbrin::ComponentOf<ResConverterComponent> {
    KELBRIN_COMPONENT(ResConverterComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResConverterComponentGroup final
    : public Kelbrin::ComponentGroup<ResConverterComponentGroup, ResConverterComponent> {
    KELBRIN_GROUP(ResConverterComponentGroup)
};

} // namespace Tavrilo
