// CameraVFXComponent: the camera rig's screen shakes and upgrade celebration, with the effect that runs.
// Authored in content and reset when its entity is registered.
#pragma once

#include <memory>

#include "framework/ecs/IComponent.h"
#include "platform/math/Curve.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/CanvasGroup.h"

namespace Tavrilo {

class CameraVFXAnimationState;

// One shake's tuning.
struct ShakeProperties {
    // Seconds the shake lasts.
    float duration = 0.88f;
    // Noise frequency per axis over the normalised shake time.
    Platform::Vec3 speed{0.66f, 0.66f, 0.66f};
    // Largest offset per axis, in world units, times the strength curve.
    float strength = 0.88f;
    // Strength over the normalised shake time (spelled as authored).
    Platform::Curve strangthCurve = Platform::Curve::Constant(1.0f);

    float Duration() const { return duration; }
    Platform::Vec3 Speed() const { return speed; }
    float Strength() const { return strength; }
    const Platform::Curve& StrengthCurve() const { return strangthCurve; }

    template <class V> void Visit(V& v) {
        v("duration", duration);
        v("speed", speed);
        v("strength", strength);
        v("strangthCurve", strangthCurve);
    }
};

class CameraVFXComponent final : public Kelbrin::ComponentOf<CameraVFXComponent> {
    KELBRIN_COMPONENT(CameraVFXComponent)

public:
    // Properties: Beat
    // Field-of-view offset in degrees over the normalised beat time.
    Platform::Curve beatFOVCurve;
    float beatFOVDuration = 0.33f;

    // Properties: Upgrade
    // Full-screen overlay; its alpha and its object's scale animate.
    Platform::Handle<Platform::CanvasGroup> upgradeVFXOverlay;
    Platform::Curve upgradeVFXOverlayScaleCurve;
    Platform::Curve upgradeVFXOverlayOpacityCurve;
    // Seconds of the overlay animation, and of the whole upgrade effect.
    float upgradeVFXOverlayDuration = 0.5f;
    // Parent of the particle burst.
    Platform::Handle<Platform::SceneObject> upgradeVFXPos;
    // A plain template (not pooled): copied for each burst and destroyed 5 seconds later.
    Platform::TemplateRef<Platform::ParticleEffect> upgradeVFXPrefab;

    // Properties: Shakes
    ShakeProperties shakeBig;
    ShakeProperties shakeSmall;
    ShakeProperties shakeGiantStep;

    // Runtime
    // The main camera's field of view at set-up, in degrees.
    float initialFOV = 0.0f;
    // The running effect, if any.
    std::shared_ptr<CameraVFXAnimationState> currentState;

    template <class V> void Visit(V& v) {
        v("beatFOVCurve", beatFOVCurve);
        v("beatFOVDuration", beatFOVDuration);
        v("upgradeVFXOverlay", upgradeVFXOverlay);
        v("upgradeVFXOverlayScaleCurve", upgradeVFXOverlayScaleCurve);
        v("upgradeVFXOverlayOpacityCurve", upgradeVFXOverlayOpacityCurve);
        v("upgradeVFXOverlayDuration", upgradeVFXOverlayDuration);
        v("upgradeVFXPos", upgradeVFXPos);
        v("upgradeVFXPrefab", upgradeVFXPrefab);
        v("shakeBig", shakeBig);
        v("shakeSmall", shakeSmall);
        v("shakeGiantStep", shakeGiantStep);
    }

    // Sets every run-time field back to its start value; the system also reads the main camera's field of
    // view into initialFOV and hides the overlay.
    void ResetRuntimeData() {
        initialFOV = 0.0f;
        currentState.reset();
    }
};

} // namespace Tavrilo
