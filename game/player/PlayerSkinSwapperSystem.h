// Replaces the player's skin model: places a copy of the skin's template under the model parent, points
// the player's animation and movement at the new model's parts, has the close attack set itself up again
// and its weapon swapper apply, then destroys the old model. The new model is not registered.
// Serves: OnSpawnedEntity, OnSwapPlayerSkin
// Raises: OnResetupCloseAttack, OnApplyCloseAttackWeaponSwapper
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

class PlayerSkin;
class PlayerSkinComponent;
class PlayerSkinSwapperComponent;

class PlayerSkinSwapperSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PlayerSkinSwapperSystem)

public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSwapPlayerSkin(PlayerSkinSwapperComponent& component, PlayerSkin& skin);
    // Points the other components of the swapper's entity at the parts of skin.
    void ApplySkin(Kelbrin::Entity& entity, const PlayerSkinComponent* skin);
};

} // namespace Tavrilo
