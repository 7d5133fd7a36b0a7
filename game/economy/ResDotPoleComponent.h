// ResDotPoleComponent: one price panel over a pay zone, with a title and a counter per price item. Authored
// in content and reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/economy/ResDotPoleCounter.h"
#include "game/economy/ResItem.h"
#include "platform/math/Curve.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class ResDotPoleComponent;
namespace DotPoleAnimation {
template <class Pole> class State;
}
using ResDotPoleAnimationState = DotPoleAnimation::State<ResDotPoleComponent>;

class ResDotPoleComponent final : public Kelbrin::ComponentOf<ResDotPoleComponent> {
    KELBRIN_COMPONENT(ResDotPoleComponent)

public:
    // Properties
    Platform::Handle<Platform::TextLabel> titleText;
    Platform::TemplateRef<ResDotPoleCounter> counterPrefab;
    // Holds the counters (authored empty: its children are destroyed at every set-up).
    Platform::Handle<Platform::LayoutRect> counterParent;
    // The whole panel: scaled and faded by the show, beat, hide and completion animations.
    Platform::Handle<Platform::CanvasGroup> mainCanvasGroup;
    // The pole graphic, blinking while idle.
    Platform::Handle<Platform::CanvasGroup> poleCanvasGroup;
    // The check mark of the completion.
    Platform::Handle<Platform::CanvasGroup> checkCanvasGroup;

    // Properties: Animations
    float showDuration = 0.2f;
    Platform::Curve showScaleCurve;
    Platform::Curve showOpacityCurve;
    // One blink period.
    float idleDuration = 0.2f;
    Platform::Curve poleIdleOpacityCurve;
    float beatDuration = 0.2f;
    Platform::Curve beatScaleCurve;

    // Properties: Completed Animation
    float completedDuration = 0.3f;
    Platform::Curve checkScaleCurve;
    // Whole turns of the check mark about its z axis.
    Platform::Curve checkRotationCurve;

    // Runtime
    // The world point the panel follows, or none.
    Platform::Handle<Platform::SceneObject> target;
    // One counter per item, in creation order.
    std::vector<std::pair<const ResItem*, Platform::Handle<ResDotPoleCounter>>> counters;
    std::shared_ptr<ResDotPoleAnimationState> currentAnimationState;

    template <class V> void Visit(V& v) {
        v("titleText", titleText);
        v("counterPrefab", counterPrefab);
        v("counterParent", counterParent);
        v("mainCanvasGroup", mainCanvasGroup);
        v("poleCanvasGroup", poleCanvasGroup);
        v("checkCanvasGroup", checkCanvasGroup);
        v("showDuration", showDuration);
        v("showScaleCurve", showScaleCurve);
        v("showOpacityCurve", showOpacityCurve);
        v("idleDuration", idleDuration);
        v("poleIdleOpacityCurve", poleIdleOpacityCurve);
        v("beatDuration", beatDuration);
        v("beatScaleCurve", beatScaleCurve);
        v("completedDuration", completedDuration);
        v("checkScaleCurve", checkScaleCurve);
        v("checkRotationCurve", checkRotationCurve);
    }
    // Reports durations that are not above 0 (every animation divides by its own).
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequirePositive(showDuration, 0.2f, "showDuration", issues);
        Platform::RequirePositive(idleDuration, 0.2f, "idleDuration", issues);
        Platform::RequirePositive(beatDuration, 0.2f, "beatDuration", issues);
        Platform::RequirePositive(completedDuration, 0.3f, "completedDuration", issues);
    }

    // Sets every run-time field back to its start value. The pole system destroys the children of
    // counterParent first (destroying needs the scene manager).
    void ResetRuntimeData() {
        target = nullptr;
        counters.clear();
        currentAnimationState = nullptr;
    }
};

class ResDotPoleComponentGroup final
    : public Kelbrin::ComponentGroup<ResDotPoleComponentGroup, ResDotPoleComponent> {
    KELBRIN_GROUP(ResDotPoleComponentGroup)
};

} // namespace Tavrilo
