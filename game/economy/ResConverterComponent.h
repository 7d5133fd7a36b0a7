// ResConverterComponent: a station that turns units of one resource item into another over time. Authored in
// content and reset when its entity is registered; the group below is the one its system iterates.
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
