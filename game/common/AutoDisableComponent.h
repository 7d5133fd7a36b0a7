// AutoDisableComponent: an entity that removes itself a fixed time after its registration (effects), and
// the group its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/reflect/FieldChecks.h"

namespace Tavrilo {

class AutoDisableComponent final : public Kelbrin::ComponentOf<AutoDisableComponent> {
    KELBRIN_COMPONENT(AutoDisableComponent)

public:
    // Properties
    // Seconds of game time from registration to removal.
    float duration = 3.0f;
    // Detach the scene object from its parent (it becomes a root) before switching it off.
    bool nullifyParent = false;

    // Runtime
    // Seconds left; the entity is removed in the first frame that takes it below 0.
    float cooldown = 0.0f;

    template <class V> void Visit(V& v) {
        v("duration", duration);
        v("nullifyParent", nullifyParent);
    }
    // Reports a negative duration.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(duration, 3.0f, "duration", issues);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { cooldown = duration; }
};

class AutoDisableComponentGroup final
    : public Kelbrin::ComponentGroup<AutoDisableComponentGroup, AutoDisableComponent> {
    KELBRIN_GROUP(AutoDisableComponentGroup)
};

} // namespace Tavrilo
