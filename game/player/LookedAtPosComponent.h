// LookedAtPosComponent: the point that an enemy targeting this entity turns its head to. No system owns
// it; enemy movement reads it.
#pragma once

#include "framework/ecs/IComponent.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class LookedAtPosComponent final : public Kelbrin::ComponentOf<LookedAtPosComponent> {
    KELBRIN_COMPONENT(LookedAtPosComponent)

public:
    // Properties
    Platform::Handle<Platform::SceneObject> lookedAtPos;

    template <class V> void Visit(V& v) { v("lookedAtPos", lookedAtPos); }

    // Nothing to reset.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
