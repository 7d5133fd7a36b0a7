// UpgradeDotPoleSpawnerComponent: where upgrade cards are placed on the screen, and the template they are
// made from. Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/LayoutRect.h"

namespace Tavrilo {

class UpgradeDotPoleSpawnerComponent final : public Kelbrin::ComponentOf<UpgradeDotPoleSpawnerComponent> {
    KELBRIN_COMPONENT(UpgradeDotPoleSpawnerComponent)

public:
    // Properties
    // The screen rectangle the cards are placed under (authored empty: the spawner system destroys its
    // children when it adopts the spawner).
    Platform::Handle<Platform::LayoutRect> dotPoleParent;
    Platform::TemplateRef<Kelbrin::EntityComponent> dotPolePrefab;

    template <class V> void Visit(V& v) {
        v("dotPoleParent", dotPoleParent);
        v("dotPolePrefab", dotPolePrefab);
    }

    // There are no run-time fields.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
