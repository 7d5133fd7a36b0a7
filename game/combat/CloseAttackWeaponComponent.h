// CloseAttackWeaponComponent: a hand weapon model: its attack power and the point where its hits show.
// Authored in content and reset when its entity is registered; the group below is the one its system
// iterates.
#pragma once

#include <cstdint>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class CloseAttackWeaponComponent final : public Kelbrin::ComponentOf<CloseAttackWeaponComponent> {
    KELBRIN_COMPONENT(CloseAttackWeaponComponent)

public:
    // Properties
    std::int32_t baseAttackPower = 10;
    // The striking point.
    Platform::Handle<Platform::SceneObject> hitVFXPos;

    template <class V> void Visit(V& v) {
        v("baseAttackPower", baseAttackPower);
        v("hitVFXPos", hitVFXPos);
    }
    // Reports a negative attack power.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(baseAttackPower, 10, "baseAttackPower", issues);
    }

    void ResetRuntimeData() {}
};

class CloseAttackWeaponComponentGroup final
    : public Kelbrin::ComponentGroup<CloseAttackWeaponComponentGroup, CloseAttackWeaponComponent> {
    KELBRIN_GROUP(CloseAttackWeaponComponentGroup)
};

} // namespace Tavrilo
