// SwingThrowComponent: the swing's release motion, the aimed throw of the held object and the arrows showing
// its direction. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include <functional>
#include <vector>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class SwingThrowComponent final : public Kelbrin::ComponentOf<SwingThrowComponent> {
    KELBRIN_COMPONENT(SwingThrowComponent)

public:
    // Properties
    bool isInitiallyActive = true;
    // Release point in the owner's axes, before the swing radius is added ahead.
    Platform::Vec3 releasePosOffset{0.0f, 1.5f, 0.0f};
    // Power of the aimed throw.
    float releasePower = 444.0f;
    // Distance ahead of the owner that the aimed throw aims at.
    float releaseDistance = 10.0f;
    // Seconds from the stop to the release moment; also the time scale of the release motion.
    float releaseTimingDuration = 0.0833f;
    // Seconds the release motion lasts.
    float releaseHoldDuration = 0.35f;

    // Properties: External Components
    // Aiming point of the aimed throw, expected above the owner.
    Platform::Handle<Platform::SceneObject> releaseTargetPosY;
    // Shown while an object is held.
    std::vector<Platform::Handle<Platform::SpriteView>> swingAreaArrows;

    // Runtime
    bool isActive = true;
    // The release moment of the current motion has passed.
    bool hasReleasedGrabbedObject = false;
    // Seconds since the swing stopped.
    float releaseTime = 0.0f;
    // The swing's swingModelParent; set by set-up from the owner's swing, never saved.
    std::function<Platform::SceneObject*()> GetSwingModelParent;

    template <class V> void Visit(V& v) {
        v("isInitiallyActive", isInitiallyActive);
        v("releasePosOffset", releasePosOffset);
        v("releasePower", releasePower);
        v("releaseDistance", releaseDistance);
        v("releaseTimingDuration", releaseTimingDuration);
        v("releaseHoldDuration", releaseHoldDuration);
        v("releaseTargetPosY", releaseTargetPosY);
        v("swingAreaArrows", swingAreaArrows);
    }
    // Reports a negative power and a release timing or hold that is not above 0 (the motion divides by the
    // timing, and a hold of 0 would end it before the release moment).
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(releasePower, 444.0f, "releasePower", issues);
        Platform::RequirePositive(releaseTimingDuration, 0.0833f, "releaseTimingDuration", issues);
        Platform::RequirePositive(releaseHoldDuration, 0.35f, "releaseHoldDuration", issues);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        GetSwingModelParent = nullptr;
        hasReleasedGrabbedObject = false;
        releaseTime = 0.0f;
        isActive = isInitiallyActive;
    }
};

class SwingThrowComponentGroup final
    : public Kelbrin::ComponentGroup<SwingThrowComponentGroup, SwingThrowComponent> {
    KELBRIN_GROUP(SwingThrowComponentGroup)
};

} // namespace Tavrilo
