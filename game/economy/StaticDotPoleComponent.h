// StaticDotPoleComponent: one static label's look and its show and idle animations. Authored in content and
// reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include <memory>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/math/Curve.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class StaticDotPoleComponent;
namespace DotPoleAnimation {
template <class Pole> class State;
}
using StaticDotPoleAnimationState = DotPoleAnimation::State<StaticDotPoleComponent>;

class StaticDotPoleComponent final : public Kelbrin::ComponentOf<StaticDotPoleComponent> {
    KELBRIN_COMPONENT(StaticDotPoleComponent)

public:
    // Properties
    // The whole label: scaled and faded by the show and hide animations.
    Platform::Handle<Platform::CanvasGroup> mainCanvasGroup;
    // The pole graphic, blinking while idle.
    Platform::Handle<Platform::CanvasGroup> poleCanvasGroup;
    Platform::Handle<Platform::TextLabel> text;
    // Its parent object is the icon row.
    Platform::Handle<Platform::Image> iconImage;

    // Properties: Animations
    float showDuration = 0.2f;
    Platform::Curve showScaleCurve;
    Platform::Curve showOpacityCurve;
    // One blink period.
    float idleDuration = 1.0f;
    Platform::Curve poleIdleOpacityCurve;

    // Runtime
    // The world point followed, or none.
    Platform::Handle<Platform::SceneObject> targetPos;
    std::shared_ptr<StaticDotPoleAnimationState> currentAnimationState;

    template <class V> void Visit(V& v) {
        v("mainCanvasGroup", mainCanvasGroup);
        v("poleCanvasGroup", poleCanvasGroup);
        v("text", text);
        v("iconImage", iconImage);
        v("showDuration", showDuration);
        v("showScaleCurve", showScaleCurve);
        v("showOpacityCurve", showOpacityCurve);
        v("idleDuration", idleDuration);
        v("poleIdleOpacityCurve", poleIdleOpacityCurve);
    }
    // Reports durations that are not above 0 (the animations divide by them).
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequirePositive(showDuration, 0.2f, "showDuration", issues);
        Platform::RequirePositive(idleDuration, 1.0f, "idleDuration", issues);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        targetPos = nullptr;
        currentAnimationState = nullptr;
    }
};

class StaticDotPoleComponentGroup final
    : public Kelbrin::ComponentGroup<StaticDotPoleComponentGroup, StaticDotPoleComponent> {
    KELBRIN_GROUP(StaticDotPoleComponentGroup)
};

} // namespace Tavrilo
