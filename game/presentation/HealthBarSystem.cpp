/*
 * Moves each bar through a chain of animation states held in its currentAnimationState: show at
 * spawn, hide on removal, then either the K.O. sign or the return to the pool. The OnDone
 * callbacks link the steps. Health changes move just the fill; the per-frame update steps the
 * state, places and turns the bar and lets the delayed fill catch up.
 */
#include "game/presentation/HealthBarSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "platform/Services.h"
#include "platform/render/Camera.h"

namespace Tavrilo {

void HealthBarSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&HealthBarSystem::OnSpawnedEntity>(this);
    gameEvent->OnUpdateHealthBar.Attach<&HealthBarSystem::OnUpdateHealthBar>(this);
    gameEvent->OnRemoveHealthBar.Attach<&HealthBarSystem::OnRemoveHealthBar>(this);
    gameEvent->OnRemoveHealthBarSilently.Attach<&HealthBarSystem::OnRemoveHealthBarSilently>(this);
}

// Runs for other spawned entities too, including the K.O. effect raised below, hence the early
// return.
void HealthBarSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    HealthBarComponent* bar = entity.GetComponent<HealthBarComponent>();
    if (bar == nullptr) {
        return;
    }
    const Platform::Camera* camera = services != nullptr && services->scenes != nullptr
                                         ? Platform::Camera::Main(*services->scenes)
                                         : nullptr;
    // The reset clears targetPos and the animation, so it has to come before the show is stored,
    // and a target assigned before this handler runs is lost.
    bar->ResetRuntimeData(camera != nullptr ? &camera->GetSceneObject() : nullptr);
    auto show = std::make_shared<AnimationState_Show>(*bar, bar->showAnimationCurve);
    show->OnDone.Add(this, [bar] { bar->currentAnimationState.reset(); });
    bar->currentAnimationState = std::move(show);
}

// Slides the fill left by the missing share of its width: width 2 and ratio 0.25 give x = -1.5.
// The ratio is not clamped, so callers should keep it between 0 and 1.
void HealthBarSystem::OnUpdateHealthBar(HealthBarComponent& bar, float ratio) {
    if (Platform::SpriteView* fill = bar.fillBar.Get()) {
        fill->GetSceneObject().SetLocalPosition({(1.0f - ratio) * -fill->SpriteSize().x, 0.0f, 0.0f});
    }
}

// With targetPos cleared the bar stays where it last was. The replaced state's OnDone does not
// run, so a second removal during the hide discards the first one's follow-up. Callers add their
// own callback to the returned state before its first update.
std::shared_ptr<HealthBarSystem::AnimationState_Hide> HealthBarSystem::StartHiding(HealthBarComponent& bar) {
    bar.targetPos = nullptr;
    auto hide = std::make_shared<AnimationState_Hide>(bar, bar.showAnimationCurve);
    bar.currentAnimationState = hide;
    return hide;
}

void HealthBarSystem::OnRemoveHealthBar(HealthBarComponent& bar) {
    HealthBarComponent* self = &bar;
    // Runs inside the hide's last update, so the sign takes its first step on the next frame. Hide
    // and sign together last about 0.15 + 1.33 = 1.48 seconds.
    StartHiding(bar)->OnDone.Add(this, [this, self] {
        StartKO(*self);
        SpawnKOVFX(*self);
    });
}

void HealthBarSystem::OnRemoveHealthBarSilently(HealthBarComponent& bar) {
    HealthBarComponent* self = &bar;
    StartHiding(bar)->OnDone.Add(this, [this, self] { RemoveBar(*self); });
}

void HealthBarSystem::StartKO(HealthBarComponent& bar) {
    auto ko = std::make_shared<AnimationState_KO>(bar, bar.koScaleCurve, bar.koRotationCurve);
    HealthBarComponent* self = &bar;
    ko->OnDone.Add(this, [this, self] { RemoveBar(*self); });
    bar.currentAnimationState = std::move(ko);
}

void HealthBarSystem::SpawnKOVFX(HealthBarComponent& bar) {
    Kelbrin::EntityComponent* prefab = bar.koVFXPrefab.Get();
    const Platform::SceneObject* sign = bar.koParent.Get();
    if (prefab == nullptr || sign == nullptr) {
        return;
    }
    if (Kelbrin::Entity* effect = gameEvent->OnSpawnEntityFromPool.Raise(prefab)) {
        // Placed before the spawn is announced, so that handlers of OnSpawnedEntity find the
        // effect at the sign.
        effect->gameObject->SetPosition(sign->Position());
        gameEvent->OnSpawnedEntity.Raise(*effect);
    }
}

// Reached from a state's OnDone during UpdateBar. Listeners must leave the bar and its owner
// valid, since both the reset here and the rest of UpdateBar still use them.
void HealthBarSystem::RemoveBar(HealthBarComponent& bar) {
    gameEvent->OnRemovedEntity.Raise(*bar.owner);
    bar.currentAnimationState.reset();
}

void HealthBarSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<HealthBarComponentGroup>(
        [this, deltaTime](HealthBarComponentGroup& group) { UpdateBar(*group.data1, deltaTime); });
}

void HealthBarSystem::UpdateBar(HealthBarComponent& bar, float deltaTime) {
    // Held here: the state may replace itself (or end the bar) while it runs.
    if (const std::shared_ptr<AnimationState> running = bar.currentAnimationState) {
        running->OnUpdate(deltaTime);
    }
    Platform::SceneObject& object = *bar.owner->gameObject;
    if (const Platform::SceneObject* target = bar.targetPos.Get()) {
        object.SetPosition(target->Position());
    }
    // Comes after the move, because the facing depends on the bar's new position.
    if (const Platform::SceneObject* camera = bar.mainCamera.Get()) {
        object.LookAt(camera->Position());
    }
    Platform::SpriteView* fill = bar.fillBar.Get();
    Platform::SpriteView* delayed = bar.fillBarDelayed.Get();
    if (fill != nullptr && delayed != nullptr) {
        const float x = delayed->GetSceneObject().LocalPosition().x;
        const float f = fill->GetSceneObject().LocalPosition().x;
        // Moves a fraction of the remaining distance; the clamp stops a frame longer than a third
        // of a second from overshooting. With deltaTime 0.02, k is 0.06: for a fill at -1 and a
        // delayed fill at 0, the goal is -1.05 and the step -0.063.
        const float k = std::clamp(deltaTime * HealthBarComponent::FILL_BAR_DELAYED_SPEED, 0.0f, 1.0f);
        delayed->GetSceneObject().SetLocalPosition(
            {x + k * ((f - HealthBarComponent::FILL_BAR_DELAYED_OFFSET_X) - x), 0.0f, 0.0f});
    }
}

} // namespace Tavrilo
