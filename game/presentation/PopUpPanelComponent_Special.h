// PopUpPanelComponent_Special: the pop-up panel of a newly discovered item: a plain panel with a line above
// its title. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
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
