// StaticDotPoleUIComponent: the canvas that static labels are placed under, and the default label template.
// Authored in content and reset when its entity is registered.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class StaticDotPoleUIComponent final : public Kelbrin::ComponentOf<StaticDotPoleUIComponent> {
    KELBRIN_COMPONENT(StaticDotPoleUIComponent)

public:
    // Properties
    Platform::TemplateRef<Kelbrin::EntityComponent> defaultDotPolePrefab;

    template <class V> void Visit(V& v) { v("defaultDotPolePrefab", defaultDotPolePrefab); }

    // Nothing to reset: the label system destroys the object's children when it adopts the canvas.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
