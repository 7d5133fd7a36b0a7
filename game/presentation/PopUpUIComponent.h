// PopUpUIComponent: the screen overlay that parents the pop-up panels ((0, 0) at the screen centre), and the
// templates they are made from. Authored in content (with no children of its own) and reset when its entity
// is registered.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class PopUpUIComponent final : public Kelbrin::ComponentOf<PopUpUIComponent> {
    KELBRIN_COMPONENT(PopUpUIComponent)

public:
    // Properties
    // The plain "+N" panel.
    Platform::TemplateRef<Kelbrin::EntityComponent> panelPrefab;
    // The new-item panel.
    Platform::TemplateRef<Kelbrin::EntityComponent> panelPrefab_Special;
    // The message panel (a special panel too).
    Platform::TemplateRef<Kelbrin::EntityComponent> panelPrefab_Message;

    template <class V> void Visit(V& v) {
        v("panelPrefab", panelPrefab);
        v("panelPrefab_Special", panelPrefab_Special);
        v("panelPrefab_Message", panelPrefab_Message);
    }

    // There are no run-time fields; the pop-up system destroys the overlay's children when it adopts it.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
