#include "game/player/CameraSystem.h"

#include "framework/event/GameEvent.h"
#include "game/player/CameraComponent.h"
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
    if (component == nullptr) {
        if (auto* rig = entity.GetComponent<CameraComponent>()) {
            component = rig;
            component->ResetRuntimeData();
        }
    }
    if (component != nullptr && entity.HasComponent<PlayerComponent>()) {
        component->target = entity.gameObject;
    }
}

void CameraSystem::StartGame() {
    if (component == nullptr) {
        return;
    }
    if (PlayerComponent* player = gameEvent->GetPlayer.Raise();
        player != nullptr && player->owner != nullptr) {
        component->target = player->owner->gameObject;
    }
}

void CameraSystem::OnFixedUpdate(float /*deltaTime*/) {
    if (component == nullptr || component->owner == nullptr) {
        return;
    }
    const Platform::SceneObject* target = component->target.Get();
    if (target == nullptr) {
        return;
    }
    Platform::SceneObject& rig = *component->owner->gameObject;
    // The rig is the main camera object itself (or carries it at its origin); without a main camera the
    // rig's own position stands in.
    const Platform::Camera* camera =
        services->scenes != nullptr ? Platform::Camera::Main(*services->scenes) : nullptr;
    const Platform::Vec3 p = camera != nullptr ? camera->GetSceneObject().Position() : rig.Position();
    const Platform::Vec3 g = target->Position() + component->posOffset;
    rig.SetPosition(p + (g - p) * Platform::Math::Clamp01(component->followSpeed));
}

} // namespace Tavrilo
