/*
 * Runs each price panel as a small state machine driven by bus events. Registering a panel clears
 * it and starts its show; show and beat lead to idle, hide and completion lead to hidden, through
 * the OnDone callbacks set here. The running state lives in the pole's currentAnimationState, so a
 * new request simply replaces it, except for a completion requested during a completion. OnUpdate
 * moves each panel to its target on screen, then steps its state.
 */
#include "game/economy/ResDotPoleSystem.h"

#include <memory>
#include <string>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "platform/Services.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

void ResDotPoleSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResDotPoleSystem::OnSpawnedEntity>(this);
    gameEvent->OnShowResDotPole.Attach<&ResDotPoleSystem::OnShowResDotPole>(this);
    gameEvent->OnBeatResDotPole.Attach<&ResDotPoleSystem::OnBeatResDotPole>(this);
    gameEvent->OnHideResDotPole.Attach<&ResDotPoleSystem::OnHideResDotPole>(this);
    gameEvent->OnCompleteResDotPole.Attach<&ResDotPoleSystem::OnCompleteResDotPole>(this);
    gameEvent->OnUpdateResDotPole.Attach<&ResDotPoleSystem::OnUpdateResDotPole>(this);
}

void ResDotPoleSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    ResDotPoleComponent* pole = entity.GetComponent<ResDotPoleComponent>();
    if (pole == nullptr) {
        return;
    }
    if (Platform::LayoutRect* parent = pole->counterParent.Get()) {
        Platform::SceneObject& list = parent->GetSceneObject();
        for (int i = 0; i < list.ChildCount(); ++i) {
            services->scenes->Destroy(*list.Child(i));
        }
    }
    // Drops the target, counter list and state of an earlier use, so that the next update builds
    // its counters afresh.
    pole->ResetRuntimeData();
    entity.gameObject->SetLocalScale(Platform::Vec3::One());
    OnShowResDotPole(*pole);
}

void ResDotPoleSystem::OnShowResDotPole(ResDotPoleComponent& pole) {
    auto show = std::make_shared<AnimationState_Show>(pole);
    show->OnDone = [this, &pole] { PlayIdle(pole); };
    pole.currentAnimationState = std::move(show);
}

void ResDotPoleSystem::OnBeatResDotPole(ResDotPoleComponent& pole) {
    auto beat = std::make_shared<AnimationState_Beat>(pole);
    beat->OnDone = [this, &pole] { PlayIdle(pole); };
    pole.currentAnimationState = std::move(beat);
}

void ResDotPoleSystem::OnHideResDotPole(ResDotPoleComponent& pole) {
    auto hide = std::make_shared<AnimationState_Hide>(pole);
    hide->OnDone = [this, &pole] { PlayHidden(pole); };
    pole.currentAnimationState = std::move(hide);
}

void ResDotPoleSystem::OnCompleteResDotPole(ResDotPoleComponent& pole, const Kelbrin::Callback& onFinished) {
    // A completion already running keeps its own onFinished; the repeated request is dropped and
    // its callback is not called. A pole without a state passes, since dynamic_cast of null gives
    // null.
    if (dynamic_cast<AnimationState_Complete*>(pole.currentAnimationState.get()) != nullptr) {
        return;
    }
    auto complete = std::make_shared<AnimationState_Complete>(pole);
    complete->OnDone = [this, &pole, onFinished] {
        // Runs while the completion is still the current state, so a completion raised from inside
        // the callback is dropped by the check above.
        if (onFinished) {
            onFinished();
        }
        PlayHidden(pole);
    };
    pole.currentAnimationState = std::move(complete);
}

void ResDotPoleSystem::OnUpdateResDotPole(ResDotPoleComponent& pole, ResDotPoleData& data) {
    pole.target = data.Target();
    if (Platform::TextLabel* title = pole.titleText.Get()) {
        // An empty title switches the label off and leaves its old text in place.
        title->GetSceneObject().SetActive(!data.Title().empty());
        if (!data.Title().empty()) {
            title->SetText(data.Title());
        }
    }
    // Counters are added or rewritten here, not removed: an item missing from data keeps its last
    // counts.
    for (const ResDotPoleCounterData& counter : data.Counters()) {
        SetCounter(pole, counter);
    }
    // Places the panel at once instead of leaving it at the old spot until the next OnUpdate.
    FollowTarget(pole);
}

void ResDotPoleSystem::SetCounter(ResDotPoleComponent& pole, const ResDotPoleCounterData& counter) {
    ResDotPoleCounter* shown = nullptr;
    for (const auto& [item, made] : pole.counters) {
        // Items are matched by address, not by content; a null item is a key like any other and
        // gets a counter without a sprite.
        if (item == counter.Item()) {
            shown = made.Get();
            break;
        }
    }
    if (shown == nullptr) {
        Platform::LayoutRect* parent = pole.counterParent.Get();
        shown = pole.counterPrefab.Instantiate(*services->scenes,
                                               parent != nullptr ? &parent->GetSceneObject() : nullptr);
        // Nothing is recorded when no counter could be made, so the next update for this item
        // tries again.
        if (shown == nullptr) {
            return;
        }
        pole.counters.emplace_back(counter.Item(), shown);
    }
    if (Platform::Image* icon = shown->IconImage()) {
        icon->SetSprite(counter.Item() != nullptr ? counter.Item()->Icon() : nullptr);
    }
    if (Platform::TextLabel* text = shown->CountText()) {
        text->SetText(std::to_string(counter.CurrentCount()) + "/" + std::to_string(counter.MaxCount()));
    }
}

void ResDotPoleSystem::PlayIdle(ResDotPoleComponent& pole) {
    // Releases the pole's hold on the state whose OnDone is running; the copy held in OnUpdate
    // keeps that state alive until its Update returns.
    pole.currentAnimationState = std::make_shared<AnimationState_Idle>(pole);
}

void ResDotPoleSystem::PlayHidden(ResDotPoleComponent& pole) {
    pole.currentAnimationState = std::make_shared<AnimationState_Hidden>(pole);
}

void ResDotPoleSystem::FollowTarget(ResDotPoleComponent& pole) const {
    const Platform::SceneObject* target = pole.target.Get();
    const Platform::Camera* camera =
        services->scenes != nullptr ? Platform::Camera::Main(*services->scenes) : nullptr;
    // Without a target or a main camera the panel stays where it was.
    if (target == nullptr || camera == nullptr) {
        return;
    }
    const Platform::Vec3 screen = camera->WorldToScreenPoint(target->Position());
    pole.owner->gameObject->SetPosition({screen.x, screen.y, 0.0f});
}

void ResDotPoleSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResDotPoleComponentGroup>([this, deltaTime](ResDotPoleComponentGroup& group) {
        ResDotPoleComponent& pole = *group.data1;
        FollowTarget(pole);
        // Held here: a state that ends replaces itself on the pole.
        const std::shared_ptr<ResDotPoleAnimationState> state = pole.currentAnimationState;
        if (state != nullptr) {
            state->Update(deltaTime);
        }
    });
}

} // namespace Tavrilo
