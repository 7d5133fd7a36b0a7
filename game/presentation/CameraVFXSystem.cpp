/*
 * Turns bus events into effect objects and steps the one held in the component's currentState on
 * each update. The shake handlers choose a tuning and go through Shake, while the upgrade handler
 * first spawns its particle burst; both routes end in Start, which finishes the old effect before
 * it stores the new one. The burst is not part of that state: a delayed event destroys it,
 * whatever effect is running by then. Handlers do nothing while the component handle is empty.
 */
#include "game/presentation/CameraVFXSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/systems/SpawnedComponent.h"
#include "platform/Services.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

namespace {

// Seconds an upgrade burst lives before it is destroyed.
constexpr float UPGRADE_BURST_LIFETIME = 5.0f;

} // namespace

void CameraVFXSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&CameraVFXSystem::OnSpawnedEntity>(this);
    gameEvent->OnPlayCameraVFXUpgrade.Attach<&CameraVFXSystem::OnPlayCameraVFXUpgrade>(this);
    gameEvent->OnPlayCameraVFXShakeBig.Attach<&CameraVFXSystem::OnPlayCameraVFXShakeBig>(this);
    gameEvent->OnPlayCameraVFXShakeSmall.Attach<&CameraVFXSystem::OnPlayCameraVFXShakeSmall>(this);
    gameEvent->OnPlayCameraVFXShakeGiantStep.Attach<&CameraVFXSystem::OnPlayCameraVFXShakeGiantStep>(this);
}

// Asked for anew at each use and null without services or scenes, so the effects are handed a
// pointer that may be null.
Platform::Camera* CameraVFXSystem::MainCamera() const {
    return services != nullptr && services->scenes != nullptr ? Platform::Camera::Main(*services->scenes)
                                                              : nullptr;
}

void CameraVFXSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    CameraVFXComponent* vfx = Kelbrin::TakeFirstSpawned(component, entity);
    if (vfx == nullptr) {
        return;
    }
    // Read at registration, not when an effect starts, so a shifted field of view in the middle of
    // an effect is not taken for the resting one. Without a main camera initialFOV keeps its
    // value.
    if (const Platform::Camera* camera = MainCamera()) {
        vfx->initialFOV = camera->fieldOfView;
    }
    if (Platform::CanvasGroup* overlay = vfx->upgradeVFXOverlay.Get()) {
        overlay->alpha = 0.0f;
    }
}

void CameraVFXSystem::OnUpdate(float deltaTime) {
    CameraVFXComponent* vfx = component.Get();
    if (vfx == nullptr || !vfx->currentState) {
        return;
    }
    // Held here, so that the effect's end (which clears currentState) does not free it mid-update.
    const std::shared_ptr<AnimationState> running = vfx->currentState;
    running->Update(deltaTime);
}

void CameraVFXSystem::Start(CameraVFXComponent& vfx, std::shared_ptr<AnimationState> state) {
    // The local copy keeps the old effect alive while Done runs, because its callback drops the
    // component's reference.
    if (const std::shared_ptr<AnimationState> running = vfx.currentState) {
        running->Done();
    }
    // The callback holds a handle, so it does nothing once the component is gone. The raw pointer
    // serves as an identity and is not dereferenced: an effect that ends after another took its
    // place leaves the newer one alone. Capturing the shared pointer instead would make the state
    // own itself through its own OnDone.
    Platform::Handle<CameraVFXComponent> owner(&vfx);
    AnimationState* started = state.get();
    state->OnDone.Add(this, [owner, started] {
        CameraVFXComponent* c = owner.Get();
        if (c != nullptr && c->currentState.get() == started) {
            c->currentState.reset();
        }
    });
    vfx.currentState = std::move(state);
}

void CameraVFXSystem::OnPlayCameraVFXUpgrade() {
    CameraVFXComponent* vfx = component.Get();
    if (vfx == nullptr) {
        return;
    }
    // A missing parent, template or scene manager skips just the particles; the upgrade animation
    // below still starts.
    if (Platform::SceneObject* parent = vfx->upgradeVFXPos.Get();
        parent != nullptr && vfx->upgradeVFXPrefab && services->scenes != nullptr) {
        if (Platform::ParticleEffect* burst = vfx->upgradeVFXPrefab.Instantiate(*services->scenes, parent)) {
            Platform::SceneObject& object = burst->GetSceneObject();
            object.SetLocalPosition({0.0f, 0.0f, 0.0f});
            object.SetLocalRotation(Platform::Quat::Identity());
            object.SetLocalScale({1.0f, 1.0f, 1.0f});
            // Each burst has its own handle and timer, so bursts may overlap although the
            // animations do not: upgrades at 0 and 2 seconds leave two bursts alive from 2 to 5.
            // The handle comes back empty if the burst was destroyed earlier.
            Platform::Handle<Platform::SceneObject> doomed(&object);
            Platform::SceneManager* scenes = services->scenes;
            gameEvent->OnDelayInvoke.Raise(std::make_shared<Kelbrin::EventInvokerSystem::DelayedEvent>(
                UPGRADE_BURST_LIFETIME, [doomed, scenes] {
                    if (Platform::SceneObject* o = doomed.Get()) {
                        scenes->Destroy(*o);
                    }
                }));
        }
    }
    Start(*vfx, std::make_shared<AnimationState_Upgrade>(*vfx, MainCamera()));
}

// Returns before Start when there is no random source, so a running effect then carries on
// undisturbed.
void CameraVFXSystem::Shake(const ShakeProperties& shake) {
    CameraVFXComponent* vfx = component.Get();
    if (vfx == nullptr || services->random == nullptr) {
        return;
    }
    Start(*vfx, std::make_shared<AnimationState_Shake>(*vfx, shake, MainCamera(), *services->random));
}

void CameraVFXSystem::OnPlayCameraVFXShakeBig() {
    if (const CameraVFXComponent* vfx = component.Get()) {
        Shake(vfx->shakeBig);
    }
}

void CameraVFXSystem::OnPlayCameraVFXShakeSmall() {
    if (const CameraVFXComponent* vfx = component.Get()) {
        Shake(vfx->shakeSmall);
    }
}

void CameraVFXSystem::OnPlayCameraVFXShakeGiantStep() {
    if (const CameraVFXComponent* vfx = component.Get()) {
        Shake(vfx->shakeGiantStep);
    }
}

} // namespace Tavrilo
