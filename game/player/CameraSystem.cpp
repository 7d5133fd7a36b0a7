/*
 * Keeps the camera rig trailing the player. Registration events and the game start settle which
 * rig is used and which object it follows; each physics step then moves the rig part of the way to
 * the target plus its offset. With no rig or no target the step does nothing.
 */
#include "game/player/CameraSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/player/PlayerComponent.h"
#include "platform/Services.h"
#include "platform/math/MathF.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void CameraSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&CameraSystem::OnSpawnedEntity>(this);
}

void CameraSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // Taken before the player test, so an entity that carries both the rig and the player is
    // handled in one pass.
    Kelbrin::TakeFirstSpawned(component, entity);
    if (CameraComponent* rig = component.Get(); rig != nullptr && entity.HasComponent<PlayerComponent>()) {
        rig->target = entity.gameObject;
    }
}

void CameraSystem::StartGame() {
    CameraComponent* rig = component.Get();
    if (rig == nullptr) {
        return;
    }
    // Covers a player registered before the rig, when there was no rig to give the target to. If
    // no player is returned, the present target stays.
    if (PlayerComponent* player = gameEvent->GetPlayer.Raise();
        player != nullptr && player->owner != nullptr) {
        rig->target = player->owner->gameObject;
    }
}

void CameraSystem::OnFixedUpdate(float /*deltaTime*/) {
    const CameraComponent* follow = component.Get();
    if (follow == nullptr || follow->owner == nullptr) {
        return;
    }
    const Platform::SceneObject* target = follow->target.Get();
    if (target == nullptr) {
        return;
    }
    Platform::SceneObject& rig = *follow->owner->gameObject;
    // The rig is the main camera object itself (or carries it at its origin); without a main camera the
    // rig's own position stands in.
    const Platform::Camera* camera =
        services->scenes != nullptr ? Platform::Camera::Main(*services->scenes) : nullptr;
    const Platform::Vec3 p = camera != nullptr ? camera->GetSceneObject().Position() : rig.Position();
    const Platform::Vec3 g = target->Position() + follow->posOffset;
    // With followSpeed 0.25, a rig at x 0 and a goal at x 10 moves to 2.5, then 4.375. A value of
    // 1 lands on the goal in one step and 0 never moves. The step length plays no part, so
    // changing the physics rate changes how fast the rig catches up.
    rig.SetPosition(p + (g - p) * Platform::Math::Clamp01(follow->followSpeed));
}

} // namespace Tavrilo
