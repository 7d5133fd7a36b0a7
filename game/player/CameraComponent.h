// CameraComponent: the camera rig (one per game), moved each physics step toward its target plus an
// offset. The camera effects read target and posOffset for their shakes.
#pragma once

#include "framework/ecs/IComponent.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class CameraComponent final : public Kelbrin::ComponentOf<CameraComponent> {
    KELBRIN_COMPONENT(CameraComponent)

public:
    // Properties
    // Rig position relative to the target.
    Platform::Vec3 posOffset;
    // Fraction of the remaining distance covered per physics step (used clamped to 0..1).
    float followSpeed = 1.0f;

    // Runtime
    // The followed object (the player).
    Platform::Handle<Platform::SceneObject> target;

    template <class V> void Visit(V& v) {
        v("posOffset", posOffset);
        v("followSpeed", followSpeed);
    }
    // Reports a negative follow speed.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(followSpeed, 1.0f, "followSpeed", issues);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() { target = {}; }
};

} // namespace Tavrilo
