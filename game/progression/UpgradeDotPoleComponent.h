// UpgradeDotPoleComponent: one upgrade card on the screen, showing the upgrade's icon, level, stats and next
// costs, with the upgrade button. Authored in content and reset when its entity is registered; the group
// below is the one its system iterates.
#pragma once

#include <memory>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "game/progression/UpgradeDotPolePanels.h"
#include "platform/animation/AnimationController.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class UpgradeDotPoleComponent final : public Kelbrin::ComponentOf<UpgradeDotPoleComponent> {
    KELBRIN_COMPONENT(UpgradeDotPoleComponent)

public:
    // The bool of animator that shows the card, and the state that beats it after a purchase.
    static constexpr int Parameter_Show = Platform::AnimationController::Id("boo_show");
    static constexpr int Animation_Beat = Platform::AnimationController::Id("beat");

    // Properties: Parent
    Platform::Handle<Platform::AnimationController> animator;
    // Interactable and blocking raycasts while the card is open.
    Platform::Handle<Platform::CanvasGroup> canvasGroup;

    // Properties: Description
    Platform::Handle<Platform::TextLabel> levelText;
    Platform::Handle<Platform::Image> iconImage;
    // One stat panel per line (authored empty: its children are destroyed at every update).
    Platform::Handle<Platform::LayoutRect> descParent;
    Platform::TemplateRef<UpgradeDotPole_Desc_Panel> descPanelPrefab;
    Platform::Handle<Platform::Button> upgradeButton;
    // One cost panel per cost of the next level (authored empty, as descParent).
    Platform::Handle<Platform::LayoutRect> resCountParent;
    Platform::TemplateRef<UpgradeDotPole_ResCount_Panel> resCountPanelPrefab;

    // Runtime
    // The world point the card follows; none when closed.
    Platform::Handle<Platform::SceneObject> targetPos;
    // The pending end of the hide animation.
    std::shared_ptr<Kelbrin::EventInvokerSystem::DelayedEvent> handleOnHidden;

    template <class V> void Visit(V& v) {
        v("animator", animator);
        v("canvasGroup", canvasGroup);
        v("levelText", levelText);
        v("iconImage", iconImage);
        v("descParent", descParent);
        v("descPanelPrefab", descPanelPrefab);
        v("upgradeButton", upgradeButton);
        v("resCountParent", resCountParent);
        v("resCountPanelPrefab", resCountPanelPrefab);
    }

    // Sets the run-time fields back; the card system destroys the old panels (destroying needs the scene
    // manager).
    void ResetRuntimeData() {
        targetPos = nullptr;
        handleOnHidden = nullptr;
    }
};

class UpgradeDotPoleComponentGroup final
    : public Kelbrin::ComponentGroup<UpgradeDotPoleComponentGroup, UpgradeDotPoleComponent> {
    KELBRIN_GROUP(UpgradeDotPoleComponentGroup)
};

} // namespace Tavrilo
