// PopUpPanelComponent: one pooled pop-up panel on the screen overlay (an icon and a title) that fades, scales
// and rises for a fixed time. Authored in content and reset when its entity is registered; the group below is
// the one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/math/Curve.h"
#include "platform/math/Vec2.h"
#include "platform/reflect/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class PopUpPanelComponent : public Kelbrin::ComponentOf<PopUpPanelComponent> {
    KELBRIN_COMPONENT(PopUpPanelComponent)

public:
    // Properties: External Components
    Platform::Handle<Platform::Image> iconImage;
    Platform::Handle<Platform::TextLabel> titleText;
    // Its alpha fades the panel.
    Platform::Handle<Platform::CanvasGroup> canvasGroup;

    // Properties: Animations
    // Seconds a panel lives.
    float animationDuration = 1.66f;
    // Alpha, uniform scale and fraction of the rise over the normalised time.
    Platform::Curve animationOpacityCurve;
    Platform::Curve animationScaleCurve;
    // The full rise, in screen units.
    float animationIncrementPosY = 32.0f;
    Platform::Curve animationIncrementPosYCurve;

    // Runtime
    bool isShow = false;
    // Seconds since shown.
    float animationTime = 0.0f;
    // The local position the panel was shown at.
    Platform::Vec2 spawnPos;

    template <class V> void Visit(V& v) {
        v("iconImage", iconImage);
        v("titleText", titleText);
        v("canvasGroup", canvasGroup);
        v("animationDuration", animationDuration);
        v("animationOpacityCurve", animationOpacityCurve);
        v("animationScaleCurve", animationScaleCurve);
        v("animationIncrementPosY", animationIncrementPosY);
        v("animationIncrementPosYCurve", animationIncrementPosYCurve);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        isShow = false;
        animationTime = 0.0f;
        spawnPos = {};
    }
};

class PopUpPanelComponentGroup final
    : public Kelbrin::ComponentGroup<PopUpPanelComponentGroup, PopUpPanelComponent> {
    KELBRIN_GROUP(PopUpPanelComponentGroup)
};

} // namespace Tavrilo
