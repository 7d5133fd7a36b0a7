// PopUpPanelComponent_Special: its data, authored in content and reset when its entity is registered, and the
// group its system iterates. Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/presentation/PopUpPanelComponent.h"

namespace Tavrilo {

class PopUpPanelComponent_Special final
    : public Kelbrin::ComponentOf<PopUpPanelComponent_Special, PopUpPanelComponent> {
    KELBRIN_COMPONENT(PopUpPanelComponent_Special)
};

class PopUpPanelComponentGroup_Special final
    : public Kelbrin::ComponentGroup<PopUpPanelComponentGroup_Special, PopUpPanelComponent_Special> {
    KELBRIN_GROUP(PopUpPanelComponentGroup_Special)
};

} // namespace Tavrilo
