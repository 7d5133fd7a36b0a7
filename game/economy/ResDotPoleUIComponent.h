// ResDotPoleUIComponent: the canvas that price panels are placed under, and the panel template. Authored in
// content and reset when its entity is registered.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class ResDotPoleUIComponent final : public Kelbrin::ComponentOf<ResDotPoleUIComponent> {
    KELBRIN_COMPONENT(ResDotPoleUIComponent)

public:
    // Properties
    Platform::TemplateRef<Kelbrin::EntityComponent> resDotPolePrefab;

    template <class V> void Visit(V& v) { v("resDotPolePrefab", resDotPolePrefab); }

    // Nothing to reset: the panel system destroys the object's children when it adopts the canvas.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
