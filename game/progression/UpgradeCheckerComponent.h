// UpgradeCheckerComponent: a trigger that fires when the upgrades of the entity entering it meet minimum
// levels. Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/progression/Upgrade.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/BoundCallbackList.h"

namespace Tavrilo {

class UpgradeCheckerComponent final : public Kelbrin::ComponentOf<UpgradeCheckerComponent> {
    KELBRIN_COMPONENT(UpgradeCheckerComponent)

public:
    // One upgrade that must stand at least at a level.
    struct Condition {
        Platform::AssetRef<Upgrade> targetUpgrade;
        std::int32_t minLevel = 0;

        const Upgrade* TargetUpgrade() const { return targetUpgrade.Get(); }
        std::int32_t MinLevel() const { return minLevel; }

        template <class V> void Visit(V& v) {
            v("targetUpgrade", targetUpgrade);
            v("minLevel", minLevel);
        }
    };

    // Properties
    // All must hold; an empty list passes.
    std::vector<Condition> conditions;
    // The trigger volume the entering entity touches.
    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // Switches the trigger volume's object off after the first pass.
    bool isDisableColAfterPass = true;
    Platform::BoundCallbackList boundEvent_OnPassCondition;

    // Runtime
    // Steps added at set-up, run on a pass before the bound ones.
    std::vector<std::function<void()>> onPassCondition;

    template <class V> void Visit(V& v) {
        v("conditions", conditions);
        v("colliderProxy", colliderProxy);
        v("isDisableColAfterPass", isDisableColAfterPass);
        v("boundEvent_OnPassCondition", boundEvent_OnPassCondition);
    }
    // Reports a condition without an upgrade and a negative minimum level (repaired to 0).
    void Validate(Platform::FieldIssues& issues) {
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const std::string path = Platform::IndexedPath("conditions", i);
            if (!conditions[i].targetUpgrade) {
                issues.push_back({path + ".targetUpgrade", "is empty"});
            }
            Platform::RequireNotNegative(conditions[i].minLevel, 0, path + ".minLevel", issues);
        }
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { onPassCondition.clear(); }
};

class UpgradeCheckerComponentGroup final
    : public Kelbrin::ComponentGroup<UpgradeCheckerComponentGroup, UpgradeCheckerComponent> {
    KELBRIN_GROUP(UpgradeCheckerComponentGroup)
};

} // namespace Tavrilo
