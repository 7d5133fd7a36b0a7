/*
 * Drives how a label looks once it exists. Bus events fill the label with data or swap the
 * animation state held in currentAnimationState, and the per-frame update moves the label to its
 * target's screen point and advances that state. A label holds one state at a time: Show leads to
 * Idle and Hide leads to Hidden, each through the OnDone callback set here.
 */
#include "game/economy/StaticDotPoleSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "platform/Services.h"
#include "platform/render/Camera.h"

namespace Tavrilo {

void StaticDotPoleSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&StaticDotPoleSystem::OnSpawnedEntity>(this);
    gameEvent->OnShowStaticDotPole.Attach<&StaticDotPoleSystem::OnShowStaticDotPole>(this);
    gameEvent->OnHideStaticDotPole.Attach<&StaticDotPoleSystem::OnHideStaticDotPole>(this);
    gameEvent->OnUpdateStaticDotPole.Attach<&StaticDotPoleSystem::OnUpdateStaticDotPole>(this);
}

void StaticDotPoleSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<StaticDotPoleComponent>(entity);
}

void StaticDotPoleSystem::OnShowStaticDotPole(StaticDotPoleComponent& label) {
    auto show = std::make_shared<AnimationState_Show>(label);
    // Set before the state is installed, so it is in place by the first update; it captures the
    // label by reference, which must therefore outlive the state.
    show->OnDone = [&label] { label.currentAnimationState = std::make_shared<AnimationState_Idle>(label); };
    label.currentAnimationState = std::move(show);
}

void StaticDotPoleSystem::OnHideStaticDotPole(StaticDotPoleComponent& label,
                                              const Kelbrin::Callback& onDone) {
    // Takes over from whatever state is current; a show cut short this way is no longer updated
    // from the label, so it does not go on to Idle.
    auto hide = std::make_shared<AnimationState_Hide>(label);
    hide->OnDone = [&label, onDone] {
        if (onDone) {
            // The caller's callback runs before Hidden is installed, so it still sees the finished
            // hide state on the label.
            onDone();
        }
        label.currentAnimationState = std::make_shared<AnimationState_Hidden>(label);
    };
    label.currentAnimationState = std::move(hide);
}

void StaticDotPoleSystem::OnUpdateStaticDotPole(StaticDotPoleComponent& label, StaticDotPoleData& data) {
    label.targetPos = data.TargetPos();
    if (Platform::Image* icon = label.iconImage.Get()) {
        if (data.Icon() != nullptr) {
            icon->SetSprite(data.Icon());
        }
        // The icon's parent is switched both ways, since a reused label may come back with the row
        // turned off by an earlier use without an icon.
        if (Platform::SceneObject* row = icon->GetSceneObject().Parent()) {
            row->SetActive(data.Icon() != nullptr);
        }
    }
    if (Platform::TextLabel* text = label.text.Get()) {
        text->SetText(data.Text());
    }
}

void StaticDotPoleSystem::FollowTarget(StaticDotPoleComponent& label) const {
    const Platform::SceneObject* target = label.targetPos.Get();
    const Platform::Camera* camera =
        services->scenes != nullptr ? Platform::Camera::Main(*services->scenes) : nullptr;
    // Without a target or a main camera the label keeps its last position.
    if (target == nullptr || camera == nullptr) {
        return;
    }
    const Platform::Vec3 screen = camera->WorldToScreenPoint(target->Position());
    // Only x and y are used: a screen point of (640, 360, 12) places the label at (640, 360, 0).
    label.owner->gameObject->SetPosition({screen.x, screen.y, 0.0f});
}

void StaticDotPoleSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<StaticDotPoleComponentGroup>(
        [this, deltaTime](StaticDotPoleComponentGroup& group) {
            StaticDotPoleComponent& label = *group.data1;
            FollowTarget(label);
            // Held here: a state that ends replaces itself on the label.
            const std::shared_ptr<AnimationState> state = label.currentAnimationState;
            if (state != nullptr) {
                state->Update(deltaTime);
            }
        });
}

} // namespace Tavrilo
