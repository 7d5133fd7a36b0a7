// IntersceneManagerComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class IntersceneManagerComponent final : public Kelbrin::ComponentOf<IntersceneManagerComponent> {
    KELBRIN_COMPONENT(IntersceneManagerComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
