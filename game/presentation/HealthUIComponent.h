// HealthUIComponent: the game's one health-bar provider, with the bar template damaged entities get when
// their own health names none. Authored in the base scene.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class HealthUIComponent final : public Kelbrin::ComponentOf<HealthUIComponent> {
    KELBRIN_COMPONENT(HealthUIComponent)

public:
    // Properties
    // The default bar template.
    Platform::TemplateRef<Kelbrin::EntityComponent> healthBarPrefab;

    template <class V> void Visit(V& v) { v("healthBarPrefab", healthBarPrefab); }

    // Nothing to reset.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
