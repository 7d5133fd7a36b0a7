// PopUpPanelComponent_Special: the pop-up panel of a newly discovered item or of a message: a plain panel
// with a line above its title. Authored in content and reset when its entity is registered; the group below
// is the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/presentation/PopUpPanelComponent.h"
#include "platform/reflect/Handle.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class PopUpPanelComponent_Special final
    : public Kelbrin::ComponentOf<PopUpPanelComponent_Special, PopUpPanelComponent> {
    KELBRIN_COMPONENT(PopUpPanelComponent_Special)

public:
    // Properties: Special
    // The line above the title ("NEW ITEM:").
    Platform::Handle<Platform::TextLabel> upperText;

    template <class V> void Visit(V& v) {
        PopUpPanelComponent::Visit(v);
        v("upperText", upperText);
    }
};

class PopUpPanelComponentGroup_Special final
    : public Kelbrin::ComponentGroup<PopUpPanelComponentGroup_Special, PopUpPanelComponent_Special> {
    KELBRIN_GROUP(PopUpPanelComponentGroup_Special)
};

} // namespace Tavrilo
