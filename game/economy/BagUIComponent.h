// BagUIComponent: the bag panel that lists the carried items as a grid of slots, with its show and hide
// buttons. Authored in content and reset when its entity is registered.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "game/economy/BagItemPanel.h"
#include "game/economy/ResItem.h"
#include "platform/animation/AnimationController.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRect.h"

namespace Tavrilo {

class BagUIComponent final : public Kelbrin::ComponentOf<BagUIComponent> {
    KELBRIN_COMPONENT(BagUIComponent)

public:
    // The bool of panelAnimator that shows the panel.
    static constexpr int Parameter_Show = Platform::AnimationController::Id("boo_show");

    // Properties
    std::vector<Platform::Handle<Platform::Button>> showButtons;
    std::vector<Platform::Handle<Platform::Button>> hideButtons;
    Platform::Handle<Platform::AnimationController> panelAnimator;
    Platform::Handle<Platform::CanvasGroup> panelCanvasGroup;

    // Properties: Item
    Platform::TemplateRef<BagItemPanel> itemPanelPrefab;
    // Holds the slots (authored empty: its children are destroyed at every rebuild).
    Platform::Handle<Platform::LayoutRect> itemsParent;
    // The picture of an empty slot.
    Platform::AssetRef<Platform::Sprite> noneSprite;
    // The bag shows at least this many slots, empty ones after the filled.
    std::int32_t minItemPanelCount = 12;
    // Items never shown in the bag.
    std::vector<Platform::AssetRef<ResItem>> excludedItems;

    template <class V> void Visit(V& v) {
        v("showButtons", showButtons);
        v("hideButtons", hideButtons);
        v("panelAnimator", panelAnimator);
        v("panelCanvasGroup", panelCanvasGroup);
        v("itemPanelPrefab", itemPanelPrefab);
        v("itemsParent", itemsParent);
        v("noneSprite", noneSprite);
        v("minItemPanelCount", minItemPanelCount);
        v("excludedItems", excludedItems);
    }

    // There are no run-time fields.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
