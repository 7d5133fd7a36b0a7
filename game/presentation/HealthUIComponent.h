// HealthUIComponent: the health bar template from which damaged entities get their bars. Authored in content
// and reset when its entity is registered.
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
