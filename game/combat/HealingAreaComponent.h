// HealingAreaComponent: an area that gives everything with health inside it one point every cool-down (the
// campfire, the spring): its trigger, the cool-down and the healths inside. Authored in content and reset
// when its entity is registered; the group below is the one its system iterates.
#pragma once

#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/combat/HealthComponent.h"
#include "game/common/ColliderTriggerProxy.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class HealingAreaComponent final : public Kelbrin::ComponentOf<HealingAreaComponent> {
    KELBRIN_COMPONENT(HealingAreaComponent)

public:
    // Properties
    // The trigger of the area.
    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // Seconds between two heals.
    float cooldownDuration = 1.0f;

    // Runtime
    // Seconds to the next heal.
    float cooldown = 1.0f;
    // The healths inside, in order of entry.
    std::vector<Platform::Handle<HealthComponent>> currenHealths;

    template <class V> void Visit(V& v) {
        v("colliderProxy", colliderProxy);
        v("cooldownDuration", cooldownDuration);
    }

    // Reports and repairs a cool-down that is not above 0 (it would heal every frame).
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequirePositive(cooldownDuration, 1.0f, "cooldownDuration", issues);
    }

    void ResetRuntimeData() {
        cooldown = cooldownDuration;
        currenHealths.clear();
    }
};

class HealingAreaComponentGroup final
    : public Kelbrin::ComponentGroup<HealingAreaComponentGroup, HealingAreaComponent> {
    KELBRIN_GROUP(HealingAreaComponentGroup)
};

} // namespace Tavrilo
