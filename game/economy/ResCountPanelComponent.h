// ResCountPanelComponent: one resource counter, showing an item's icon and carried amount and pulsing when it
// changes. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include <memory>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/economy/ResItem.h"
#include "platform/math/Curve.h"
#include "platform/reflect/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class ResCountPanelAnimationState;

class ResCountPanelComponent final : public Kelbrin::ComponentOf<ResCountPanelComponent> {
    KELBRIN_COMPONENT(ResCountPanelComponent)

public:
    // Properties
    Platform::Handle<Platform::Image> iconImage;
    Platform::Handle<Platform::TextLabel> countText;
    // The pulse's scale over [0, 1].
    Platform::Curve beatCurve;

    // Runtime
    // The item shown, or none.
    const ResItem* item = nullptr;
    // The running pulse, or none.
    std::shared_ptr<ResCountPanelAnimationState> currentAnimationState;

    template <class V> void Visit(V& v) {
        v("iconImage", iconImage);
        v("countText", countText);
        v("beatCurve", beatCurve);
    }

    // Shows "0" for no item, not pulsing.
    void ResetRuntimeData() {
        if (Platform::TextLabel* text = countText.Get()) {
            text->SetText("0");
        }
        item = nullptr;
        currentAnimationState = nullptr;
    }
};

class ResCountPanelComponentGroup final
    : public Kelbrin::ComponentGroup<ResCountPanelComponentGroup, ResCountPanelComponent> {
    KELBRIN_GROUP(ResCountPanelComponentGroup)
};

} // namespace Tavrilo
