// CloseAttackWeaponSwapperComponent: the player's weapon slot, where the skin's weapon model sits, and the
// weapon that is current. Authored in content and reset when its entity is registered; the group below is the
// one its system iterates.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/combat/CloseAttackWeaponComponent.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class CloseAttackWeaponSwapperComponent final
    : public Kelbrin::ComponentOf<CloseAttackWeaponSwapperComponent> {
    KELBRIN_COMPONENT(CloseAttackWeaponSwapperComponent)

public:
    // Properties
    // Where the weapon model of the skin sits.
    Platform::Handle<Platform::SceneObject> weaponPos;
    // The entity component of the current weapon model.
    Platform::Handle<Kelbrin::EntityComponent> currentWeaponEC;

    // Runtime
    Platform::Handle<CloseAttackWeaponComponent> currentWeapon;

    template <class V> void Visit(V& v) {
        v("weaponPos", weaponPos);
        v("currentWeaponEC", currentWeaponEC);
    }

    // The weapon named by currentWeaponEC's authored components, when it carries one.
    void ResetRuntimeData() {
        CloseAttackWeaponComponent* weapon = nullptr;
        if (const Kelbrin::EntityComponent* ec = currentWeaponEC.Get();
            ec != nullptr && ec->TryGetComponentRaw(weapon)) {
            currentWeapon = weapon;
        }
    }
};

class CloseAttackWeaponSwapperComponentGroup final
    : public Kelbrin::ComponentGroup<CloseAttackWeaponSwapperComponentGroup,
                                     CloseAttackWeaponSwapperComponent> {
    KELBRIN_GROUP(CloseAttackWeaponSwapperComponentGroup)
};

} // namespace Tavrilo
