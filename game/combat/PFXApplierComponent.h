// PFXApplierComponent: a particle-effect applier that, while active, attaches its effect (such as fire) to
// the effect targets its trigger touches. Authored in content and reset when its entity is registered; the
// group below is the one its system iterates.
#pragma once

#include <cstdint>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class PFXApplierComponent final : public Kelbrin::ComponentOf<PFXApplierComponent> {
    KELBRIN_COMPONENT(PFXApplierComponent)

public:
    // Properties
    bool isInitiallyActive = false;
    // Effect instances per touch.
    std::int32_t spawnCountMax = 3;
    // The pooled effect attached to what the trigger touches.
    Platform::TemplateRef<Kelbrin::EntityComponent> pfxPrefab;
    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // Whether touches attach effects (a grabbed applier is active while it is held).
    bool isActive = false;

    template <class V> void Visit(V& v) {
        v("isInitiallyActive", isInitiallyActive);
        v("spawnCountMax", spawnCountMax);
        v("pfxPrefab", pfxPrefab);
        v("colliderProxy", colliderProxy);
        v("isActive", isActive);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { isActive = isInitiallyActive; }
};

class PFXApplierComponentGroup final
    : public Kelbrin::ComponentGroup<PFXApplierComponentGroup, PFXApplierComponent> {
    KELBRIN_GROUP(PFXApplierComponentGroup)
};

} // namespace Tavrilo
