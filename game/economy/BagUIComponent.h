// BagUIComponent: the bag panel that lists the carried items, with its show and hide buttons. Authored in
// content and reset when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class BagUIComponent final : public Kelbrin::ComponentOf<BagUIComponent> {
    KELBRIN_COMPONENT(BagUIComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
