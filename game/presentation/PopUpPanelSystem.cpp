/*
 * Drives pop-up panels from the moment they are initialised until they are handed back through
 * OnRemovedEntity. The two initialise handlers fill in the content and start the clock, and
 * OnUpdate then moves every shown panel along its curves. All progress lives in the panel
 * component, with isShow deciding whether a panel is animated. A plain panel must be registered
 * before it is initialised, because registration resets its run-time fields.
 */
#include "game/presentation/PopUpPanelSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

void PopUpPanelSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&PopUpPanelSystem::OnSpawnedEntity>(this);
    gameEvent->OnInitializePopUpPanel.Attach<&PopUpPanelSystem::OnInitializePopUpPanel>(this);
    gameEvent->OnInitializePopUpPanel_Special.Attach<&PopUpPanelSystem::OnInitializePopUpPanel_Special>(this);
}

// Plain panels only: the lookup is by exact class, and special panels are reset by being shown.
void PopUpPanelSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<PopUpPanelComponent>(entity);
}

void PopUpPanelSystem::OnInitializePopUpPanel(PopUpPanelComponent& panel, PopUpParameter& parameter) {
    if (Platform::Image* icon = panel.iconImage.Get()) {
        icon->SetSprite(parameter.Icon());
    }
    if (Platform::TextLabel* title = panel.titleText.Get()) {
        title->SetText(parameter.Text());
    }
    panel.spawnPos = parameter.Pos();
    // The rise is later added to spawnPos, not to the current position, so it does not accumulate
    // from frame to frame.
    panel.owner->gameObject->SetLocalPosition({parameter.Pos().x, parameter.Pos().y, 0.0f});
    panel.isShow = true;
    panel.animationTime = 0.0f;
    // Poses the panel at the start of its curves at once, so a reused panel does not keep the look
    // its last run ended with.
    ApplyAnimation(panel, 0.0f);
}

void PopUpPanelSystem::OnInitializePopUpPanel_Special(PopUpPanelComponent_Special& panel,
                                                      PopUpParameter_Special& parameter) {
    if (Platform::TextLabel* title = panel.titleText.Get()) {
        title->SetColor(parameter.TitleTextColor());
    }
    if (Platform::TextLabel* upper = panel.upperText.Get()) {
        upper->SetText(parameter.UpperText());
    }
    // The shared part runs last; it sets the icon and title and starts the animation, resetting
    // the clock that special panels do not get reset on registration.
    OnInitializePopUpPanel(panel, parameter);
}

void PopUpPanelSystem::ApplyAnimation(PopUpPanelComponent& panel, float r) {
    if (Platform::CanvasGroup* group = panel.canvasGroup.Get()) {
        group->alpha = panel.animationOpacityCurve.Evaluate(r);
    }
    Platform::SceneObject& object = *panel.owner->gameObject;
    const float scale = panel.animationScaleCurve.Evaluate(r);
    object.SetLocalScale({scale, scale, scale});
    // With a curve value of 0.5 and the default rise of 32, the panel sits 16 units from
    // spawnPos.y.
    const float rise = panel.animationIncrementPosYCurve.Evaluate(r) * panel.animationIncrementPosY;
    object.SetLocalPosition({panel.spawnPos.x, panel.spawnPos.y + rise, 0.0f});
}

void PopUpPanelSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<PopUpPanelComponentGroup>(
        [this, deltaTime](PopUpPanelComponentGroup& group) { Advance(*group.data1, deltaTime); });
    entityManager->Foreach<PopUpPanelComponentGroup_Special>(
        [this, deltaTime](PopUpPanelComponentGroup_Special& group) { Advance(*group.data1, deltaTime); });
}

void PopUpPanelSystem::Advance(PopUpPanelComponent& panel, float deltaTime) {
    if (!panel.isShow) {
        return;
    }
    panel.animationTime += deltaTime;
    // At the default duration of 1.66, a time of 0.83 gives 0.5. A duration of zero or less skips
    // the division and ends the panel on its first update.
    ApplyAnimation(panel,
                   panel.animationDuration > 0.0f ? panel.animationTime / panel.animationDuration : 1.0f);
    if (panel.animationTime < panel.animationDuration) {
        return;
    }
    panel.isShow = false;
    // The last step can overshoot, for example 1.70 / 1.66 is about 1.02, so the pose is pinned to
    // exactly 1 before the panel is removed.
    ApplyAnimation(panel, 1.0f);
    panel.owner->gameObject->SetActive(false);
    gameEvent->OnRemovedEntity.Raise(*panel.owner);
}

} // namespace Tavrilo
