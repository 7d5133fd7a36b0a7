// SwingGrabComponent: the swing's grab, which takes a light enough grabbable onto the rope's end, holds
// it there and throws it when the swing releases. Authored in content and reset when its entity is
// registered; the group below is the one its system iterates.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/SwingObjectCoilComponent.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class SwingGrabComponent final : public Kelbrin::ComponentOf<SwingGrabComponent> {
    KELBRIN_COMPONENT(SwingGrabComponent)

public:
    // Power of the plain throw (without a throw component).
    static constexpr float DEFAULT_THROW_POWER = 20.0f;
    // Seconds without grabs after every reset of the grab.
    static constexpr float GRAB_COOLDOWN_DURATION = 0.33f;
    // Seconds in which a held object is drawn onto the rope's end.
    static constexpr float GRABBED_TO_SWING_MODEL_LERP_DURATION = 0.5f;

    // Properties
    bool isInitiallyActive = true;
    // Heaviest grabbable weight taken without upgrades.
    std::int32_t baseGrabWeight = 1;
    // Seconds of damage immunity added to a released object that has health.
    float extraImmunityTimeAfterRelease = 0.1f;

    // Properties: External Components
    // Pooled rope-coil entity wound around a held object that has rope points.
    Platform::TemplateRef<Kelbrin::EntityComponent> ropeCoilPrefab;
    // Aiming point of the plain throw, expected above the owner.
    Platform::Handle<Platform::SceneObject> releaseTargetPosY;

    // Runtime
    // Grabbing and releasing work only while true.
    bool isActive = true;
    // Bonus from the swing upgrade; counts at once.
    std::int32_t upgradedGrabWeight = 0;
    // Seconds left before the next grab.
    float grabCooldown = 0.0f;
    // Seconds since the current grab, capped at GRABBED_TO_SWING_MODEL_LERP_DURATION.
    float grabbedToSwingModelLerpTime = 0.0f;
    // The held object; none while nothing is held.
    Platform::Handle<GrabbableComponent> currentGrabbedComponent;
    // The coil around the held object; none without one.
    Platform::Handle<SwingObjectCoilComponent> currentRopeCoil;
    // Filled by set-up from the owner's swing and throw components; never saved.
    // The swing's swingModelParent.
    std::function<Platform::SceneObject*()> GetSwingModelParent;
    // Whether the throw component throws instead of the plain throw.
    std::function<bool()> CanCustomThrow;
    // The throw component's aimed throw of the held object.
    Platform::CallbackList<GrabbableComponent&> OnCustomThrow;
    // After an object was taken.
    Platform::CallbackList<> OnGrabbed;
    // When the grab is reset.
    Platform::CallbackList<> OnResetted;

    std::int32_t CurrentGrabWeight() const { return baseGrabWeight + upgradedGrabWeight; }

    template <class V> void Visit(V& v) {
        v("isInitiallyActive", isInitiallyActive);
        v("baseGrabWeight", baseGrabWeight);
        v("extraImmunityTimeAfterRelease", extraImmunityTimeAfterRelease);
        v("ropeCoilPrefab", ropeCoilPrefab);
        v("releaseTargetPosY", releaseTargetPosY);
    }
    // Reports a negative immunity bonus.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(extraImmunityTimeAfterRelease, 0.1f, "extraImmunityTimeAfterRelease",
                                     issues);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        isActive = isInitiallyActive;
        upgradedGrabWeight = 0;
        grabCooldown = 0.0f;
        grabbedToSwingModelLerpTime = 0.0f;
        currentGrabbedComponent = nullptr;
        currentRopeCoil = nullptr;
        GetSwingModelParent = nullptr;
        CanCustomThrow = nullptr;
        OnCustomThrow.Clear();
        OnGrabbed.Clear();
        OnResetted.Clear();
    }
};

class SwingGrabComponentGroup final
    : public Kelbrin::ComponentGroup<SwingGrabComponentGroup, SwingGrabComponent> {
    KELBRIN_GROUP(SwingGrabComponentGroup)
};

} // namespace Tavrilo
