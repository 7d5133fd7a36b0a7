// ResDotPoleUIComponent: the canvas that price panels are placed under, and the panel template. Authored in
// content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class ResDotPoleUIComponent final : public Kelbrin::ComponentOf<ResDotPoleUIComponent> {
    KELBRIN_COMPONENT(ResDotPoleUIComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
