// LookedAtPosComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class LookedAtPosComponent final : public Kelbrin::ComponentOf<LookedAtPosComponent> {
    KELBRIN_COMPONENT(LookedAtPosComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
