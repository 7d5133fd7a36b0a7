/*
 * Drives a card from opening to hand-back. Initializing stores the point to follow, fills the card
 * from the spawn parameter, places it and starts the show animation; the button listener keeps its
 * own copy of that parameter, so a later press can read the live level and items and redraw
 * through the same UpdateCard. Deinitializing starts the hide animation and a delayed event, which
 * the card stores so that a reopening can call it off. The card's targetPos decides whether the
 * per-frame pass moves it.
 */
#include "game/progression/UpgradeDotPoleSystem.h"

#include <memory>
#include <string>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/haptics/HapticsType.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/progression/UpgradeDotPole_UIData.h"
#include "platform/Services.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {

namespace {

constexpr Platform::Color ENOUGH_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color NOT_ENOUGH_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

// Both flags change together, so a closing card neither reacts to taps nor blocks them from what
// lies beneath it.
void SetInteractive(UpgradeDotPoleComponent& card, bool interactive) {
    if (Platform::CanvasGroup* group = card.canvasGroup.Get()) {
        group->interactable = interactive;
        group->blocksRaycasts = interactive;
    }
}

} // namespace

void UpgradeDotPoleSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&UpgradeDotPoleSystem::OnSpawnedEntity>(this);
    gameEvent->OnInitializeUpgradeDotPole.Attach<&UpgradeDotPoleSystem::OnInitializeUpgradeDotPole>(this);
    gameEvent->OnDeinitializeUpgradeDotPole.Attach<&UpgradeDotPoleSystem::OnDeinitializeUpgradeDotPole>(this);
}

void UpgradeDotPoleSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // Only entities that carry a card component get past this; their run-time fields are reset
    // before the authored panels are cleared.
    if (UpgradeDotPoleComponent* card = Kelbrin::ResetSpawned<UpgradeDotPoleComponent>(entity)) {
        DestroyChildren(card->descParent.Get());
        DestroyChildren(card->resCountParent.Get());
    }
}

void UpgradeDotPoleSystem::OnInitializeUpgradeDotPole(UpgradeDotPoleComponent& card,
                                                      UpgradeDotPoleSpawnParameter& parameter) {
    // A card reopened within the half second of its hiding still has a delayed event pending. It
    // is withdrawn first, or it would hand back the card and clear targetPos while the card is
    // open again.
    if (card.handleOnHidden != nullptr) {
        gameEvent->OnRemoveInvoke.Raise(card.handleOnHidden);
        card.handleOnHidden = nullptr;
    }
    card.targetPos = parameter.TargetPos();
    SetInteractive(card, true);
    UpdateCard(card, parameter);
    // Placed before the show animation starts, so the card does not appear at the position it had
    // last; Place reads the targetPos set above.
    Place(card);
    if (Platform::AnimationController* animator = card.animator.Get()) {
        animator->SetBool(UpgradeDotPoleComponent::Parameter_Show, true);
    }
}

void UpgradeDotPoleSystem::OnDeinitializeUpgradeDotPole(UpgradeDotPoleComponent& card,
                                                        const Kelbrin::Callback& onHidden) {
    if (Platform::AnimationController* animator = card.animator.Get()) {
        animator->SetBool(UpgradeDotPoleComponent::Parameter_Show, false);
    }
    // Input is cut off as soon as closing starts, so no upgrade can be bought by tapping a card
    // that is fading out.
    SetInteractive(card, false);
    const Platform::Handle<UpgradeDotPoleComponent> handle(&card);
    // Stored on the card as well as raised, because OnInitializeUpgradeDotPole needs this same
    // object to withdraw it.
    card.handleOnHidden =
        std::make_shared<Kelbrin::EventInvokerSystem::DelayedEvent>(HIDE_DURATION, [handle, onHidden] {
            if (onHidden) {
                onHidden();
            }
            // The handle is resolved only after onHidden has run, since that call may give up the
            // card. targetPos is kept until now so that the card follows its point during the hide
            // animation.
            if (UpgradeDotPoleComponent* c = handle.Get()) {
                c->targetPos = nullptr;
                c->handleOnHidden = nullptr;
            }
        });
    gameEvent->OnDelayInvoke.Raise(card.handleOnHidden);
}

void UpgradeDotPoleSystem::OnUpdate(float) {
    entityManager->Foreach<UpgradeDotPoleComponentGroup>(
        [this](UpgradeDotPoleComponentGroup& group) { Place(*group.data1); });
}

// Does nothing without a target or a main camera, so a closed card, whose targetPos is null, stays
// where it is.
void UpgradeDotPoleSystem::Place(UpgradeDotPoleComponent& card) const {
    const Platform::SceneObject* target = card.targetPos.Get();
    const Platform::Camera* camera = target != nullptr && services->scenes != nullptr
                                         ? Platform::Camera::Main(*services->scenes)
                                         : nullptr;
    if (camera == nullptr) {
        return;
    }
    // The projected x and y serve directly as the card's position; depth is dropped and z is set
    // to 0, which keeps the cards in one plane.
    const Platform::Vec3 point = camera->WorldToScreenPoint(target->Position());
    card.owner->gameObject->SetPosition({point.x, point.y, 0.0f});
}

void UpgradeDotPoleSystem::DestroyChildren(Platform::LayoutRect* parent) const {
    if (parent == nullptr) {
        return;
    }
    Platform::SceneObject& object = parent->GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        services->scenes->Destroy(*object.Child(i));
    }
}

