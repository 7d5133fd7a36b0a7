/*
 * Shows quest progress on the panel and times the payment of rewards. OnShowQuestUI writes the
 * texts and a fill target, then pulses or opens the panel, or hands over to PlayCompleted, which
 * delays the reward callback for the length of the icon flight. OnUpdate moves the bar towards the
 * stored target frame by frame, so the bar can lag behind the text.
 */
#include "game/progression/QuestUISystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "framework/event/GameEvent.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

namespace {

// The reward callback's delay when the panel has no flying icon animator, in seconds.
constexpr float QUEST_UI_DEFAULT_FLY_DURATION = 1.0f;

} // namespace

void QuestUISystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&QuestUISystem::OnSpawnedEntity>(this);
    gameEvent->OnShowQuestUI.Attach<&QuestUISystem::OnShowQuestUI>(this);
}

std::string QuestUISystem::FillText(std::int32_t currentCount, std::int32_t maxCount) {
    return std::to_string(currentCount) + "/" + std::to_string(maxCount);
}

void QuestUISystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::TakeFirstSpawned(component, entity);
}

void QuestUISystem::OnShowQuestUI(QuestUIData& data) {
    QuestUIComponent* panel = component.Get();
    if (panel == nullptr) {
        return;
    }
    if (Platform::Image* icon = panel->iconImage.Get()) {
        icon->SetSprite(data.Icon);
    }
    if (Platform::TextLabel* title = panel->text.Get()) {
        title->SetText(data.Text);
    }
    if (Platform::TextLabel* fill = panel->fillText.Get()) {
        fill->SetText(FillText(data.CurrentCount, data.MaxCount));
    }
    // A target below 1 is refused by the content checks; the bar then reads full.
    panel->targetFillAmount =
        data.MaxCount > 0 ? static_cast<float>(data.CurrentCount) / static_cast<float>(data.MaxCount) : 1.0f;
    // At or above, because counts are not capped: 13 of 10 completes just as 10 of 10 does.
    if (data.CurrentCount >= data.MaxCount) {
        PlayCompleted(*panel, data);
        return;
    }
    Platform::AnimationController* animator = panel->animator.Get();
    if (animator == nullptr) {
        return;
    }
    const auto state = static_cast<AnimationState>(animator->GetInteger(QuestUIComponent::Parameter_Mode));
    // Idle means the panel is already open on a quest, so progress is a pulse and the bar goes on
    // from where it stands.
    if (state == AnimationState::Idle) {
        animator->Play(QuestUIComponent::Animation_Beat, 1);
        return;
    }
    animator->SetInteger(QuestUIComponent::Parameter_Mode, static_cast<std::int32_t>(AnimationState::Idle));
    // Coming from another mode, the bar is emptied so that it grows from zero for the newly shown
    // quest.
    if (Platform::Image* bar = panel->fillImage.Get()) {
        bar->fillAmount = 0.0f;
    }
}

void QuestUISystem::PlayCompleted(QuestUIComponent& panel, const QuestUIData& data) {
    if (Platform::AnimationController* animator = panel.animator.Get()) {
        // A panel still hidden is started in the completed state directly; one already open just
        // gets the new mode. The state is read before the mode is changed.
        if (animator->CurrentStateIs(0, QuestUIComponent::Animation_Hidden_Name)) {
            animator->Play(QuestUIComponent::Animation_Completed, 0, 0.0f);
        }
        animator->SetInteger(QuestUIComponent::Parameter_Mode,
                             static_cast<std::int32_t>(AnimationState::Completed));
    }
    float delay = QUEST_UI_DEFAULT_FLY_DURATION;
    if (FlyingIconAnimator* icons = panel.flyingIconAnimator.Get()) {
        const ResItem* item = data.Reward.item.Get();
        icons->Play(data.Reward.count, item != nullptr ? item->Icon() : nullptr,
                    gameEvent->GetResCountFlyingIconTargetPos.Raise());
        // The animator's own duration replaces the default, so the reward is applied when the
        // flight ends.
        delay = icons->Duration();
    }
    if (data.OnApplyReward) {
        gameEvent->OnDelayInvoke.Raise(
            std::make_shared<Kelbrin::EventInvokerSystem::DelayedEvent>(delay, data.OnApplyReward));
    }
}

void QuestUISystem::OnUpdate(float deltaTime) {
    const QuestUIComponent* panel = component.Get();
    Platform::Image* bar = panel != nullptr ? panel->fillImage.Get() : nullptr;
    if (bar == nullptr) {
        return;
    }
    // At a fillSpeed of 1 and a frame of 0.1 seconds the step is 0.1, so a bar at 0 with target
    // 0.75 moves to 0.1. Once the gap is no larger than the step the bar takes the target itself,
    // as it would otherwise swing around it. copysign lets it move down as well as up.
    const float step = panel->fillSpeed * deltaTime;
    const float gap = panel->targetFillAmount - bar->fillAmount;
    bar->fillAmount =
        std::fabs(gap) <= step ? panel->targetFillAmount : bar->fillAmount + std::copysign(step, gap);
}

} // namespace Tavrilo
