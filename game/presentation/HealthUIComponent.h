// HealthUIComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class HealthUIComponent final : public Kelbrin::ComponentOf<HealthUIComponent> {
    KELBRIN_COMPONENT(HealthUIComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
