// StaticDotPoleUIComponent: the canvas that static labels are placed under, and the default label template.
// Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class StaticDotPoleUIComponent final : public Kelbrin::ComponentOf<StaticDotPoleUIComponent> {
    KELBRIN_COMPONENT(StaticDotPoleUIComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
