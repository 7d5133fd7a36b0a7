/*
 * Exchanges the skin model while the player entity itself stays. OnSwapPlayerSkin notes the old
 * model, instantiates the new one under the same parent, records it in the swapper and lets
 * ApplySkin hand its parts to the swing, animation, movement and close-attack components. The old
 * model is destroyed last, so both exist while ApplySkin raises its events.
 */
#include "game/player/PlayerSkinSwapperSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/combat/CloseAttackComponent.h"
#include "game/combat/CloseAttackWeaponSwapperComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/player/MoveComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "game/player/PlayerSkin.h"
#include "game/player/PlayerSkinSwapperComponent.h"
#include "game/swing/SwingComponent.h"
#include "platform/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void PlayerSkinSwapperSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PlayerSkinSwapperSystem::OnSpawnedEntity>(this);
    gameEvent->OnSwapPlayerSkin.Attach<&PlayerSkinSwapperSystem::OnSwapPlayerSkin>(this);
}

void PlayerSkinSwapperSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<PlayerSkinSwapperComponent>(entity);
}

void PlayerSkinSwapperSystem::OnSwapPlayerSkin(PlayerSkinSwapperComponent& component, PlayerSkin& skin) {
    Platform::SceneObject* parent = component.modelParent.Get();
    // Looked up before the copy is attached, so that Child(0) can only mean the model already in
    // place.
    Platform::SceneObject* oldModel =
        parent != nullptr && parent->ChildCount() > 0 ? parent->Child(0) : nullptr;
    if (services == nullptr || services->scenes == nullptr) {
        return;
    }
    Platform::SceneManager& scenes = *services->scenes;

    PlayerSkinComponent* skinComponent = nullptr;
    Kelbrin::EntityComponent* copy = skin.skinPrefab.Instantiate(scenes);
    if (copy != nullptr && copy->TryGetComponentRaw(skinComponent)) {
        // The copy does not keep its world pose, and the local pose is then reset, so the
        // template's own root position, rotation and scale have no effect on the player.
        copy->GetSceneObject().SetParent(parent, false);
        copy->GetSceneObject().SetLocalPose(Platform::Vec3::Zero(), Platform::Quat::Identity(),
                                            Platform::Vec3::One());
    }
    component.currentSkinComponent = skinComponent;
    component.currentSkinEC = copy;
    // Must come before the old model is destroyed, because the player's components still point at
    // its parts until here.
    ApplySkin(*component.owner, skinComponent);
    if (oldModel != nullptr) {
        scenes.Destroy(*oldModel);
    }
}

// Components the entity does not have are skipped, so a player without a swing or close attack can
// change skins too.
void PlayerSkinSwapperSystem::ApplySkin(Kelbrin::Entity& entity, const PlayerSkinComponent* skin) {
    if (skin == nullptr) {
        return;
    }
    if (auto* swing = entity.GetComponent<SwingComponent>()) {
        swing->ropeStartFollowTarget = skin->ropeStartTarget;
        swing->sideRopeModel = skin->sideRopeModel;
    }
    if (auto* animation = entity.GetComponent<PlayerAnimationComponent>()) {
        animation->animator = skin->animator;
    }
    if (auto* move = entity.GetComponent<MoveComponent>()) {
        move->animationEvent = skin->animationEvent;
    }
    if (auto* closeAttack = entity.GetComponent<CloseAttackComponent>()) {
        // Assigned before the event is raised, so its handlers find the new model's relay in the
        // component.
        closeAttack->animationEvent = skin->animationEvent;
        gameEvent->OnResetupCloseAttack.Raise(*closeAttack);
    }
    if (auto* weaponSwapper = entity.GetComponent<CloseAttackWeaponSwapperComponent>()) {
        weaponSwapper->weaponPos = skin->closeAttackWeaponPos;
        const Platform::SceneObject* slot = skin->closeAttackWeaponPos.Get();
        Kelbrin::EntityComponent* weapon = nullptr;
        // A skin may bring a weapon as the first child of its hand; that weapon then becomes the
        // current one before the swapper is told to apply.
        if (slot != nullptr && slot->ChildCount() > 0 &&
            EntityComponentProxyUtility::TryGetEntityComponent(*slot->Child(0), weapon)) {
            weaponSwapper->currentWeaponEC = weapon;
        }
        gameEvent->OnApplyCloseAttackWeaponSwapper.Raise(*weaponSwapper);
    }
}

} // namespace Tavrilo
