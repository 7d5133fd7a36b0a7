// ResCountUIComponent: the resource counters at the screen edge: the column of panels (the coin's always
// there, the other items' made on their first change, newest first, at most maxPanelCount of them) and the
// rectangle reward icons fly into. Authored in content and reset when its entity is registered; the group
// below is the one its system iterates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/economy/ResCountPanelComponent.h"
#include "game/economy/ResItem.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/LayoutRect.h"

namespace Tavrilo {

class ResCountUIComponent final : public Kelbrin::ComponentOf<ResCountUIComponent> {
    KELBRIN_COMPONENT(ResCountUIComponent)

public:
    // Properties
    Platform::TemplateRef<Kelbrin::EntityComponent> panelPrefab;
    // Holds the item panels (authored empty: its children are destroyed at adoption).
    Platform::Handle<Platform::LayoutRect> panelParent;
    // Where reward icons fly to.
    Platform::Handle<Platform::LayoutRect> flyingIconTargetPos;
    // The most panels shown besides the coin's.
    std::int32_t maxPanelCount = 3;

    // Coin
    Platform::AssetRef<ResItem> coinItem;
    // The coin's panel, placed in the screen outside panelParent; registered by the counter system.
    Platform::Handle<Kelbrin::EntityComponent> coinPanelEC;

    // Runtime
    // Newest first; the coin panel last.
    std::vector<Platform::Handle<ResCountPanelComponent>> panels;
    Platform::Handle<ResCountPanelComponent> coinPanel;

    template <class V> void Visit(V& v) {
        v("panelPrefab", panelPrefab);
        v("panelParent", panelParent);
        v("flyingIconTargetPos", flyingIconTargetPos);
        v("maxPanelCount", maxPanelCount);
        v("coinItem", coinItem);
        v("coinPanelEC", coinPanelEC);
    }

    // Sets every run-time field back to its start value. The counter system destroys the children of
    // panelParent first (destroying needs the scene manager).
    void ResetRuntimeData() {
        panels.clear();
        coinPanel = nullptr;
    }
};

class ResCountUIComponentGroup final
    : public Kelbrin::ComponentGroup<ResCountUIComponentGroup, ResCountUIComponent> {
    KELBRIN_GROUP(ResCountUIComponentGroup)
};

} // namespace Tavrilo