void UpgradeDotPoleSystem::FillDescPanels(UpgradeDotPoleComponent& card,
                                          const UpgradeDotPole_UIData& data) const {
    Platform::LayoutRect* parent = card.descParent.Get();
    if (parent == nullptr) {
        return;
    }
    // The old panels go first, as a redraw after a press would otherwise add a second set below
    // them.
    DestroyChildren(parent);
    for (const UpgradeDotPole_UIData_Desc& desc : data.Descs) {
        UpgradeDotPole_Desc_Panel* panel =
            card.descPanelPrefab.Instantiate(*services->scenes, &parent->GetSceneObject());
        // A template that gives no panel or has no label leaves out just this text. A stat named
        // ATK with value 15 reads "ATK 15".
        if (Platform::TextLabel* text = panel != nullptr ? panel->DescText() : nullptr) {
            text->SetText(desc.DescName + " " + desc.Value);
        }
    }
}

void UpgradeDotPoleSystem::FillCostPanels(UpgradeDotPoleComponent& card,
                                          const UpgradeDotPole_UIData& data) const {
    Platform::LayoutRect* parent = card.resCountParent.Get();
    if (parent == nullptr) {
        return;
    }
    DestroyChildren(parent);
    for (const UpgradeDotPole_UIData_ResCount& cost : data.Costs) {
        UpgradeDotPole_ResCount_Panel* panel =
            card.resCountPanelPrefab.Instantiate(*services->scenes, &parent->GetSceneObject());
        // A missing panel skips this cost only; the remaining costs are still shown.
        if (panel == nullptr) {
            continue;
        }
        if (Platform::Image* icon = panel->IconImage()) {
            icon->SetSprite(cost.Icon);
        }
        if (Platform::TextLabel* count = panel->CountText()) {
            count->SetText(std::to_string(cost.Count));
            // White marks a cost the collector can cover, red one it cannot.
            count->SetColor(cost.IsEnough ? ENOUGH_COLOR : NOT_ENOUGH_COLOR);
        }
    }
}

// Redraws the whole card from the current state, both on opening and after each successful press.
// If the holder or its upgrade is gone, it returns before touching anything, so the card keeps its
// earlier content and listener.
void UpgradeDotPoleSystem::UpdateCard(UpgradeDotPoleComponent& card,
                                      const UpgradeDotPoleSpawnParameter& parameter) {
    const Upgrade* upgrade = parameter.GetUpgrade();
    const UpgradeHolderComponent* holder = parameter.Holder();
    if (upgrade == nullptr || holder == nullptr) {
        return;
    }
    const UpgradeDotPole_UIData data = UpgradeDotePole_UIData_Utilty::GetUIData(
        *upgrade, parameter.CurrentLevel(), parameter.HolderResCounts(), *holder);
    if (Platform::Image* icon = card.iconImage.Get()) {
        icon->SetSprite(data.Icon);
    }
    FillDescPanels(card, data);
    FillCostPanels(card, data);
    if (Platform::TextLabel* level = card.levelText.Get()) {
        // Levels count from 0 inside and from 1 on the card: level 0 reads "LVL 1" and level 3
        // reads "LVL 4".
        level->SetText(data.IsLevelMax ? LEVEL_MAX_TEXT : "LVL " + std::to_string(data.DisplayLevel()));
    }
    Platform::Button* button = card.upgradeButton.Get();
    if (button == nullptr) {
        return;
    }
    button->GetSceneObject().SetActive(!data.IsLevelMax);
    // Cards are pooled and redrawn, so earlier listeners must go; with two left on the button, one
    // tap would buy two levels or act on a former holder.
    button->RemoveAllListeners();
    if (!data.IsLevelMax) {
        const Platform::Handle<UpgradeDotPoleComponent> handle(&card);
        // The parameter is captured by value because the caller's object may not last until the
        // tap, and the card by handle because it may be gone by then.
        button->AddListener([this, handle, parameter] {
            if (UpgradeDotPoleComponent* c = handle.Get()) {
                PressButton(*c, parameter);
            }
        });
    }
}

void UpgradeDotPoleSystem::PressButton(UpgradeDotPoleComponent& card,
                                       const UpgradeDotPoleSpawnParameter& parameter) {
    // Everything is resolved anew at each press, since the holder or collector may have vanished
    // while the card stood open.
    UpgradeHolderComponent::UpgradeRuntime* runtime = parameter.UpgradeRuntime();
    UpgradeHolderComponent* holder = parameter.Holder();
    ResCollectorComponent* collector = parameter.ResCollector();
    const Upgrade* upgrade = runtime != nullptr ? runtime->GetUpgrade() : nullptr;
    if (upgrade == nullptr || holder == nullptr || collector == nullptr) {
        return;
    }
    const std::int32_t next = runtime->Level() + 1;
    // The upgrade itself decides whether the level can be taken. On refusal nothing below runs:
    // the level stays, no items are taken and nothing is celebrated.
    if (!upgrade->TryApplyUpgrade(*holder, next, *gameEvent)) {
        return;
    }
    runtime->SetLevel(next);
    // The costs belong to the row being reached: going from level 2 to 3 takes those of row 3.
    // Entries without an item are passed over.
    for (const ResCount& cost : upgrade->CostsOf(next)) {
        if (cost.item) {
            gameEvent->OnDecreaseCollectorItem.Raise(*collector, *cost.item, cost.count);
        }
    }
    // Redrawn only after the level is raised and the items are taken, so the costs of the
    // following level are coloured by what is left.
    UpdateCard(card, parameter);
    if (Platform::AnimationController* animator = card.animator.Get()) {
        animator->Play(UpgradeDotPoleComponent::Animation_Beat, 0, 0.0f);
    }
    gameEvent->OnPlayCameraVFXUpgrade.Raise();
    gameEvent->onVibrate.Raise(Kelbrin::HapticsType::Light);
    gameEvent->OnAnalytics_Event_Upgraded.Raise(upgrade->ID(), next);
}

} // namespace Tavrilo
