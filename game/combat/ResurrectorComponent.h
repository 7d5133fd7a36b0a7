// ResurrectorComponent: brings its dead entity back a cool-down after its death, where it died or at a set
// point. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class ResurrectorComponent final : public Kelbrin::ComponentOf<ResurrectorComponent> {
    KELBRIN_COMPONENT(ResurrectorComponent)

public:
    // Properties
    // Seconds from the death to the comeback.
    float cooldownDuration = 60.0f;
    // Where the entity comes back; none: where it died.
    Platform::Handle<Platform::SceneObject> resurrectPos;

    // Runtime
    bool isResurrecting = false;
    // Seconds left while resurrecting.
    float cooldown = 60.0f;
    // Filled by set-up: brings the entity back.
    Platform::CallbackList<> onResurrected;

    template <class V> void Visit(V& v) {
        v("cooldownDuration", cooldownDuration);
        v("resurrectPos", resurrectPos);
    }

    // Reports and repairs a negative or non-finite cool-down.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(cooldownDuration, 60.0f, "cooldownDuration", issues);
    }

    void ResetRuntimeData() {
        onResurrected.Clear();
        isResurrecting = false;
        cooldown = cooldownDuration;
    }
};

class ResurrectorComponentGroup final
    : public Kelbrin::ComponentGroup<ResurrectorComponentGroup, ResurrectorComponent> {
    KELBRIN_GROUP(ResurrectorComponentGroup)
};

} // namespace Tavrilo
