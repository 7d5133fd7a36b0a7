// PopUpUIComponent: the screen overlay that parents the pop-up panels, and the templates they are made from.
// Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class PopUpUIComponent final : public Kelbrin::ComponentOf<PopUpUIComponent> {
    KELBRIN_COMPONENT(PopUpUIComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
